// Repeated-measures design: the selected columns are the occasions of the
// within-subject factor W, the rows the subjects, an optional
// classification column the groups of a between-subject factor. Reports
// Mauchly's test, the within-subject tests under the four corrections, the
// between-subject tests and, with groups, LSD and Bonferroni comparisons of
// the groups' overall means.
#include <algorithm>
#include <cmath>
#include <limits>

#include "analyses/charts/figures.h"
#include "analyses/common/action_kit.h"
#include "analyses/means/anova.h"
#include "analyses/means/anova_common.h"
#include "analyses/means/anova_repeated.h"
#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "analyses/means/statistics.h"
#include "numeric/distributions.h"
#include "numeric/linalg.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora::means {

namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

std::string test_cell(const Decimals& dec, long double x, std::string_view reason) {
    return report::fixed(dec.test_dec, x, reason);
}

// Picks the advice line under the table from P and the rounded Greenhouse–Geisser ε. When P is
// NaN, a zero df means two occasions, so "假设球形度" is advised; any other undefined test advises
// "格林豪斯-盖斯勒".
std::string advice(const Sphericity& s, const Decimals& dec) {
    if (std::isnan(s.p_value)) {
        // Two occasions are always spherical; an untestable matrix calls for
        // the cautious correction.
        const std::string use = s.df == 0 ? "假设球形度" : "格林豪斯-盖斯勒";
        return report::undefined(s.undefined_reason + "，建议使用\"" + use + "\"");
    }
    if (s.p_value >= 0.05L)
        return "通过了莫奇来球形度检验，组内效应检验不需要采取校正结果，建议使用\"假设球形度\"。";
    const std::string failed = "未通过莫奇来球形度检验，组内效应检验需要校正结果或者多变量方差分析结果。";
    // ε is rounded to the displayed decimals first, so the advice agrees with the table. With
    // test_dec 2, 0.754 shows as 0.75, is not above 0.75, and gives Greenhouse–Geisser; 0.756
    // shows as 0.76 and gives Huynh–Feldt.
    if (RoundFloat(dec.test_dec, s.gg) > 0.75L) return failed + "建议使用\"辛-费德特\"。";
    return failed + "建议使用\"格林豪斯-盖斯勒\"。";
}

// The Huynh–Feldt cell has its own reason because huynh_feldt can return NaN on its own while W,
// χ² and the other ε stay defined.
std::string sphericity_table(const std::string& w, const Sphericity& s, const Decimals& dec) {
    const std::string& reason = s.undefined_reason;
    // The heading and the advice span nine columns over the eight of the rows.
    report::Table table(9);
    table.title("球形度检验")
        .cells({"主体内效应", "莫奇来W", "近似卡方", "自由度", "显著性", "格林豪斯-盖斯勒", "辛-费德特", "下限"})
        .cells({w, test_cell(dec, s.w, reason), test_cell(dec, s.chi2, reason), count_text(s.df),
                report::significance_cell(s.p_value), test_cell(dec, s.gg, reason), test_cell(dec, s.hf, "自由度不足"),
                test_cell(dec, s.lb, reason)})
        .title(advice(s, dec));
    return table.closed(1);
}

// One row label of a block, and the ε that multiplies both degrees of freedom. Greenhouse–Geisser
// and Huynh–Feldt can carry NaN here.
struct Correction {
    const char* name;
    long double epsilon;
};

// A term's label, its sum of squares and its uncorrected degrees of freedom.
struct Effect {
    std::string label;
    long double ss;
    int df;
};

// One row of an effect's block of four, the first carrying the effect's
// label across the block.
void block_row(report::Table& table, const std::string& label, const Correction& c,
               const std::vector<Correction>& corrections, const std::vector<std::string>& cells) {
    // The test compares addresses, so `c` must be an element of `corrections` itself, not a copy.
    // The callers' by-reference loops keep this true. Only the first row carries the label,
    // spanning corrections.size() rows.
    if (&c == &corrections.front())
        table.rows(report::rowspan_row(label, static_cast<int>(corrections.size()), cells));
    else
        table.cells(cells);
}

