// Levene's test of equal variances on the absolute deviations from the
// group means: the one-way analysis-of-variance F of z_ij = |x_ij − x̄_i|,
// with k − 1 and N − k degrees of freedom.
#include <cmath>

#include "analyses/charts/figures.h"
#include "analyses/rank/actions.h"
#include "analyses/rank/common.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::rank {

namespace {

// Group means and grand mean of z, plus the within-group sum of squares. The caller builds the
// between-group sum from these means and the group sizes.
struct Deviations {
    std::vector<long double> means;  // z̄_i
    long double mean = 0;            // z̄
    long double within = 0;          // W = ΣΣ (z_ij − z̄_i)²
};

// Two passes per column. The first sums |x − mean| using the descriptive mean from the summary;
// the second adds each z's squared departure from its group mean. The grand mean divides the total
// of all z by total_n, so each group weighs by its size. For values 1 and 3 (mean 2), both z are 1
// and the column adds 0 to W.
Deviations absolute_deviations(const RawData& data) {
    Deviations result;
    long double total = 0;
    for (std::size_t i = 0; i < data.table.columns.size(); ++i) {
        const std::vector<double>& values = data.table.columns[i].values;
        const long double mean = data.summary.columns[i].mean;
        long double sum = 0;
        for (const double x : values) sum += std::fabs(x - mean);
        const long double group_mean = sum / values.size();
        for (const double x : values) {
            const long double deviation = std::fabs(x - mean) - group_mean;
            result.within += deviation * deviation;
        }
        result.means.push_back(group_mean);
        total += sum;
    }
    result.mean = total / data.summary.total_n;
    return result;
}

}  // namespace

Outcome levene(const ActionInput& input) {
    const auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return cleared_silently();
    const auto& columns = data->summary.columns;
    const int k = static_cast<int>(columns.size());
    if (k < 2) return stop("请选择两个及以上计算列");
    const std::vector<std::string> notices = chooser_notice(input);
    // A column of zero variance stops the test before any deviation is formed; its message names
    // the column by 1-based number, after any notices already gathered.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (variance_of(columns[i]) == 0) return after_notices(notices, stop(zero_variance_message(i + 1)));

    const Deviations z = absolute_deviations(*data);
    // Between-group sum Σ n_i (z̄_i − z̄)², using each column's count from the summary.
    long double between = 0;
    for (std::size_t i = 0; i < columns.size(); ++i)
        between += columns[i].n * (z.means[i] - z.mean) * (z.means[i] - z.mean);
    // Every column holds two values at least, so N − k > 0 and only a zero
    // within sum leaves F undefined.
    const long long within_df = data->summary.total_n - k;
    // W is zero when every group's z are all equal, as with two-point groups like 1 and 3. F would
    // then divide by zero, so the test stops.
    if (z.within == 0) return after_notices(notices, stop("计算出错，请检查数据合理性。"));

    const Decimals& dec = input.dec;
    // F is rounded before P is taken, so the P matches the F shown. With k = 3 and N = 15, the
    // degrees of freedom are 2 and 12.
    const long double f = RoundFloat(dec.test_dec, (between / (k - 1)) / (z.within / within_df));
    const long double p = report::rounded_p(dec.p_dec, f2p(k - 1, within_df, static_cast<double>(f)));

    report::Table table(k + 1);
    variance_descriptives(table, data->summary, dec);
    table.title("Levene检验")
        .title("近似F检验")
        .row("F", test_text(dec, f))
        .row("自由度", "组间:" + count_text(k - 1) + ",组内:" + count_text(within_df))
        .row("P", report::p_text(dec.p_dec, p))
        .rows(report::significance_rows_10(p, k + 1));
    report::Document doc(input.style);
    doc << table;
    return after_notices(notices, charts::with_figure(finish(doc, 1, 1, input),
                                                      charts::figure_of(charts::columns_box_plot(*data))));
}

}  // namespace velmora::rank
