// Levene's test of equal variances on the absolute deviations from the
// group means: the one-way analysis-of-variance F of z_ij = |x_ij − x̄_i|,
// with k − 1 and N − k degrees of freedom.
#include <cmath>

#include "analyses/variance/variance.h"
#include "analyses/variance/common.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::variance {

namespace {

struct Deviations {
    std::vector<long double> means;  // z̄_i
    long double mean = 0;            // z̄
    long double within = 0;          // W = ΣΣ (z_ij − z̄_i)²
};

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
    auto read = read_groups(input);
    if (auto* ended = std::get_if<Outcome>(&read)) return std::move(*ended);
    const Groups& groups = std::get<Groups>(read);
    const RawData& data = groups.data;
    const auto& columns = data.summary.columns;
    const int k = static_cast<int>(columns.size());

    const Deviations z = absolute_deviations(data);
    long double between = 0;
    for (std::size_t i = 0; i < columns.size(); ++i)
        between += columns[i].n * (z.means[i] - z.mean) * (z.means[i] - z.mean);
    // Every column holds two values at least, so N − k > 0 and only a zero
    // within sum leaves F undefined.
    const long long within_df = data.summary.total_n - k;
    if (z.within == 0) return after_notices(groups.notices, stop("计算出错，请检查数据合理性。"));

    const Decimals& dec = input.dec;
    const long double f = RoundFloat(dec.test_dec, (between / (k - 1)) / (z.within / within_df));
    const long double p = report::rounded_p(dec.p_dec, f2p(k - 1, within_df, static_cast<double>(f)));

    report::Table table(k + 1);
    variance_descriptives(table, data.summary, dec);
    table.title("Levene检验")
        .title("近似F检验")
        .row("F", test_text(dec, f))
        .row("自由度", "组间:" + count_text(k - 1) + ",组内:" + count_text(within_df));
    return homogeneity_report(table, p, groups, input);
}

}  // namespace velmora::variance
