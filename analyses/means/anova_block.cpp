// Randomised block design: two-way analysis of variance without
// replication, the selected columns the treatment levels and the complete
// rows the blocks. Every sum of squares is a sum of squared deviations of
// the centred data, the error the residuals of the additive model.
#include "analyses/charts/figures.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/effect_sizes.h"
#include "analyses/means/anova.h"
#include "analyses/means/anova_common.h"
#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "data/complete_rows.h"
#include "report/html.h"

namespace velmora::means {

namespace {

// g is the number of columns (the treatment levels) and n the number of complete rows (the
// blocks). With g = 3 and n = 10, dfa = 2, dfb = 9 and dfe = 9·2 = 18. With n = 1, dfb and dfe are
// 0, so msb and mse become non-finite, and f_test's finiteness check then marks the F rows as
// undefined.
struct Block {
    int g = 0, n = 0;
    long double T = 0, mean = 0, sst = 0, ssa = 0, ssb = 0, sse = 0;
    int dfa() const { return g - 1; }
    int dfb() const { return n - 1; }
    int dfe() const { return (n - 1) * (g - 1); }
    long double msa() const { return ssa / dfa(); }
    long double msb() const { return ssb / dfb(); }
    long double mse() const { return sse / dfe(); }
};

// Indexes every column with the first column's length, so it relies on all columns having equal
// lengths.
Block block(const Centred& data) {
    Block b;
    b.g = static_cast<int>(data.columns.size());
    b.n = static_cast<int>(data.columns.front().size());
    std::vector<long double> column_mean(b.g), block_mean(b.n, 0);
    long double grand = 0;
    for (int j = 0; j < b.g; ++j) {
        column_mean[j] = sum_of(data.columns[j]) / b.n;
        // Averaging the column means gives the mean of all g·n values only because every column
        // holds the same n values.
        grand += column_mean[j] / b.g;
        // Each block mean is built up as x/g, column by column.
        for (int i = 0; i < b.n; ++i) block_mean[i] += data.columns[j][i] / b.g;
    }
    // SSA is weighted by n and SSB by g, the number of values behind each mean.
    for (int j = 0; j < b.g; ++j) b.ssa += b.n * (column_mean[j] - grand) * (column_mean[j] - grand);
    for (int i = 0; i < b.n; ++i) b.ssb += b.g * (block_mean[i] - grand) * (block_mean[i] - grand);
    for (int j = 0; j < b.g; ++j) {
        for (int i = 0; i < b.n; ++i) {
            const long double x = data.columns[j][i];
            // This is the residual of the additive model: the value less its block and column
            // effects. SSE therefore equals SST − SSA − SSB.
            const long double residual = x - block_mean[i] - column_mean[j] + grand;
            b.sst += (x - grand) * (x - grand);
            b.sse += residual * residual;
        }
    }
    // All sums were taken on deviations from origin. The total adds origin back g·n times. For
    // example, with origin 40.6, grand 30, g = 3 and n = 10, the mean is 70.6 and T = 30·70.6 =
    // 2118.
    b.T = static_cast<long double>(b.g) * b.n * (data.origin + grand);
    b.mean = data.origin + grand;
    return b;
}

}  // namespace

Outcome block_anova(const ActionInput& input, const Inputs& options) {
    const auto raw = raw_columns(input, ReadMode::CompleteRows);
    // A single column has no treatment degrees of freedom: nothing to test.
    if (!raw) return too_few_values(ReadMode::CompleteRows);
    if (raw->summary.columns.size() < 2) return end_silently(kTooFewColumns);
    const Decimals& dec = input.dec;
    const Centred data = centred(raw->table);
    const Block b = block(data);

    std::vector<int> columns;
    for (const auto& column : raw->table.columns) columns.push_back(column.column);
    report::Table table;
    table.title("方差分析");
    // The note names the grid rows left out because some of the selected columns, which are
    // identified by their grid column indices, are empty in them.
    left_out_rows_note(table, incomplete_rows(*input.grid("SGrid3"), columns));
    table.row("观测值总数n", count_text(static_cast<long long>(b.g) * b.n))
        .row("因素水平个数k", count_text(b.g))
        .row("区组个数n", count_text(b.n))
        .row("总合计ΣXij", proc_cell(b.T, dec))
        .row("总平均数", proc_cell(b.mean, dec))
        .row("总离均差平方和SST", proc_cell(b.sst, dec))
        .row("因素水平离均差平方和SSA", proc_cell(b.ssa, dec))
        .row("区组离均差平方和SSB", proc_cell(b.ssb, dec))
        .row("误差离均差平方和SSE", proc_cell(b.sse, dec))
        .row("因素水平均方MSA", proc_cell(b.msa(), dec))
        .row("区组均方MSB", proc_cell(b.msb(), dec))
        .row("误差均方MSE", proc_cell(b.mse(), dec))
        .row("因素水平自由度(g-1)", count_text(b.dfa()))
        .row("区组自由度(n-1)", count_text(b.dfb()))
        .row("误差自由度(n-1)*(g-1)", count_text(b.dfe()));
    // Both F ratios divide by MSE with dfe as the denominator degrees of freedom.
    f_test(table, "因素水平" + f_label(b.dfa(), b.dfe()), b.msa() / b.mse(), b.dfa(), b.dfe(), dec);
    f_test(table, "区组" + f_label(b.dfb(), b.dfe()), b.msb() / b.mse(), b.dfb(), b.dfe(), dec);
    const std::string document = report::htmlhead(input.style) + anova_descriptive_table(raw->summary, dec) +
                                 table.closed(1) + input.example_note + "<br>";
    // The comparisons use MSE and dfe as their error term. A nullopt means Dunnett's control group
    // matches no column, and the whole report is dropped.
    const auto comparisons = ticked_comparisons(options, group_means(raw->summary, data), {b.mse(), b.dfe()}, dec);
    if (!comparisons) return stop(kNoControlGroup);
    // η² is SSA over SST, and only this row has its interval switched off.
    effects::Estimate eta = effects::eta_squared(b.ssa, b.sst, b.msa() / b.mse(), b.dfa(), b.dfe());
    eta.has_interval = false;
    const std::vector<effects::Row> rows = {
        {"η²", eta},
        {"偏η²", effects::eta_squared(b.ssa, b.ssa + b.sse, b.msa() / b.mse(), b.dfa(), b.dfe())},
        {"ω²", effects::omega_squared(b.ssa, b.sst, b.mse(), b.dfa(), b.dfe())}};
    const std::string sizes = effects::effect_table(rows, dec).closed(1);
    // The mean bars are added beside the box plots only when at least one comparison table was
    // produced.
    return charts::with_figure(show(document + *comparisons + sizes + kReportEnd, input),
                               anova_figure(*raw, !comparisons->empty()));
}

}  // namespace velmora::means
