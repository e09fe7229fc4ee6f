// Pairwise comparisons after the R×C chi-square test by partitioning the
// table: every pair of rows (a 2×C table), every pair of columns (R×2) and
// every pair of rows with every pair of columns (2×2), each judged at 0.05
// or, with Bonferroni's correction, at 0.05/m for the m comparisons of its
// table. Small 2×2 tables add Fisher's exact P.
#include <algorithm>
#include <cmath>
#include <vector>

#include "analyses/categorical/fisher.h"
#include "analyses/categorical/rxc.h"
#include "analyses/categorical/texts.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/html.h"
#include "report/levels.h"

namespace velmora::categorical {

namespace {

// Beyond this the exact test is left to the Fisher page.
constexpr long double kFisherLimit = 10000;
constexpr int kColumns = 5;

struct Level {
    bool bonferroni = false;
    long long m = 0;
    long double alpha = 0.05L;  // 0.05/m
    std::string alpha_text;     // α' as report::level_text prints it
};

// Whether 0.05/m has at most `decimals` decimals, so that rounding it there
// leaves it as it is: 5·10^decimals must be a multiple of 100·m.
bool exact_at(long long m, int decimals) {
    long long scaled = 5;
    for (int d = 0; d < decimals; ++d) scaled *= 10;
    return scaled % (100 * m) == 0;
}

Level level_for(long long m, bool bonferroni, int test_dec) {
    const long double alpha = 0.05L / m;
    return {bonferroni, m, alpha, report::level_text(test_dec, alpha)};
}

std::string alpha_header(const Level& level, int test_dec) {
    if (!level.bonferroni) return report::alpha_label("0.05");
    const bool exact = exact_at(level.m, report::level_decimals(test_dec, level.alpha));
    return "α=0.05/" + std::to_string(level.m) + (exact ? "=" : "≈") + level.alpha_text;
}

std::string conclusion(long double p, const Level& level) {
    if (!level.bonferroni) return report::significance_html(p, "0.05");
    if (std::isnan(p)) return "-";
    const char* word = level.alpha < p ? "P>" : level.alpha == p ? "P=" : "P&lt;";
    return word + level.alpha_text;
}

std::string purple(std::string_view text) {
    std::string font = "<font color=\"purple\">";
    font += text;
    return font + "</font>";
}

// One pairwise table: its title, header and level, the rows listed so far,
// and whether it has listed as many as a table may.
class PairTable {
public:
    PairTable(std::string_view title, std::string_view first_header, long long m, bool bonferroni,
              const Decimals& dec)
        : level_(level_for(m, bonferroni, dec.test_dec)), dec_(dec), table_(kColumns) {
        table_.title(title).cells(
            {std::string(first_header), "卡方值", "P", alpha_header(level_, dec.test_dec), "备注"});
        if (m > kListedComparisons) {
            std::string note = "共" + std::to_string(m) + "个比较，表中只列出前" +
                               std::to_string(kListedComparisons) + "个";
            if (bonferroni) note += "，α'按全部" + std::to_string(m) + "个比较计算";
            table_.note(note);
        }
    }

