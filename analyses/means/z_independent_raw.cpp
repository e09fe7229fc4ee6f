// Large-sample z test of two independent samples from two selected columns,
// each with its own sample variance. Below 30 observations in all the report
// points the reader to the t test.
#include "analyses/charts/figures.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/report_blocks.h"
#include "analyses/means/mean_tests.h"
#include "analyses/means/mean_tests_common.h"
#include "analyses/means/statistics.h"

namespace velmora::means {

namespace {

constexpr int large_sample = 30;

void small_sample_warning(report::Table& table, const ColumnSummary& a, const ColumnSummary& b) {
    if (a.n + b.n < large_sample) table.title(report::bold_red("样本数较少请参考t检验"));
}

}  // namespace

Outcome independent_z_raw(const ActionInput& input) {
    auto read = two_columns(input, ReadMode::PerColumn, "标准差=0,不能计算Z检验。");
    if (auto* ended = std::get_if<Outcome>(&read)) return std::move(*ended);
    const RawData& data = std::get<RawData>(read);

    const Decimals& dec = input.dec;
    const ColumnSummary& a = data.summary.columns[0];
    const ColumnSummary& b = data.summary.columns[1];
    const long double z = separate_variance_t(a.n, a.mean, sd_of(a), b.n, b.mean, sd_of(b));
    const long double p = report::rounded_p(dec.p_dec, z_p(z));

    report::Table table(3);
    descriptive_block(table, data.summary, dec);
    table.title("独立样本Z检验");
    small_sample_warning(table, a, b);
    table.row("z", test_text(dec, z));
    return charts::with_figure(p_report(table, p, input), charts::figure_of(charts::columns_box_plot(data)));
}

}  // namespace velmora::means
