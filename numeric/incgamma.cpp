// Regularized incomplete gamma functions P(a, x) and Q(a, x) = 1 − P(a, x).
//
// Cephes Math Library, igam.c and igamc.c (S. L. Moshier): the power series
//   P(a, x) = x^a e^−x / Γ(a+1) · Σ x^k / ((a+1)…(a+k))
// where x ≤ 1 or x ≤ a, otherwise Legendre's continued fraction for Q.
// For very large a, Temme's uniform asymptotic expansion instead.
// Computed in extended precision; the other tail is the complement.
#include <array>
#include <cfloat>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/math_err_internal.h"
#include "numeric/polynomial.h"
#include "numeric/kernels.h"

namespace velmora {

namespace {

using namespace numeric_constants;

// Near x = a the power series needs about 9√a terms and the continued
// fraction fewer; below kTemmeMinShape that stays under 10^5, so the cap is
// ten times what any argument handed to them can use.
constexpr int kMaxTerms = 1000000;

// A sum stopped by the cap has not converged: its value is kept but flagged
// as imprecise rather than passed off as exact.
void flag_if_capped(int terms) {
    if (terms == kMaxTerms) set_math_err(kPrecisionLoss);
}

long double lower_series(long double a, long double x, long double ax) {
    long double r = a;
    long double c = 1.0L;
    long double s = 1.0L;
    int k = 0;
    for (; k < kMaxTerms; ++k) {
        r += 1;
        c *= x / r;
        s += c;
        if (c / s <= kTolerance) break;
    }
    flag_if_capped(k);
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
    int k = 0;
    for (; k < kMaxTerms; ++k) {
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
    flag_if_capped(k);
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

// From here on the series and the fraction would need more than 10^5 terms
// near x = a. Temme's expansion cut after C1 leaves an error of order
// C2(η)/a² ≈ 0.004/a² relative to its correction term R, and R is smaller
// than the tail it corrects: under 1e-18 relative for every a beyond this.
constexpr long double kTemmeMinShape = 1e8L;

// Terms of the series for λ − 1 − ln λ below. With a > kTemmeMinShape every
// x whose tails do not underflow has |λ − 1| < 0.016, where the first omitted
// term is under 1e-20 of the sum.
constexpr int kExcessTerms = 12;

// λ − 1 − ln λ for λ = 1 + d as d² Σ (−d)^k / (k + 2): log1p(d) − d would
// leave d²/2 with an absolute error of ε|d|, an error of ε in η and so of
// ε√a in η√(a/2), some 1e-10 at a = 1e20.
long double log_ratio_excess(long double d) {
    long double sum = 0.0L;
    for (int k = kExcessTerms + 1; k >= 2; --k) sum = sum * -d + 1.0L / k;
    return d * d * sum;
}

// Taylor coefficients in η of Temme's C0(η) = 1/(λ − 1) − 1/η and
// C1(η) = 1/η³ − 1/(λ − 1)³ − 1/(λ − 1)² − 1/(12(λ − 1)), highest power
// first: the closed forms cancel catastrophically at small η, and the only
// η this branch meets satisfy |η| < 0.016. The series converge for
// |η| < 2√π, so the first omitted terms are below 1e-19 of C0 and 1e-12
// of C1, whose contribution carries a further factor 1/a. Obtained by
// reverting η²/2 = λ − 1 − ln λ for λ − 1 in exact rational arithmetic.
constexpr std::array<long double, 8> kTemmeC0 = {
    -571.0L / 261273600, 1.0L / 25515, -139.0L / 777600, 1.0L / 2835,
    1.0L / 864,          -2.0L / 135,  1.0L / 12,        -1.0L / 3,
};
constexpr std::array<long double, 6> kTemmeC1 = {
    -1.0L / 2488320, 1.0L / 4860, -77.0L / 77760, 1.0L / 378, -1.0L / 288, -1.0L / 540,
};

// Temme's uniform asymptotic expansion (Temme 1979; DiDonato & Morris 1986):
//   Q(a, x) = ½ erfc(η√(a/2)) + R,  P(a, x) = ½ erfc(−η√(a/2)) − R,
//   R = e^(−aη²/2) / √(2πa) · (C0(η) + C1(η)/a + …),
// with λ = x/a and η = sign(λ − 1)·√(2(λ − 1 − ln λ)). The tail on the far
// side of x from a is the one evaluated directly, ½ erfc(|η|√(a/2)) being
// Q(½, aη²/2), and R is smaller than it there, so nothing cancels.
special::Tails temme_expansion(long double a, long double x) {
    const long double d = (x - a) / a;
    const long double half_eta_squared = log_ratio_excess(d);
    const long double t = a * half_eta_squared;
    const long double eta = std::copysign(std::sqrt(2 * half_eta_squared), d);
    const long double c = hornerpoly(eta, kTemmeC0) + hornerpoly(eta, kTemmeC1) / a;
    const long double r = c * std::exp(-t - 0.5L * std::log(a) - kLnSqrt2Pi);
    const long double half_erfc = 0.5L * special::incomplete_gamma(0.5L, t).upper;
    if (d > 0) {
        const long double q = half_erfc + r;
        return {1.0L - q, q};
    }
    const long double p = half_erfc - r;
    return {p, 1.0L - p};
}

}  // namespace

namespace special {

Tails incomplete_gamma(long double a, long double x) {
    if (x <= 0) return {0.0L, 1.0L};
    if (std::isinf(x)) return {1.0L, 0.0L};
    const bool upper_is_small = x > 1 && x > a;
    const long double ax = log_gamma_density_factor(a, x);
    if (ax < kMinLogExtended) return upper_is_small ? Tails{1.0L, 0.0L} : Tails{0.0L, 1.0L};
    if (a > kTemmeMinShape) return temme_expansion(a, x);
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
