// Noncentral F distribution: both tails, and the noncentrality for a tail.
//
// F = (X/ν1)/(V/ν2), X noncentral chi-square on ν1 degrees of freedom with
// noncentrality λ, V chi-square on ν2. With x = ν1 f/(ν1 f + ν2) it is the
// Poisson(λ/2) mixture (Johnson, Kotz and Balakrishnan, Continuous
// Univariate Distributions vol. 2, 2nd ed., ch. 30)
//   P(F ≤ f) = Σ_j w(j)·I_x(ν1/2 + j, ν2/2),  P(F > f) = Σ_j w(j)·(1 − I_x(…)),
// both sums of positive terms, summed from the Poisson mode outwards
// (noncentral_kit.h). The noncentrality for a tail is found by Brent's
// method on the log of the smaller tail, within λ ≥ 0.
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

Tails tails(long double nu1, long double nu2, long double lambda, long double f) {
    if (f <= 0) return {0, 1};
    if (std::isinf(f)) return {1, 0};
    const long double n1f = nu1 * f;
    const long double x = n1f / (n1f + nu2);
    const long double xc = nu2 / (n1f + nu2);
    return special::poisson_beta_mixture(0, nu1 / 2, lambda / 2, nu2 / 2, x, xc);
}

// Beyond this the Poisson sums take millions of steps.
constexpr double kLargestLambda = 1e10;

bool bad_shapes(double nu1, double nu2) {
    return !(nu1 > 0) || !(nu2 > 0) || std::isinf(nu1) || std::isinf(nu2);
}

bool bad_arguments(double nu1, double nu2, double lambda, double x) {
    return bad_shapes(nu1, nu2) || !(lambda >= 0 && lambda <= kLargestLambda) || std::isnan(x);
}

// λ ≥ 0 with P(F ≤ x) = p and P(F > x) = q = 1 − p.
double lambda_for(double nu1, double nu2, double x, long double p, long double q) {
    const Tails central = tails(nu1, nu2, 0, x);
    if (central.lower <= p) return 0.0;
    const bool by_lower = p <= q;
    const long double target = std::log(by_lower ? p : q);
    // P(F ≤ x) falls as λ grows: the function below rises with λ.
    const auto f = [&](long double lambda) {
        const Tails both = tails(nu1, nu2, lambda, x);
        const long double gap = std::log(by_lower ? both.lower : both.upper) - target;
        return by_lower ? -gap : gap;
    };
    // The search starts near ν1·x and never evaluates past the sums' reach:
    // an enormous F (an error mean square near 0) would otherwise start it
    // where one evaluation takes billions of Poisson steps.
    const long double limit = kLargestLambda;
    long double high = std::min(limit, std::max(1.0L, static_cast<long double>(nu1) * x));
    while (f(high) < 0) {
        if (high >= limit) return math_fail(kPrecisionLoss, kNaN);
        high = std::min(limit, high * 2);
    }
    return static_cast<double>(special::bracketed_root(f, 0, high));
}

}  // namespace

double ncf_lower(double nu1, double nu2, double lambda, double x) {
    reset_math_err();
    if (bad_arguments(nu1, nu2, lambda, x)) return math_fail(kDomainError, kNaN);
    return static_cast<double>(tails(nu1, nu2, lambda, x).lower);
}

double ncf_upper(double nu1, double nu2, double lambda, double x) {
    reset_math_err();
    if (bad_arguments(nu1, nu2, lambda, x)) return math_fail(kDomainError, kNaN);
    return static_cast<double>(tails(nu1, nu2, lambda, x).upper);
}

double ncf_lambda_lower(double nu1, double nu2, double x, double p) {
    reset_math_err();
    if (bad_shapes(nu1, nu2) || !(x > 0) || std::isinf(x) || !(p > 0 && p < 1)) {
        return math_fail(kDomainError, kNaN);
    }
    return lambda_for(nu1, nu2, x, p, 1.0L - p);
}

double ncf_lambda_upper(double nu1, double nu2, double x, double q) {
    reset_math_err();
    if (bad_shapes(nu1, nu2) || !(x > 0) || std::isinf(x) || !(q > 0 && q < 1)) {
        return math_fail(kDomainError, kNaN);
    }
    return lambda_for(nu1, nu2, x, 1.0L - q, q);
}

}  // namespace velmora
