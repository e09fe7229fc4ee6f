// Noncentral t distribution: both tails, and the noncentrality for a tail.
//
// T = (Z + δ)/√(V/ν) with V chi-square on ν degrees of freedom. For t ≥ 0,
// with x = t²/(ν + t²) and μ = δ²/2 (D. V. Lenth, "Cumulative distribution
// function of the non-central t distribution", Appl. Statist. 38 (1989),
// algorithm AS 243; Benton and Krishnamoorthy 2003):
//   P(T ≤ t) = Φ(−δ) + ½ Σ_{k = 0, ½, 1, 3/2, …} ±w(k)·I_x(k + ½, ν/2)
//   P(T > t) = ½ Σ ±w(k)·(1 − I_x(k + ½, ν/2)),
// w(k) = e^−μ μ^k / Γ(k+1), the terms of half-integral k taking the sign of
// δ; a negative t is the mirror image −T with −δ. With δ ≥ 0 every term is
// positive and both tails are summed directly. With δ < 0 the upper tail is
// a difference of the two half-sums; where that difference has lost more
// than four of the extended format's digits, the tail is instead the
// integral P(T > t) = ∫ f(s) Φ̄(ts − δ) ds over the density f of s = √(V/ν),
// whose integrand is log-concave in ln s: its peak is found by bisection of
// the slope, and composite 20-point Gauss–Legendre panels two standard
// widths long cover the range where it stays within e^−60 of the peak.
#include <array>
#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/math_err_internal.h"
#include "numeric/noncentral.h"
#include "numeric/noncentral_kit.h"

namespace velmora {

namespace {

using namespace numeric_constants;
using special::Tails;

// Nodes and weights of the 20-point Gauss–Legendre rule on [−1, 1], by
// Newton's method on the Legendre polynomial.
struct GaussLegendre {
    static constexpr int kPoints = 20;
    std::array<long double, kPoints> node{}, weight{};
    GaussLegendre() {
        for (int i = 0; i < kPoints; ++i) {
            long double z = std::cos(kPi * (i + 0.75L) / (kPoints + 0.5L));
            long double dp = 0;
            for (int iter = 0; iter < 100; ++iter) {
                long double p0 = 1, p1 = z;
                for (int n = 2; n <= kPoints; ++n) {
                    const long double p2 = ((2 * n - 1) * z * p1 - (n - 1) * p0) / n;
                    p0 = p1;
                    p1 = p2;
                }
                dp = kPoints * (z * p1 - p0) / (z * z - 1);
                const long double dz = p1 / dp;
                z -= dz;
                if (std::fabs(dz) < 1e-19L) break;
            }
            node[i] = z;
            weight[i] = 2 / ((1 - z * z) * dp * dp);
        }
    }
};

const GaussLegendre& gauss_legendre() {
    static const GaussLegendre rule;
    return rule;
}

// ln of the integrand of P(T > t) in w = ln s, and its first two derivatives.
struct OuterIntegrand {
    long double k, t, delta, log_norm;