// The four rows of an effect tested against the within-subject error.
void effect_rows(report::Table& table, const Effect& effect, const Effect& error,
                 const std::vector<Correction>& corrections, const Decimals& dec) {
    // F is the same on every row of the block: ε scales the effect and error df alike and cancels
    // out. A zero error SS gives an infinite or NaN F, and a zero error df gives 0/0.
    const long double f = (effect.ss / effect.df) / (error.ss / error.df);
    // With a positive error df, an F that cannot be shown can only come from a zero error mean
    // square.
    const std::string f_reason = error.df > 0 ? "误差均方为0" : "误差自由度为0";
    for (const Correction& c : corrections) {
        // With an effect df of 3 and ε 0.6, the corrected df is 1.8; an error df of 27 becomes
        // 16.2. f2p receives these fractional values as doubles.
        const long double df = effect.df * c.epsilon;
        // A P is computed only when F and ε are finite and the error has degrees of freedom;
        // otherwise NaN fills the P and significance cells.
        const long double p =
            std::isfinite(f) && std::isfinite(c.epsilon) && error.df > 0
                ? report::rounded_p(dec.p_dec, f2p(static_cast<double>(df), static_cast<double>(error.df * c.epsilon),
                                                   static_cast<double>(f)))
                : kNaN;
        // The mean square divides by the corrected df, so it changes from row to row while F does
        // not.
        const std::vector<std::string> cells{c.name, test_cell(dec, effect.ss, ""), test_cell(dec, df, "ε无法计算"),
                                             test_cell(dec, effect.ss / df, "ε无法计算"), test_cell(dec, f, f_reason),
                                             report::p_text(dec.p_dec, p), report::significance_cell(p)};
        block_row(table, effect.label, c, corrections, cells);
    }
}

// The error block has the same four rows with corrected df and mean square; its F, P and
// significance cells stay empty.
void error_rows(report::Table& table, const Effect& error, const std::vector<Correction>& corrections,
                const Decimals& dec) {
    for (const Correction& c : corrections) {
        const long double df = error.df * c.epsilon;
        const std::vector<std::string> cells{c.name, test_cell(dec, error.ss, ""), test_cell(dec, df, "ε无法计算"),
                                             test_cell(dec, error.ss / df, "自由度为0"), "", "", ""};
        block_row(table, error.label, c, corrections, cells);
    }
}

std::string within_table(const std::string& w, const std::string& group_name, const RepeatedSums& s,
                         const Sphericity& sph, const Decimals& dec) {
    // The order of this list sets the row order of every block. The first row's ε of 1 leaves the
    // df uncorrected.
    const std::vector<Correction> corrections{
        {"假设球形度", 1}, {"格林豪斯-盖斯勒", sph.gg}, {"辛-费德特", sph.hf}, {"下限", sph.lb}};
    // Both the occasion effect and the interaction are tested against this one error, with df (n −
    // G)(p − 1).
    const Effect error{"误差(" + w + ")", s.within_error, s.within_error_df()};
    report::Table table(8);
    table.title("组内效应检验").cells({"项目", "检验", "Ⅲ类平方和", "自由度", "均方", "F", "P", "显著性"});
    effect_rows(table, {w, s.within, s.within_df()}, error, corrections, dec);
    // The occasion × group interaction exists only when there are groups.
    if (s.G > 1)
        effect_rows(table, {w + "*" + group_name, s.interaction, s.interaction_df()}, error, corrections, dec);
    error_rows(table, error, corrections, dec);
    return table.closed(1);
}

