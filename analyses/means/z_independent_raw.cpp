// Large-sample z test of two independent samples from two selected columns,
// each with its own sample variance. Below 30 observations in all the report
// points the reader to the t test.
#include "analyses/charts/figures.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "analyses/means/mean_tests.h"
#include "analyses/means/statistics.h"

namespace velmora::means {

namespace {

constexpr int large_sample = 30;

void small_sample_warning(report::Table& table, const ColumnSummary& a, const ColumnSummary& b) {
    if (a.n + b.n < large_sample) table.title(report::bold_red("样本数较少请参考t检验"));
}

}  // namespace

Outcome independent_z_raw(const ActionInput& input) {
    const auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return too_few_values(ReadMode::PerColumn);
    const auto& columns = data->summary.columns;
    if (columns.size() != 2) return stop("请选择两个计算列");
    if (constant(columns[0]) && constant(columns[1])) return stop("标准差=0,不能计算Z检验。");

    const Decimals& dec = input.dec;
    const ColumnSummary& a = columns[0];
    const ColumnSummary& b = columns[1];
    const long double z = separate_variance_t(a.n, a.mean, sd_of(a), b.n, b.mean, sd_of(b));
    const long double p = report::rounded_p(dec.p_dec, z_p(z));

    report::Table table(3);
    descriptive_block(table, data->summary, dec);
    table.title("独立样本Z检验");
    small_sample_warning(table, a, b);
    table.row("z", test_text(dec, z))
        .row("P(双侧)", report::p_text(dec.p_dec, p))
        .significance(p);
    report::Document doc(input.style);
    doc << table;
    return charts::with_figure(show(doc, 2, input), charts::figure_of(charts::columns_box_plot(*data)));
}

}  // namespace velmora::means
