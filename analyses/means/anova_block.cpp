// Randomised block design: two-way analysis of variance without
// replication, the selected columns the treatment levels and the complete
// rows the blocks. Every sum of squares is a sum of squared deviations of
// the centred data, the error the residuals of the additive model.
#include "analyses/common/action_kit.h"
#include "analyses/means/anova.h"
#include "analyses/means/anova_common.h"
#include "analyses/means/common.h"
#include "report/html.h"

namespace velmora::means {

namespace {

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

Block block(const Centred& data) {
    Block b;
    b.g = static_cast<int>(data.columns.size());
    b.n = static_cast<int>(data.columns.front().size());
    std::vector<long double> column_mean(b.g), block_mean(b.n, 0);
    long double grand = 0;
    for (int j = 0; j < b.g; ++j) {
        column_mean[j] = sum_of(data.columns[j]) / b.n;
        grand += column_mean[j] / b.g;
        for (int i = 0; i < b.n; ++i) block_mean[i] += data.columns[j][i] / b.g;
    }
    for (int j = 0; j < b.g; ++j) b.ssa += b.n * (column_mean[j] - grand) * (column_mean[j] - grand);
    for (int i = 0; i < b.n; ++i) b.ssb += b.g * (block_mean[i] - grand) * (block_mean[i] - grand);
    for (int j = 0; j < b.g; ++j) {
        for (int i = 0; i < b.n; ++i) {
            const long double x = data.columns[j][i];
            const long double residual = x - block_mean[i] - column_mean[j] + grand;
            b.sst += (x - grand) * (x - grand);
            b.sse += residual * residual;
        }
    }
    b.T = static_cast<long double>(b.g) * b.n * (data.origin + grand);
    b.mean = data.origin + grand;
    return b;
}

}  // namespace

Outcome block_anova(const ActionInput& input) {
    const auto raw = raw_columns(input, ReadMode::CompleteRows);
    // A single column has no treatment degrees of freedom: nothing to test.
    if (!raw || raw->summary.columns.size() < 2) return {};
    const Decimals& dec = input.dec;
    const Centred data = centred(raw->table);
    const Block b = block(data);

    std::string document =
        report::htmlhead(input.style) + anova_descriptive_table(raw->summary, dec) + report::table_open_99 +
        report::title_row("方差分析") + count_row("观测值总数n", static_cast<long long>(b.g) * b.n) +
        count_row("因素水平个数k", b.g) + count_row("区组个数n", b.n) + proc_row("总合计ΣXij", b.T, dec) +
        proc_row("总平均数", b.mean, dec) + proc_row("总离均差平方和SST", b.sst, dec) +
        proc_row("因素水平离均差平方和SSA", b.ssa, dec) + proc_row("区组离均差平方和SSB", b.ssb, dec) +
        proc_row("误差离均差平方和SSE", b.sse, dec) + proc_row("因素水平均方MSA", b.msa(), dec) +
        proc_row("区组均方MSB", b.msb(), dec) + proc_row("误差均方MSE", b.mse(), dec) +
        count_row("因素水平自由度(g-1)", b.dfa()) + count_row("区组自由度(n-1)", b.dfb()) +
        count_row("误差自由度(n-1)*(g-1)", b.dfe()) +
        f_test_rows("因素水平" + f_label(b.dfa(), b.dfe()), b.msa() / b.mse(), b.dfa(), b.dfe(), dec) +
        f_test_rows("区组" + f_label(b.dfb(), b.dfe()), b.msb() / b.mse(), b.dfb(), b.dfe(), dec) +
        report::table_close(1) + input.example_note + "<br>";
    const auto comparisons = ticked_comparisons(input, group_means(raw->summary, data), {b.mse(), b.dfe()});
    if (!comparisons) return stop(kNoControlGroup);
    return show(document + *comparisons + kReportEnd, input);
}

}  // namespace velmora::means