// Tests a between-subject term against the between-subject error mean square. The P needs a finite
// F and a positive error df.
std::vector<std::string> between_row(const std::string& label, long double ss, int df, long double ms_error,
                                     int df_error, const Decimals& dec) {
    const long double ms = ss / df;
    const long double f = ms / ms_error;
    const long double p = std::isfinite(f) && df_error > 0
                              ? report::rounded_p(dec.p_dec, f2p(df, df_error, static_cast<double>(f)))
                              : kNaN;
    return {label, test_cell(dec, ss, ""), count_text(df), test_cell(dec, ms, ""),
            test_cell(dec, f, df_error > 0 ? "误差均方为0" : "误差自由度为0"), report::p_text(dec.p_dec, p),
            report::significance_cell(p)};
}

std::string between_table(const std::string& group_name, const RepeatedSums& s, const Decimals& dec) {
    // The error df is n − G; when it is 0 the division gives an infinite or NaN mean square, shown
    // with the reason "误差自由度为0".
    const long double ms_error = s.between_error / s.between_df();
    report::Table table(7);
    table.title("组间效应检验")
        .cells({"项目", "Ⅲ类平方和", "自由度", "均方", "F", "P", "显著性"})
        .cells(between_row("截距", s.C, 1, ms_error, s.between_df(), dec));
    if (s.G > 1) table.cells(between_row(group_name, s.groups, s.G - 1, ms_error, s.between_df(), dec));
    table.cells({"误差", test_cell(dec, s.between_error, ""), count_text(s.between_df()),
                 test_cell(dec, ms_error, "误差自由度为0"), "", "", ""});
    return table.closed(1);
}

// A pair of groups compared on all their measurements, with the
// between-subject error; the P from the unrounded t.
struct GroupPair {
    std::string label;
    long double difference, se, p;
};

// ordered lists every pair in both directions, (a,b) and (b,a), with opposite differences.
// Unordered lists each pair once, with a < b. The standard error is the same for every pair.
std::vector<GroupPair> group_pairs(const std::vector<std::string>& labels, const RepeatedSums& s, bool ordered,
                                   const Decimals& dec) {
    const long double ms_error = s.between_error / s.between_df();
    // Each group holds n/G subjects measured p times, which needs the equal group sizes checked
    // before this point. For example, n = 12, G = 3 and p = 4 give 16 measurements, so se = √(2/16
    // · MSE).
    const long double measurements = static_cast<long double>(s.n) / s.G * s.p;
    std::vector<GroupPair> pairs;
    for (int a = 0; a < s.G; ++a) {
        for (int b = ordered ? 0 : a + 1; b < s.G; ++b) {
            if (a == b) continue;
            const long double difference = s.group_mean[a] - s.group_mean[b];
            const long double se = std::sqrt(2 / measurements * ms_error);
            // The P is rounded to the P decimals before any verdict is drawn from it.
            const long double p = report::rounded_p(dec.p_dec, t_p(s.between_df(), difference / se));
            pairs.push_back({pair_label(labels[a], labels[b]), difference, se, p});
        }
    }
    return pairs;
}

std::string group_comparisons(const Inputs& options, const std::vector<std::string>& labels,
                              const RepeatedSums& s, const Decimals& dec) {
    std::string tables;
    // The least-significant-difference table lists pairs in both directions.
    if (options.checked("cfcllsdCheckBox1")) {
        report::Table table(5);
        table.title("多重比较").cells({"项目", "平均值差值", "标准误差", "P", "显著性"});
        for (const GroupPair& pair : group_pairs(labels, s, true, dec))
            table.cells({pair.label, test_cell(dec, pair.difference, ""), test_cell(dec, pair.se, "误差自由度为0"),
                         report::p_text(dec.p_dec, pair.p), report::significance_cell(pair.p)});
        tables += table.closed(1);
    }
    if (options.checked("cfclbonCheckBox1")) {
        // The Bonferroni level depends only on the number of groups; the column label and every
        // verdict use the same level.
        const BonferroniLevel level = bonferroni_level(s.G);
        report::Table table(5);
        table.title("Bonferroni检验").cells({"项目", "平均值差值", "标准误差", "P", bonferroni_label(level, dec)});
        for (const GroupPair& pair : group_pairs(labels, s, false, dec))
            table.cells({pair.label, test_cell(dec, pair.difference, ""), test_cell(dec, pair.se, "误差自由度为0"),
                         report::p_text(dec.p_dec, pair.p), bonferroni_verdict(pair.p, level, dec)});
        tables += table.closed(1);
    }
    return tables;
}

