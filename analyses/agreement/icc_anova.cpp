// Mean squares of the subjects × raters table. Each sum of squares is
// summed from its own deviations (x − row mean for the within-subject part,
// x − row mean − column mean + grand mean for the residual) rather than as
// a difference of totals: the same quantities, but never below zero, so
// raters without residual disagreement give no small negative mean square
// for the F ratios to divide by.
#include "analyses/agreement/icc_anova.h"

#include <vector>

namespace velmora::agreement {

IccAnova icc_anova(const NumericColumns& raters) {
    const auto& columns = raters.columns;
    const std::size_t k = columns.size();
    const std::size_t n = columns.front().values.size();
    std::vector<long double> row_means(n, 0), col_means(k, 0);
    long double total = 0;
    for (std::size_t j = 0; j < k; ++j)
        for (std::size_t i = 0; i < n; ++i) {
            const long double x = columns[j].values[i];
            row_means[i] += x;
            col_means[j] += x;
            total += x;
        }
    const long double nn = static_cast<long double>(n), kk = static_cast<long double>(k);
    const long double grand = total / (nn * kk);
    for (long double& mean : row_means) mean /= kk;
    for (long double& mean : col_means) mean /= nn;

    long double ssr = 0, ssc = 0, ssw = 0, sse = 0;
    for (const long double mean : row_means) ssr += kk * (mean - grand) * (mean - grand);
    for (const long double mean : col_means) ssc += nn * (mean - grand) * (mean - grand);
    for (std::size_t j = 0; j < k; ++j)
        for (std::size_t i = 0; i < n; ++i) {
            const long double within = columns[j].values[i] - row_means[i];
            const long double residual = within - col_means[j] + grand;
            ssw += within * within;
            sse += residual * residual;
        }
    return {nn, kk, ssr / (nn - 1), ssc / (kk - 1), ssw / (nn * (kk - 1)),
            sse / ((nn - 1) * (kk - 1))};
}

}  // namespace velmora::agreement
