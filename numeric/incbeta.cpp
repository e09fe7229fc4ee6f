// Regularized incomplete beta function I_x(a, b).
//
// Cephes Math Library, incbet.c (S. L. Moshier): a power series where
// b·x ≤ 1 and x ≤ 0.95; otherwise, after reflecting x past the mean
// a/(a+b) to the near tail, a continued fraction (Abramowitz and Stegun
// 26.5.9) times x^a (1−x)^b / (a·B(a, b)).
// Computed in extended precision with 1 − x supplied by the caller, so the
// reflected tail keeps its relative precision.
#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/math_err_internal.h"
#include "numeric/kernels.h"

namespace velmora {

namespace {

using namespace numeric_constants;

// Cephes stops after 300 passes; huge degrees of freedom near the mean need
// more, and converged fractions stop long before this.
constexpr int kMaxPasses = 200000;

// ln x from whichever of x and 1 − x is known more precisely: near 1 the
// logarithm is small and a large exponent would magnify any error in x.
long double log_of(long double x, long double xc) { return x < 0.5L ? std::log(x) : std::log1p(-xc); }

// I_x(a, b) = x^a / (a·B(a, b)) · (1 + a·Σ (1−b)…(n−b)/n! · x^n/(a+n)),
// for small x where the terms fall fast.
long double beta_series(long double a, long double b, long double x) {
    long double u = (1.0L - b) * x;
    long double v = u / (a + 1.0L);
    const long double t1 = v;
    long double t = u;
    long double n = 2.0L;
    long double s = 0.0L;
    const long double z = kTolerance / a;
    while (std::fabs(v) > z) {
        u = (n - b) * x / n;
        t *= u;
        v = t / (a + n);
        s += v;
        n += 1;
    }
    s += t1 + 1.0L / a;
    return std::exp(a * std::log(x) + std::log(s) - special::log_beta(a, b));
}

// The three-term recurrence of the fraction's convergents p/q, rescaled to
// stay in range.
struct Convergents {
    long double pkm2 = 0.0L, qkm2 = 1.0L, pkm1 = 1.0L, qkm1 = 1.0L;

    void step(long double xk) {
        const long double pk = pkm1 + pkm2 * xk;
        const long double qk = qkm1 + qkm2 * xk;
        pkm2 = pkm1;
        pkm1 = pk;
        qkm2 = qkm1;
        qkm1 = qk;
    }

    void rescale() {
        if (std::fabs(qkm1) + std::fabs(pkm1) > kBig) scale(kBigInv);
        if (std::fabs(qkm1) < kBigInv || std::fabs(pkm1) < kBigInv) scale(kBig);
    }

