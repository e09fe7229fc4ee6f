// Inverse of the regularized incomplete beta function: x with I_x(a, b) = y.
//
// The starting point is Cephes' incbi (S. L. Moshier): for a, b > 1 the
// normal approximation of Abramowitz and Stegun 26.5.22; otherwise the
// leading term of the power series, I_x(a, b) ≈ x^a / (a·B(a, b)), on the
// side of the smaller tail. Cephes then refines in double with interval
// halving and at most eight Newton steps, against thresholds tied to double
// rounding of x itself, which cannot resolve 1 − x near 1 nor a far tail to
// the last digit. Here the refinement is Newton's method on the logarithm
// of the smaller tail as a function of s = ln(x/(1−x)), kept inside a
// bracket that falls back to bisection: in these coordinates the power-law
// tails are nearly straight lines, and x and 1 − x both keep full relative
// precision.
#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/math_err_internal.h"
#include "numeric/kernels.h"

namespace velmora {

namespace {

using namespace numeric_constants;
using special::UnitPoint;

// exp(±kLogitLimit) stays inside the extended range.
constexpr long double kLogitLimit = 11300.0L;
constexpr long double kStepTolerance = 1e-17L;
constexpr long double kNoiseFloor = 1e-12L;
constexpr int kMaxSteps = 400;

UnitPoint from_logit(long double s) {
    return {1.0L / (1.0L + std::exp(-s)), 1.0L / (1.0L + std::exp(s))};
}

long double clamp_logit(long double s) {
    if (std::isnan(s)) return 0.0L;
    return std::clamp(s, -kLogitLimit / 2, kLogitLimit / 2);
}

// A&S 26.5.22 for a, b > 1, as in Cephes: the logit of the root for the
// lower tail y ≤ ½.
long double normal_start(long double a, long double b, long double y) {
    const long double yp = -special::normal_quantile_estimate(y);
    const long double lgm = (yp * yp - 3.0L) / 6.0L;
    const long double x = 2.0L / (1.0L / (2 * a - 1) + 1.0L / (2 * b - 1));
    const long double d =
        2 * (yp * std::sqrt(x + lgm) / x -
             (1.0L / (2 * b - 1) - 1.0L / (2 * a - 1)) * (lgm + 5.0L / 6.0L - 2.0L / (3 * x)));
    return std::log(a) - std::log(b) - d;
}

// The series' leading term x^a / (a·B(a, b)) = y, solved for the logit.
long double power_start(long double a, long double b, long double y) {
    const long double log_x = (std::log(y) + std::log(a) + special::log_beta(a, b)) / a;
    if (log_x > -0.1L) return std::log(a / b);
    return log_x - std::log1p(-std::exp(log_x));
}

// Starting logit for the lower tail y ≤ ½ of I(a, b).
long double lower_tail_start(long double a, long double b, long double y) {
    return a > 1 && b > 1 ? normal_start(a, b, y) : power_start(a, b, y);
}

// Solving ln I_x(a, b) = ln y for the logit s of x.
class LowerTailRoot {
public:
    LowerTailRoot(long double a, long double b, long double y)
        : a_(a), b_(b), log_y_(std::log(y)), log_beta_(special::log_beta(a, b)) {}

    enum class Result { Found, Imprecise, Failed };

    // Runs until the root is found to the resolution of s (or of the tail's
    // rounding); Imprecise if the step budget ran out first, Failed as soon
    // as the tail itself cannot be computed there (its continued fraction
    // does not converge, as for a shape parameter beyond ~1e30): walking on
    // would only repeat the slowest evaluation the library has.
    Result solve(long double& s) {
        for (int step = 0; step < kMaxSteps; ++step) {
            const UnitPoint p = from_logit(s);
            reset_math_err();
            const long double tail = special::incomplete_beta(a_, b_, p.x, p.xc).lower;
            if (std::isnan(tail) || math_err() == kPrecisionLoss) return Result::Failed;
            if (tail == 0) {  // underflow: far left of the root
                lo_ = s;
                s = (lo_ + hi_) / 2;
                continue;
            }
            const long double f = std::log(tail) - log_y_;
            if (f == 0) return Result::Found;
            (f > 0 ? hi_ : lo_) = s;
            const long double newton_step = f / slope(s, tail);
            const long double scale = std::max(1.0L, std::fabs(s));
            if (std::fabs(newton_step) <= kStepTolerance * scale) {
                s -= newton_step;
                return Result::Found;
            }
            if (advance(s, newton_step, scale)) return Result::Found;
        }
        return Result::Imprecise;
    }

private:
    // d ln I / ds = x^a (1−x)^b / (B(a, b)·I).
    long double slope(long double s, long double tail) const {
        const long double log_x = -std::log1p(std::exp(-s));
        const long double log_xc = -std::log1p(std::exp(s));
        return std::exp(a_ * log_x + b_ * log_xc - log_beta_ - std::log(tail));
    }

    // Takes the Newton step, or bisects when it would leave the bracket;
    // true once the bracket or the steps leave nothing to gain.
    bool advance(long double& s, long double newton_step, long double scale) {
        long double next = s - newton_step;
        const bool bisected = !(next > lo_ && next < hi_);
        if (bisected) next = (lo_ + hi_) / 2;
        const long double step_size = std::fabs(next - s);
        // Newton steps shrink quadratically; once a tiny step stops
        // shrinking, rounding in the tail is all that moves it.
        const bool at_noise_floor =
            !bisected && step_size < kNoiseFloor * scale && step_size > previous_step_ / 2;
        previous_step_ = bisected ? kLogitLimit : step_size;
        s = next;
        return at_noise_floor || hi_ - lo_ <= kStepTolerance * scale;
    }

    long double a_, b_, log_y_, log_beta_;
    long double lo_ = -kLogitLimit;
    long double hi_ = kLogitLimit;
    long double previous_step_ = kLogitLimit;
};

}  // namespace

namespace special {

UnitPoint beta_quantile(long double a, long double b, long double lower, long double upper) {
    // The root as a lower-tail problem: I_x(a, b) = lower, or equivalently
    // I_{1−x}(b, a) = upper; solve whichever tail is smaller.
    const bool mirrored = upper < lower;
    const long double pa = mirrored ? b : a;
    const long double pb = mirrored ? a : b;
    const long double target = mirrored ? upper : lower;
    long double s = clamp_logit(lower_tail_start(pa, pb, target));
    switch (LowerTailRoot(pa, pb, target).solve(s)) {
        case LowerTailRoot::Result::Found: reset_math_err(); break;
        case LowerTailRoot::Result::Imprecise: set_math_err(kPrecisionLoss); break;
        case LowerTailRoot::Result::Failed: set_math_err(kPrecisionLoss); return {kNaN, kNaN};
    }
    const UnitPoint root = from_logit(s);
    return mirrored ? UnitPoint{root.xc, root.x} : root;
}

}  // namespace special

double invbeta(double a, double b, double y) {
    reset_math_err();
    if (!std::isfinite(a) || !std::isfinite(b) || std::isnan(y)) return math_fail(kDomainError, kNaN);
    if (y <= 0) return 0.0;
    if (y >= 1) return 1.0;
    if (a <= 0 || b <= 0) return math_fail(kDomainError, 0.0);
    const long double yl = y;
    return static_cast<double>(special::beta_quantile(a, b, yl, 1.0L - yl).x);
}

}  // namespace velmora
