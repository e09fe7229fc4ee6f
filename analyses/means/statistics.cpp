/*
 * Computes the t and z statistics for means from summary values, and turns a statistic into a
 * two-sided P value. The statistic functions are bare formulas with no checks of their own. The P
 * functions first reject a non-finite statistic, and for t also df below 1, then narrow the value
 * to double for t2p or z2p.
 */
#include "analyses/means/statistics.h"

#include <cmath>
#include <limits>

#include "numeric/distributions.h"

namespace velmora::means {

long double pooled_t(long double n1, long double mean1, long double sd1, long double n2,
                     long double mean2, long double sd2) {
    // Each variance is weighted by its degrees of freedom: n1 = n2 = 5, sd1 = 2, sd2 = 4 give (4·4
    // + 4·16) / 8 = 10.
    const long double pooled_variance =
        ((n1 - 1) * sd1 * sd1 + (n2 - 1) * sd2 * sd2) / (n1 + n2 - 2);
    return (mean1 - mean2) / std::sqrt(pooled_variance * (1 / n1 + 1 / n2));
}

long double separate_variance_t(long double n1, long double mean1, long double sd1,
                                long double n2, long double mean2, long double sd2) {
    return (mean1 - mean2) / std::sqrt(sd1 * sd1 / n1 + sd2 * sd2 / n2);
}

long double satterthwaite_df(long double n1, long double sd1, long double n2, long double sd2) {
    const long double v1 = sd1 * sd1 / n1;
    const long double v2 = sd2 * sd2 / n2;
    // v1 and v2 are the squared standard errors. With n1 = n2 = 10 and v1 = v2 = 1 this gives 4 /
    // (2/9) = 18, which equals n1 + n2 − 2 in this equal case.
    return (v1 + v2) * (v1 + v2) / (v1 * v1 / (n1 - 1) + v2 * v2 / (n2 - 1));
}

long double one_sample_t(long double mean, long double mu0, long double sd, long double n) {
    return (mean - mu0) / (sd / std::sqrt(n));
}

long double t_p(int df, long double t) {
    // t2p answers 0 below one degree of freedom, which would read as
    // highly significant.
    if (df < 1 || !std::isfinite(t)) return std::numeric_limits<long double>::quiet_NaN();
    // Only |t| is passed, so the sign of t never changes the P.
    return t2p(df, static_cast<double>(std::fabs(t)));
}

long double z_p(long double z) {
    if (!std::isfinite(z)) return std::numeric_limits<long double>::quiet_NaN();
    return z2p(static_cast<double>(z));
}

}  // namespace velmora::means
