// Chi-square upper tail P(χ²_df ≥ x) = Q(df/2, x/2).
//
// The incomplete gamma function gives the tail to full extended precision at
// every x; a short power series stopped at terms below 1e-4 would be off by
// some 2e-5 near the 5% point with one degree of freedom, and would need
// about x/2 terms (and leave the extended range) for large x.
#include <cmath>

#include "numeric/distributions.h"
#include "numeric/kernels.h"
#include "numeric/math_err_internal.h"

namespace velmora {

// Zero degrees of freedom is the distribution concentrated at 0, which a
// sphericity test of two repeated measures produces.
long double kf2p(int df, long double x) {
    reset_math_err();
    if (std::isnan(x)) return math_fail(kDomainError, x);
    if (x <= 0) return 1.0L;
    if (df < 1) return 0.0L;
    return special::incomplete_gamma(df / 2.0L, x / 2).upper;
}

long double fac(int n) {
    long double r = 1.0L;
    for (int i = 2; i <= n && std::isfinite(r); ++i) r *= i;
    return std::isfinite(r) ? r : math_fail(kOverflow, r);
}

}  // namespace velmora
