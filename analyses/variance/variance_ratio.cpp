// F test of the ratio of two variances, the larger over the smaller. The P
// value is two-sided, twice the smaller tail of F at the rounded ratio and
// never above 1, so a ratio near 1 between very unequal samples is not
// given a P beyond 1.
#include <algorithm>

#include "analyses/charts/figures.h"
#include "analyses/variance/variance.h"
#include "analyses/variance/common.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::variance {

namespace {

long double two_sided_f_p(int numerator_df, int denominator_df, long double f) {
    const long double upper = f2p(numerator_df, denominator_df, static_cast<double>(f));
    return std::min(1.0L, 2 * std::min(upper, 1 - upper));
}

}  // namespace

Outcome variance_ratio(const ActionInput& input) {
    // The variance tests empty the view before they read the grid.
    const auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return cleared_silently();
    const auto& columns = data->summary.columns;
    if (columns.size() != 2) return stop("请选择两个计算列");
    const long double v1 = variance_of(columns[0]), v2 = variance_of(columns[1]);
    if (v1 == 0 || v2 == 0) return stop("方差=0,不能计算F检验。");

    const Decimals& dec = input.dec;
    const int df1 = columns[0].n - 1, df2 = columns[1].n - 1;
    const bool first_larger = v1 >= v2;
    const long double f = RoundFloat(dec.test_dec, first_larger ? v1 / v2 : v2 / v1);
    const long double p = report::rounded_p(
        dec.p_dec, first_larger ? two_sided_f_p(df1, df2, f) : two_sided_f_p(df2, df1, f));

    report::Table table(3);
    variance_descriptives(table, data->summary, dec);
    table.title("F检验(方差比检验)")
        .cells(names_cells(data->summary))
        .cells("自由度", {count_text(df1), count_text(df2)})
        .row("F", test_text(dec, f))
        .row("P", report::p_text(dec.p_dec, p))
        .rows(report::significance_rows_10(p, 3));
    report::Document doc(input.style);
    doc << table;
    return charts::with_figure(finish(doc, 1, 1, input), charts::figure_of(charts::columns_box_plot(*data)));
}

}  // namespace velmora::variance
