// Regularized incomplete gamma functions P(a, x) and Q(a, x) = 1 − P(a, x).
//
// Cephes Math Library, igam.c and igamc.c (S. L. Moshier): the power series
//   P(a, x) = x^a e^−x / Γ(a+1) · Σ x^k / ((a+1)…(a+k))
// where x ≤ 1 or x ≤ a, otherwise Legendre's continued fraction for Q.
// Computed in extended precision; the other tail is the complement.
#include <cfloat>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/math_err_internal.h"
#include "numeric/special.h"

namespace velmora {

namespace {

using namespace numeric_constants;

// Far more than the O(√a) terms either expansion needs for any a a double
// can hold near x; only a pathological argument would reach it.
constexpr int kMaxTerms = 1000000;

long double lower_series(long double a, long double x, long double ax) {
    long double r = a;
    long double c = 1.0L;
    long double s = 1.0L;
    for (int k = 0; k < kMaxTerms; ++k) {
        r += 1;
        c *= x / r;
        s += c;
        if (c / s <= kTolerance) break;
    }
    return s * std::exp(ax) / a;
}

long double upper_continued_fraction(long double a, long double x, long double ax) {
    long double y = 1.0L - a;
    long double z = x + y + 1.0L;
    long double c = 0.0L;
    long double pkm2 = 1.0L;
    long double qkm2 = x;
    long double pkm1 = x + 1.0L;
    long double qkm1 = z * x;
    long double ans = pkm1 / qkm1;
    for (int k = 0; k < kMaxTerms; ++k) {
        c += 1;
        y += 1;
        z += 2;
        const long double yc = y * c;
        const long double pk = pkm1 * z - pkm2 * yc;
        const long double qk = qkm1 * z - qkm2 * yc;
        long double change = 1.0L;
        if (qk != 0) {
            const long double r = pk / qk;
            change = std::fabs((ans - r) / r);
            ans = r;
        }
        pkm2 = pkm1;
        pkm1 = pk;
        qkm2 = qkm1;
        qkm1 = qk;
        if (std::fabs(pk) > kBig) {
            pkm2 *= kBigInv;
            pkm1 *= kBigInv;
            qkm2 *= kBigInv;
            qkm1 *= kBigInv;
        }
        if (change <= kTolerance) break;
    }
    return ans * std::exp(ax);
}

// ln(x^a e^−x / Γ(a)). For large a the terms a·ln x, x and ln Γ(a) are huge
// and nearly cancel; with d = (x − a)/a and Stirling's formula the
// cancellation happens inside ln(1 + d) − d instead.
long double log_gamma_density_factor(long double a, long double x) {
    if (a < 13) return a * std::log(x) - x - special::log_gamma(a);
    const long double d = (x - a) / a;
    return a * special::log1pmx(d, x / a) + 0.5L * std::log(a) - kLnSqrt2Pi - special::stirling_correction(a);
}

}  // namespace

namespace special {

Tails incomplete_gamma(long double a, long double x) {
    if (x <= 0) return {0.0L, 1.0L};
    if (std::isinf(x)) return {1.0L, 0.0L};
    const bool upper_is_small = x > 1 && x > a;
    const long double ax = log_gamma_density_factor(a, x);
    if (ax < kMinLogExtended) return upper_is_small ? Tails{1.0L, 0.0L} : Tails{0.0L, 1.0L};
    if (upper_is_small) {
        const long double q = upper_continued_fraction(a, x, ax);
        return {1.0L - q, q};
    }
    const long double p = lower_series(a, x, ax);
    return {p, 1.0L - p};
}

}  // namespace special

namespace {

// A result a double cannot hold is reported as the underflow it is.
double underflow_checked(long double v) {
    if (v < DBL_MIN) return math_fail(kUnderflow, 0.0);
    return static_cast<double>(v);
}

}  // namespace

double reggamma(double a, double x) {
    reset_math_err();
    if (!std::isfinite(a) || std::isnan(x)) return math_fail(kDomainError, kNaN);
    if (a <= 0 || x <= 0) return 0.0;
    return underflow_checked(special::incomplete_gamma(a, x).lower);
}

double reggammac(double a, double x) {
    reset_math_err();
    if (!std::isfinite(a) || std::isnan(x)) return math_fail(kDomainError, kNaN);
    if (a <= 0 || x <= 0) return 1.0;
    return underflow_checked(special::incomplete_gamma(a, x).upper);
}

}  // namespace velmora