    void scale(long double f) {
        pkm2 *= f;
        pkm1 *= f;
        qkm2 *= f;
        qkm1 *= f;
    }
};

// A&S 26.5.9: I_x(a, b) = x^a (1−x)^b / (a·B(a, b)) · 1/(1−x) · 1/(1 + d1/(1 + d2/(1 + …)))
// in z = x/(1−x). Cephes switches to the other fraction (26.5.8) below
// x = (a−1)/(a+b−2); on the near side of the mean this one converges at
// least as fast everywhere, and with many degrees of freedom in a few passes
// where 26.5.8 takes thousands and gathers rounding error on the way.
long double beta_fraction(long double a, long double b, long double x, long double xc) {
    const long double z = x / xc;
    Convergents c;
    long double ans = 1.0L;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const long double k = pass;
        c.step(-(z * (a + k) * (b - 1 - k)) / ((a + 2 * k) * (a + 2 * k + 1)));
        c.step((z * (k + 1) * (a + b + k)) / ((a + 2 * k + 1) * (a + 2 * k + 2)));
        long double change = 1.0L;
        if (c.qkm1 != 0) {
            const long double r = c.pkm1 / c.qkm1;
            if (r != 0) {
                change = std::fabs((ans - r) / r);
                ans = r;
            }
        }
        if (change < kTolerance) return ans / xc;
        c.rescale();
    }
    set_math_err(kPrecisionLoss);
    return ans / xc;
}

// 1 − I_x(a, b) for a very small beside b (a ≤ 1e-9·min(1, b)).
// The power series I_x(a, b) = x^a (1 + a·S) / (a·B(a, b)) with
// S = Σₙ (1−b)ₙ xⁿ / (n!·(a+n)) is exact, and
// ln(a·B(a, b)) = −a(γ + ψ(b)) + a²(ζ(2) − ψ'(b))/2 + O(a³/min(1, b)³), so
// 1 − I = −expm1(a(ln x + γ + ψ(b)) − a²(ζ(2) − ψ'(b))/2 + log1p(a·S)),
// which keeps the tiny far tail that 1 − I would lose to cancellation
// (after Didonato and Morris, ACM TOMS 708 (1992), routine APSER, carried to
// second order and with the exponential kept whole so that a·ln x may be
// large). Needs b·x ≤ 1 and x ≤ ½ for the series to fall fast; there the
// continued fraction would need ~1/√(1−x) passes.
long double tiny_shape_tail(long double a, long double b, long double x) {
    constexpr long double kEulerGamma = 0.577215664901532860606512090082402431L;
    constexpr long double kZeta2 = 1.644934066848226436472415166646025189L;
    long double t = 1.0L;
    long double s = 0.0L;
    for (long double n = 1;; n += 1) {
        t *= (n - b) * x / n;
        const long double term = t / (a + n);
        s += term;
        if (std::fabs(term) <= kTolerance * std::fabs(s)) break;
    }
    const long double exponent = a * (std::log(x) + kEulerGamma + special::digamma(b)) -
                                 a * a * (kZeta2 - special::trigamma(b)) / 2 + std::log1p(a * s);
    return -std::expm1(exponent);
}

bool tiny_shape(long double a, long double b, long double x) {
    return a <= 1e-9L * std::min(1.0L, b) && b * x <= 1 && x <= 0.5L;
}

// I_x(a, b) where x lies on the near side of the mean.
long double near_tail(long double a, long double b, long double x, long double xc) {
    if (b * x <= 1 && x <= 0.95L) return beta_series(a, b, x);
    return std::exp(special::log_beta_density_factor(a, b, x, xc)) * beta_fraction(a, b, x, xc) / a;
}

}  // namespace

namespace special {

// ln(x^a (1−x)^b / B(a, b)). When both a and b are large the terms are huge
// and nearly cancel; expanding ln B(a, b) by Stirling's formula around the
// mean x0 = a/(a+b) leaves a·log1pmx(δ/x0) + b·log1pmx(−δ/(1−x0)) with
// δ = x − x0 and log1pmx(t) = ln(1+t) − t, which holds no large terms.
long double log_beta_density_factor(long double a, long double b, long double x, long double xc) {
    if (a < 13 || b < 13) return a * log_of(x, xc) + b * log_of(xc, x) - special::log_beta(a, b);
    const long double n = a + b;
    const long double delta = (x * b - xc * a) / n;
    const long double u = delta * n / a;
    const long double v = -delta * n / b;
    const long double corr = special::stirling_correction(a) + special::stirling_correction(b) -
                             special::stirling_correction(n);
    return a * special::log1pmx(u, x * n / a) + b * special::log1pmx(v, xc * n / b) +
           0.5L * std::log(a * b / n) - kLnSqrt2Pi - corr;
}


Tails incomplete_beta(long double a, long double b, long double x, long double xc) {
    if (tiny_shape(a, b, x)) {
        const long double q = tiny_shape_tail(a, b, x);
        return {1.0L - q, q};
    }
    if (tiny_shape(b, a, xc)) {
        const long double p = tiny_shape_tail(b, a, xc);
        return {p, 1.0L - p};
    }
    if (b * x <= 1 && x <= 0.95L) {
        const long double p = beta_series(a, b, x);
        return {p, 1.0L - p};
    }
    // x beyond the mean a/(a+b), asked as x·b > (1−x)·a: with a huge a both x
    // and the mean round to 1 and only their complements tell them apart.
    if (x * b > xc * a) {
        const long double q = near_tail(b, a, xc, x);
        return {1.0L - q, q};
    }
    const long double p = near_tail(a, b, x, xc);
    return {p, 1.0L - p};
}

}  // namespace special

double regbeta(double a, double b, double x) {
    reset_math_err();
    if (!std::isfinite(a) || !std::isfinite(b) || std::isnan(x)) return math_fail(kDomainError, kNaN);
    if (a <= 0 || b <= 0 || x < 0) return math_fail(kDomainError, 0.0);
    if (x > 1) return math_fail(kDomainError, 1.0);
    if (x == 0 || x == 1) return x;
    const long double xl = x;
    return static_cast<double>(special::incomplete_beta(a, b, xl, 1.0L - xl).lower);
}

}  // namespace velmora
