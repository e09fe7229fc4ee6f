// The simple calculation: one-way analysis of variance from each group's
// size, mean and standard deviation typed in its column (rows 2 to 4), with
// LSD and Bonferroni comparisons on request.
#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "analyses/charts/figures.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/effect_sizes.h"
#include "analyses/means/anova.h"
#include "analyses/means/anova_common.h"
#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora::means {

namespace {

constexpr const char* kInvalidSummary = "样本量须为正整数，标准差不能为负数";
// Beyond this the degrees of freedom would not fit the distribution routines.
constexpr long double kMaxTotal = 1e9L;

struct Summary {
    GroupMean group;
    long double sd = 0;
};

bool valid(const Summary& s) {
    return s.group.n >= 1 && s.group.n == std::floor(s.group.n) && s.sd >= 0;
}

// The rows of the summaries, by their place in the column: a cell that is
// not a number is never skipped, or the values below it would move up into
// its row.
constexpr int kSizeRow = 2, kMeanRow = 3, kSdRow = 4;

std::optional<long double> number_in(const GridModel& grid, int row, int column) {
    const auto value = TryStrToFloat(grid.cell(row, column));
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return *value;
}

// A column's size, mean and standard deviation from rows 2 to 4; an empty
// standard deviation counts as 0. The message naming the column and the row
// when one of them is not a number.
std::variant<Summary, std::string> summary_of(const GridModel& grid, const ColumnSummary& column) {
    const auto n = number_in(grid, kSizeRow, column.column);
    const auto mean = number_in(grid, kMeanRow, column.column);
    const bool no_sd = grid.cell(kSdRow, column.column).find_first_not_of(" \t") == std::string_view::npos;
    const auto sd = no_sd ? std::optional<long double>(0) : number_in(grid, kSdRow, column.column);
    const char* bad = !n ? "例数" : !mean ? "均数" : !sd ? "标准差" : nullptr;
    if (bad != nullptr) return "“" + column.name + "”列的" + bad + "不是有效数值";
    return Summary{{column.column, report::escape(column.name), *n, *mean}, *sd};
}

// The groups' means with their 95 % confidence bars: the only picture
// summaries allow.
report::Chart summary_means(const std::vector<Summary>& summaries, const ColumnSummaries& names) {
    report::Chart chart = charts::mean_bars({});
    for (std::size_t k = 0; k < summaries.size(); ++k) {
        const GroupMean& g = summaries[k].group;
        chart.means.push_back(charts::mean_bar(names.columns[k].name, g.mean, summaries[k].sd, g.n));
    }
    return chart;
}

}  // namespace

Outcome summary_anova(const ActionInput& input, const Inputs& options) {
    const auto raw = raw_columns(input, ReadMode::PerColumn);
    if (!raw) return too_few_values(ReadMode::PerColumn);
    if (raw->summary.columns.size() < 2) return end_silently(kTooFewColumns);
    std::vector<Summary> summaries;
    for (const ColumnSummary& column : raw->summary.columns) {
        auto read = summary_of(*input.grid("SGrid3"), column);
        if (const auto* message = std::get_if<std::string>(&read)) return stop(*message);
        summaries.push_back(std::get<Summary>(read));
        if (!valid(summaries.back())) return stop(kInvalidSummary);
    }

    const Decimals& dec = input.dec;
    const int g = static_cast<int>(summaries.size());
    long double N = 0, T = 0;
    for (const Summary& s : summaries) {
        N += s.group.n;
        T += s.group.n * s.group.mean;
    }
    if (N > kMaxTotal) return stop(kInvalidSummary);
    long double ssa = 0, sse = 0;
    std::vector<GroupMean> groups;
    for (const Summary& s : summaries) {
        ssa += s.group.n * (s.group.mean - T / N) * (s.group.mean - T / N);
        sse += s.sd * s.sd * (s.group.n - 1);
        groups.push_back(s.group);
    }
    const int df_e = static_cast<int>(N) - g;
    const long double msa = ssa / (g - 1);
    const long double mse = sse / df_e;

    report::Table table;
    table.title("方差分析")
        .row("组间离均差平方和SSA", proc_cell(ssa, dec))
        .row("组内离均差平方和SSE", proc_cell(sse, dec))
        .row("组间均方MSA", proc_cell(msa, dec))
        .row("组内均方MSE", proc_cell(mse, dec))
        .row("组间自由度(g-1)", count_text(g - 1))
        .row("组内自由度(n-g)", count_text(df_e));
    f_test(table, f_label(g - 1, df_e), msa / mse, g - 1, df_e, dec);
    std::string document = report::htmlhead(input.style) + "<br>" + table.closed(1);
    if (options.checked("jyjslsdCheckBox1")) document += lsd_table(groups, {mse, df_e}, dec);
    if (options.checked("jyjsbonCheckBox1")) document += bonferroni_table(groups, {mse, df_e}, dec);
    const std::string sizes = effects::effect_table(effects::one_way_rows(ssa, sse, g - 1, df_e), dec).closed(1);
    return charts::with_figure(show(document + sizes + input.example_note + "<br>" + kReportEnd, input),
                               charts::figure_of(summary_means(summaries, raw->summary)));
}

}  // namespace velmora::means