// Counts the subjects under each label; group_of holds label indices. Sizes {5, 5, 4} give false.
// It is called only with at least two labels, so sizes.front() exists.
bool equal_sizes(const Subjects& subjects) {
    std::vector<int> sizes(subjects.labels.size(), 0);
    for (int h : subjects.group_of) ++sizes[h];
    return std::all_of(sizes.begin(), sizes.end(), [&](int size) { return size == sizes.front(); });
}

// The notice that replaces the whole report when W comes out negative.
Outcome cannot_compute(std::vector<std::string> messages) {
    Outcome out;
    out.cleared_first = true;
    out.messages = std::move(messages);
    out.view = Outcome::View::Show;
    out.document = std::string("本组资料不能计算重复测量方差分析") + kReportEnd;
    return out;
}

}  // namespace

// Everything is computed before any HTML is built, so a negative W can still replace the whole
// report. The Jacobi message goes out with either outcome.
Outcome repeated_measures_anova(const ActionInput& input, const Inputs& options) {
    Subjects subjects = read_subjects(input, options);
    const NumericColumns& table = subjects.table;
    // Fewer than two measurement columns leave no within-subject factor.
    if (table.columns.size() < 2) return end_silently(kTooFewColumns);
    if (table.n < 2) return too_few_values(ReadMode::CompleteRows);
    // With a single label, the classification is dropped. repeated_sums and pooled_covariance then
    // see empty labels and use G = 1.
    if (subjects.labels.size() < 2) {
        subjects.labels.clear();
        subjects.group_of.clear();
    } else if (!equal_sizes(subjects)) {
        // A text among the measurements leaves its subject out like a
        // blank; when that is what makes the groups unequal, the message
        // names it rather than the sizes.
        return stop(subjects.non_number.empty() ? "每组例数需要相同" : subjects.non_number);
    }

    const Decimals& dec = input.dec;
    // Names typed by the user are escaped before they go into the HTML.
    const std::string w = report::escape(options.text("cfclEdit1"));
    const std::string group_name = report::escape(subjects.group_name);
    std::vector<std::string> labels;
    for (const std::string& label : subjects.labels) labels.push_back(report::escape(label));

    // Sums and covariance share the same centred data. Only the intercept adds data.origin back.
    const Centred data = centred(table);
    const RepeatedSums sums = repeated_sums(data, subjects);
    // n and G give mauchly the n − G used in its χ² factor and its Huynh–Feldt ε.
    const Sphericity sphericity = mauchly(pooled_covariance(data, subjects), sums.n, sums.G);
    std::vector<std::string> messages;
    if (!sphericity.converged) messages.push_back(kJacobiNoConvergenceMessage);
    if (sphericity.negative_w) return cannot_compute(std::move(messages));

    const RawData raw{table, column_summaries(*input.grid("SGrid3"), table)};
    report::Table left_out;
    // The left-out note appears only when rows were left out; otherwise a line break keeps the
    // spacing.
    left_out_rows_note(left_out, subjects.left_out);
    std::string document = report::htmlhead(input.style) + anova_descriptive_table(raw.summary, dec) +
                           (subjects.left_out > 0 ? left_out.closed(1) : "<br>") +
                           sphericity_table(w, sphericity, dec) + within_table(w, group_name, sums, sphericity, dec) +
                           between_table(group_name, sums, dec);
    // Group comparisons need at least two groups.
    if (sums.G > 1) document += group_comparisons(options, labels, sums, dec);
    Outcome out = charts::with_figure(show(document + input.example_note + "<br>" + kReportEnd, input),
                                      anova_figure(raw, false));
    out.messages = std::move(messages);
    return out;
}

}  // namespace velmora::means
