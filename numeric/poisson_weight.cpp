// The Poisson weight at a real index, and the logarithm of the normal upper
// tail, for the Poisson mixtures of the noncentral distributions.
//
// ln w(k) = −μ + k ln μ − ln Γ(k+1) is written, after Stirling's series for
// ln Γ(k+1) = (k+½) ln k − k + ½ ln 2π + c(k), as
//   k·(ln(μ/k) − (μ/k − 1)) − ½ ln(2πk) − c(k),
// whose first term is k·log1pmx(μ/k − 1) (C. Loader, "Fast and accurate
// computation of binomial probabilities", 2000): no two large numbers are
// subtracted, so a weight near a million keeps its last digits.
// The normal tail is ½·Q(½, z²/2) while that stays within the extended
// range, and beyond it the Laplace continued fraction of Mills' ratio,
// P(Z > z)/φ(z) = 1/(z + 1/(z + 2/(z + 3/(z + …)))), which converges in a
// few terms there.
#include <cmath>

#include "numeric/constants.h"
#include "numeric/kernels.h"

namespace velmora::special {

using namespace numeric_constants;

long double log_poisson_weight(long double k, long double mu) {
    if (k == 0) return -mu;
    if (mu == 0) return -INFINITY;
    const long double r = mu / k;
    return k * log1pmx(r - 1.0L, r) - 0.5L * std::log(2 * kPi * k) - stirling_correction(k);
}

long double log_normal_upper(long double z) {
    if (z < 100) {
        const long double half_erfc =
            z < 0 ? 1.0L - 0.5L * incomplete_gamma(0.5L, z * z / 2).upper
                  : 0.5L * incomplete_gamma(0.5L, z * z / 2).upper;
        return std::log(half_erfc);
    }
    // Lentz's evaluation of the fraction z + 1/(z + 2/(z + 3/(z + …))).
    long double f = z;
    long double c = z;
    long double d = 0.0L;
    for (int n = 1; n < 1000; ++n) {
        d = 1.0L / (z + n * d);
        c = z + n / c;
        const long double delta = c * d;
        f *= delta;
        if (std::fabs(delta - 1.0L) < kTolerance) break;
    }
    return -z * z / 2 - kLnSqrt2Pi - std::log(f);
}

}  // namespace velmora::special