    OuterIntegrand(long double nu, long double t_, long double delta_) : k(nu / 2), t(t_), delta(delta_) {
        log_norm = std::log(2.0L) + 0.5L * std::log(k) - kLnSqrt2Pi - special::stirling_correction(k);
    }
    long double log_value(long double w) const {
        const long double r = std::exp(2 * w);
        return log_norm + k * special::log1pmx(std::expm1(2 * w), r) +
               special::log_normal_upper(t * std::exp(w) - delta);
    }
    // φ(z)/Φ̄(z)
    static long double hazard(long double z) {
        return std::exp(-z * z / 2 - kLnSqrt2Pi - special::log_normal_upper(z));
    }
    long double slope(long double w) const {
        const long double s = std::exp(w);
        return 2 * k * (1 - s * s) - t * s * hazard(t * s - delta);
    }
    long double curvature(long double w) const {
        const long double s = std::exp(w);
        const long double z = t * s - delta;
        const long double h = hazard(z);
        return -4 * k * s * s - t * s * h - t * t * s * s * h * (h - z);
    }
};

long double upper_by_quadrature(long double nu, long double delta, long double t) {
    const OuterIntegrand g(nu, t, delta);
    long double lo = -1, hi = 1;
    while (g.slope(lo) < 0 && lo > -1e4L) lo = 2 * lo - 1;
    while (g.slope(hi) > 0 && hi < 1e4L) hi = 2 * hi + 1;
    for (int i = 0; i < 200 && hi - lo > 1e-12L * (1 + std::fabs(lo)); ++i) {
        const long double mid = (lo + hi) / 2;
        (g.slope(mid) > 0 ? lo : hi) = mid;
    }
    const long double peak = (lo + hi) / 2;
    const long double top = g.log_value(peak);
    const long double curvature = g.curvature(peak);
    const long double width = curvature < 0 ? 1 / std::sqrt(-curvature) : 1.0L;
    const GaussLegendre& rule = gauss_legendre();
    long double total = 0;
    for (const long double side : {-1.0L, 1.0L}) {
        long double reach = width;
        while (g.log_value(peak + side * reach) > top - 60 && reach < 1e4L) reach *= 2;
        const int panels = static_cast<int>(std::min(400.0L, std::ceil(reach / (2 * width))));
        const long double h = reach / panels;
        for (int p = 0; p < panels; ++p) {
            const long double centre = peak + side * (p + 0.5L) * h;
            for (int i = 0; i < GaussLegendre::kPoints; ++i) {
                total += rule.weight[i] * h / 2 * std::exp(g.log_value(centre + rule.node[i] * h / 2) - top);
            }
        }
    }
    return total * std::exp(top);
}

// Both tails for t > 0.
Tails tails_right(long double nu, long double delta, long double t) {
    const long double t2 = t * t;
    const long double x = t2 / (nu + t2);
    const long double xc = nu / (nu + t2);
    const long double mu = delta * delta / 2;
    const Tails whole = special::poisson_beta_mixture(0, 0.5L, mu, nu / 2, x, xc);
    const Tails half = special::poisson_beta_mixture(0.5L, 0.5L, mu, nu / 2, x, xc);
    if (delta >= 0) {
        const long double below = std::exp(special::log_normal_upper(delta));
        return {below + (whole.lower + half.lower) / 2, (whole.upper + half.upper) / 2};
    }
    const long double difference = whole.upper - half.upper;
    const long double upper =
        difference > 1e-4L * whole.upper ? difference / 2 : upper_by_quadrature(nu, delta, t);
    return {1 - upper, upper};
}

// From here on T is Z + δ to more digits than a double holds (the first
// correction is of order tδ/ν), while the chi factor's spread, 1/√(2ν),
// falls below what the quadrature's extended arithmetic can resolve.
constexpr long double kNormalLimitDf = 1e20L;

Tails tails(long double nu, long double delta, long double t) {
    if (nu >= kNormalLimitDf && std::isfinite(t)) {
        return {std::exp(special::log_normal_upper(delta - t)), std::exp(special::log_normal_upper(t - delta))};
    }
    if (t == 0) {
        return {std::exp(special::log_normal_upper(delta)), std::exp(special::log_normal_upper(-delta))};
    }
    if (std::isinf(t)) return t > 0 ? Tails{1, 0} : Tails{0, 1};
    if (t > 0) return tails_right(nu, delta, t);
    const Tails mirrored = tails_right(nu, -delta, -t);
    return {mirrored.upper, mirrored.lower};
}

// Beyond this the Poisson sums take millions of steps; it is far beyond any
// effect a study could measure.
constexpr double kLargestDelta = 1e5;

// Fewer degrees of freedom than this are no sample's, and near 0 the sums
// slow to a standstill.
constexpr double kFewestDf = 1e-3;

bool bad_shape(double nu) { return !(nu >= kFewestDf) || std::isinf(nu); }
bool bad_delta(double delta) { return !(std::fabs(delta) <= kLargestDelta); }

// δ with P(T ≤ t) = p and P(T > t) = q = 1 − p; the smaller of the two is
// matched on a log scale, so a tail of 1e-300 is hit as closely as one of ½.
double delta_for(double nu, double t, long double p, long double q) {
    const bool by_lower = p <= q;
    const long double target = std::log(by_lower ? p : q);
    // P(T ≤ t) falls as δ grows: the function below rises with δ.
    const auto f = [&](long double delta) {
        const Tails both = tails(nu, delta, t);
        const long double tail = by_lower ? both.lower : both.upper;
        const long double gap = std::log(tail) - target;
        return by_lower ? -gap : gap;
    };
    const long double z = by_lower ? special::normal_quantile(p) : -special::normal_quantile(q);
    // With very few degrees of freedom the normal guess lies far outside the
    // range the sums reach; the search starts at the range's edge instead.
    const long double guess = t - z * std::sqrt(1 + t * t / (2 * nu));
    const long double start = std::clamp<long double>(guess, -kLargestDelta, kLargestDelta);
    long double a = 0, b = 0;
    if (!std::isfinite(start) || !special::find_bracket(f, start, 1, kLargestDelta, a, b)) {
        return math_fail(kPrecisionLoss, kNaN);
    }
    return static_cast<double>(special::bracketed_root(f, a, b));
}

}  // namespace

double nct_lower(double nu, double delta, double t) {
    reset_math_err();
    if (bad_shape(nu) || bad_delta(delta) || std::isnan(t)) return math_fail(kDomainError, kNaN);
    return static_cast<double>(tails(nu, delta, t).lower);
}

double nct_upper(double nu, double delta, double t) {
    reset_math_err();
    if (bad_shape(nu) || bad_delta(delta) || std::isnan(t)) return math_fail(kDomainError, kNaN);
    return static_cast<double>(tails(nu, delta, t).upper);
}

double nct_delta_lower(double nu, double t, double p) {
    reset_math_err();
    if (bad_shape(nu) || bad_delta(t) || !(p > 0 && p < 1)) return math_fail(kDomainError, kNaN);
    return delta_for(nu, t, p, 1.0L - p);
}

double nct_delta_upper(double nu, double t, double q) {
    reset_math_err();
    if (bad_shape(nu) || bad_delta(t) || !(q > 0 && q < 1)) return math_fail(kDomainError, kNaN);
    return delta_for(nu, t, 1.0L - q, q);
}

}  // namespace velmora