    bool full() const { return listed_ >= kListedComparisons; }
    const Level& level() const { return level_; }
    const Decimals& dec() const { return dec_; }
    void add(const std::vector<std::string>& cells) {
        table_.cells(cells);
        ++listed_;
    }
    // The table closed, then what follows it.
    std::string close(std::string_view after) const { return table_.closed(0) + std::string(after); }

private:
    Level level_;
    Decimals dec_;
    report::Table table_;
    long long listed_ = 0;
};

long long pairs(int k) { return static_cast<long long>(k) * (k - 1) / 2; }

struct SubTest {
    long double chi2 = 0;
    int below1 = 0, below5 = 0;
};

// χ² of the nr × nc table cell(r, c); nothing when a product of its
// margins is 0.
template <class Cell>
std::optional<SubTest> sub_table_test(int nr, int nc, Cell cell) {
    std::vector<long double> rows(nr, 0.0L), cols(nc, 0.0L);
    long double n = 0;
    for (int r = 0; r < nr; ++r)
        for (int c = 0; c < nc; ++c) {
            rows[r] += cell(r, c);
            cols[c] += cell(r, c);
            n += cell(r, c);
        }
    SubTest test;
    for (int r = 0; r < nr; ++r)
        for (int c = 0; c < nc; ++c) {
            const long double product = rows[r] * cols[c];
            if (product == 0) return std::nullopt;
            const long double expected = product / n;
            if (expected < 1) ++test.below1;
            if (expected < 5) ++test.below5;
            const long double diff = cell(r, c) - expected;
            test.chi2 += diff * diff / expected;
        }
    return test;
}

std::string small_expected_remark(int below1, int below5) {
    std::string remark;
    if (below1 > 0) remark += std::to_string(below1) + "个T＜1<br> ";
    if (below5 > 0) remark += std::to_string(below5) + "个T＜5<br> ";
    return remark;
}

void add_partition_row(PairTable& table, std::string label, const std::optional<SubTest>& test, int df) {
    if (!test) {
        table.add({std::move(label), "-", "-", "-", kZeroMargin});
        return;
    }
    const long double p = kf2p(df, test->chi2);
    table.add({std::move(label), RoundFloatStr(table.dec().test_dec, test->chi2),
               RoundFloatStr(table.dec().p_dec, p), conclusion(p, table.level()),
               small_expected_remark(test->below1, test->below5)});
}

std::string by_rows(const CountTable& t, bool bonferroni, const Decimals& dec) {
    PairTable table("两两比较(按行分割)", "行", pairs(t.rows()), bonferroni, dec);
    for (int i = 1; i < t.rows() && !table.full(); ++i)
        for (int i2 = i + 1; i2 <= t.rows() && !table.full(); ++i2) {
            const int rows[] = {i, i2};
            const auto test = sub_table_test(2, t.cols(), [&](int r, int c) { return t.at(rows[r], c + 1); });
            add_partition_row(table, "第" + std::to_string(i) + "行,第" + std::to_string(i2) + "行", test,
                              t.cols() - 1);
        }
    return table.close("<br>");
}

std::string by_columns(const CountTable& t, bool bonferroni, const Decimals& dec) {
    PairTable table("两两比较(按列分割)", "列", pairs(t.cols()), bonferroni, dec);
    for (int j = 1; j < t.cols() && !table.full(); ++j)
        for (int j2 = j + 1; j2 <= t.cols() && !table.full(); ++j2) {
            const int cols[] = {j, j2};
            const auto test = sub_table_test(t.rows(), 2, [&](int r, int c) { return t.at(r + 1, cols[c]); });
            add_partition_row(table, "第" + std::to_string(j) + "列,第" + std::to_string(j2) + "列", test,
                              t.rows() - 1);
        }
    return table.close("<br>");
}

// The 2×2 table (a b / c d) of two rows and two columns.
struct FourCells {
    long double a, b, c, d;
};

long long whole(long double count) { return static_cast<long long>(RoundFloat(0, count)); }

// The cells of one 2×2 comparison. With n ≥ 40 and every expected count at
// least 1 the chi-square alone decides (Yates-corrected below 5); otherwise
// it is shown for reference beside Fisher's exact P, or, above the exact
// test's limit, marked for the Fisher page (`footnote`).
std::vector<std::string> four_cell_row(const PairTable& table, const FourCells& t, bool& footnote) {
    const Decimals& dec = table.dec();
    const long double r1 = t.a + t.b, r2 = t.c + t.d, c1 = t.a + t.c, c2 = t.b + t.d, n = r1 + r2;
    const bool zero_margin = r1 == 0 || r2 == 0 || c1 == 0 || c2 == 0;
    const long double t_min = zero_margin ? 0 : std::min(r1, r2) * std::min(c1, c2) / n;
    const long double margins = r1 * r2 * c1 * c2;
    const long double ad_bc = t.a * t.d - t.b * t.c;

    if (n >= 40 && t_min >= 1) {
        // The correction takes n/2 off |ad − bc| but never below no association.
        const long double diff = t_min >= 5 ? std::fabs(ad_bc) : std::fmax(0.0L, std::fabs(ad_bc) - n / 2);
        const long double chi2 = diff * diff * n / margins;
        const long double p = kf2p(1, chi2);
        return {"", RoundFloatStr(dec.test_dec, chi2) + (t_min >= 5 ? "" : "(校正)"),
                RoundFloatStr(dec.p_dec, p), conclusion(p, table.level()), ""};
    }

    // Each value of a cell stands on a line of its own, and the text copy
    // keeps them apart with "，".
    const std::string line = std::string(report::note_break);
    std::string remark;
    const auto add_remark = [&](std::string_view text) {
        if (!remark.empty()) remark += line;
        remark += text;
    };
    if (n < 40) add_remark("n＜40");
    if (t_min < 1) add_remark("T＜1");
    if (zero_margin) add_remark(kZeroMargin);
    const long double chi2 = ad_bc * ad_bc * n / margins;
    const long double p = zero_margin ? NAN : kf2p(1, chi2);
    const std::string chi2_text = zero_margin ? "-" : RoundFloatStr(dec.test_dec, chi2) + "(参考)";
    const std::string p_text = zero_margin ? "-" : RoundFloatStr(dec.p_dec, p);
    if (n > kFisherLimit) {
        footnote = true;
        return {"", chi2_text + line + "Fisher", p_text + line + "*", conclusion(p, table.level()) + line + "*",
                remark};
    }
    const long double pf = fisher(whole(t.a), whole(t.b), whole(t.c), whole(t.d)).two_sided;
    return {"", chi2_text + line + purple("Fisher"), p_text + line + purple(RoundFloatStr(dec.p_dec, pf)),
            conclusion(p, table.level()) + line + purple(conclusion(pf, table.level())), remark};
}

std::string cell_label(int i, int j) { return "(" + std::to_string(i) + "," + std::to_string(j) + ")"; }

std::string by_rows_and_columns(const CountTable& t, bool bonferroni, const Decimals& dec) {
    PairTable table("两两比较(按行与列分割)", "单元格(行,列)", pairs(t.rows()) * pairs(t.cols()), bonferroni,
                    dec);
    bool footnote = false;
    for (int i = 1; i < t.rows() && !table.full(); ++i)
        for (int j = 1; j < t.cols() && !table.full(); ++j)
            for (int i2 = i + 1; i2 <= t.rows() && !table.full(); ++i2)
                for (int j2 = j + 1; j2 <= t.cols() && !table.full(); ++j2) {
                    std::vector<std::string> cells = four_cell_row(
                        table, {t.at(i, j), t.at(i, j2), t.at(i2, j), t.at(i2, j2)}, footnote);
                    cells[0] = cell_label(i, j) + cell_label(i, j2) + cell_label(i2, j) + cell_label(i2, j2);
                    table.add(cells);
                }
    return table.close(footnote ? "<br>*请在Fisher检验功能计算上表中Fisher P值<br>" : "");
}

}  // namespace

std::string pairwise_tables(const CountTable& table, bool bonferroni, const Decimals& dec) {
    return by_rows(table, bonferroni, dec) + by_columns(table, bonferroni, dec) +
           by_rows_and_columns(table, bonferroni, dec);
}

}  // namespace velmora::categorical
