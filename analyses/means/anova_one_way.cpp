// Completely randomised design: one-way analysis of variance of the
// selected columns, each column a group, with the sums of squares taken
// about the group and grand means of the centred data.
#include "analyses/charts/figures.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/effect_sizes.h"
#include "analyses/means/anova.h"
#include "analyses/means/anova_common.h"
#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "report/html.h"

namespace velmora::means {

namespace {

// N counts all values and g the groups. For the 30 clotting times in 3 groups, msa divides by 2
// and mse by 27.
struct OneWay {
    int N = 0, g = 0;
    long double T = 0, mean = 0, ssa = 0, sse = 0;
    long double msa() const { return ssa / (g - 1); }
    long double mse() const { return sse / (N - g); }
};

// The grand mean is the sum of all deviations over N, so it weights each group by its size, unlike
// the block design's mean of column means.
OneWay one_way(const Centred& data) {
    OneWay a;
    a.g = static_cast<int>(data.columns.size());
    long double deviations = 0;
    for (const auto& column : data.columns) {
        a.N += static_cast<int>(column.size());
        deviations += sum_of(column);
    }
    const long double grand = deviations / a.N;
    for (const auto& column : data.columns) {
        const long double mean = sum_of(column) / column.size();
        // SSA weights each group mean's squared distance from the grand mean by the group's size.
        // SSE uses squares_about to correct for rounding in the group mean.
        a.ssa += column.size() * (mean - grand) * (mean - grand);
        a.sse += squares_about(column, mean);
    }
    // Adds the origin back N times to recover the total of the raw values.
    a.T = a.N * data.origin + deviations;
    a.mean = data.origin + grand;
    return a;
}

}  // namespace

Outcome one_way_anova(const ActionInput& input, const Inputs& options) {
    const auto raw = raw_columns(input, ReadMode::PerColumn);
    if (!raw) return too_few_values(ReadMode::PerColumn);
    // A single group has no between-group degrees of freedom, so the action ends with
    // kTooFewColumns.
    if (raw->summary.columns.size() < 2) return end_silently(kTooFewColumns);
    const Decimals& dec = input.dec;
    const Centred data = centred(raw->table);
    const OneWay a = one_way(data);

    report::Table table;
    table.title("方差分析")
        .row("观测值总数n", count_text(a.N))
        .row("因素水平个数g", count_text(a.g))
        .row("总合计ΣXij", proc_cell(a.T, dec))
        .row("总平均数", proc_cell(a.mean, dec))
        .row("组间离均差平方和SSA", proc_cell(a.ssa, dec))
        .row("组内离均差平方和SSE", proc_cell(a.sse, dec))
        .row("组间均方MSA", proc_cell(a.msa(), dec))
        .row("组内均方MSE", proc_cell(a.mse(), dec))
        .row("组间自由度(g-1)", count_text(a.g - 1))
        .row("组内自由度(n-g)", count_text(a.N - a.g));
    f_test(table, f_label(a.g - 1, a.N - a.g), a.msa() / a.mse(), a.g - 1, a.N - a.g, dec);
    const std::string document = report::htmlhead(input.style) + anova_descriptive_table(raw->summary, dec) +
                                 table.closed(1) + input.example_note + "<br>";
    // The comparisons take MSE with N − g degrees of freedom as their error term.
    const auto comparisons = ticked_comparisons(options, group_means(raw->summary, data), {a.mse(), a.N - a.g}, dec);
    if (!comparisons) return stop(kNoControlGroup);
    // The effect-size rows are built from SSA and SSE with the same degrees of freedom as the F
    // test.
    const std::string sizes = effects::effect_table(effects::one_way_rows(a.ssa, a.sse, a.g - 1, a.N - a.g), dec).closed(1);
    report::Figure figure = anova_figure(*raw, !comparisons->empty());
    std::vector<double> residuals;
    // Each residual is a deviation minus its group's mean of deviations. The origin cancels out,
    // so this is the value less its group mean.
    for (const auto& column : data.columns) {
        const long double mean = sum_of(column) / column.size();
        for (const long double x : column) residuals.push_back(static_cast<double>(x - mean));
    }
    figure.charts.push_back(charts::normal_qq("残差", std::move(residuals)));
    // The Q-Q plot makes the figure two columns wide even when no comparison was ticked.
    figure.columns = 2;
    return charts::with_figure(show(document + *comparisons + sizes + kReportEnd, input), figure);
}

}  // namespace velmora::means
