// Poisson mixtures of incomplete beta functions, and the root search that
// inverts them in the noncentrality.
//
// The mixture is summed as in Benton and Krishnamoorthy, "Computing discrete
// mixtures of continuous distributions", Comput. Stat. Data Anal. 43 (2003)
// 249–267: start at the mode of the Poisson weights, where the terms are
// largest, with I_x and 1 − I_x computed there directly, and walk both ways
// with I_x(a+1, b) = I_x(a, b) − x^a (1−x)^b / (a·B(a, b)). Each walk stops
// once a geometric bound on everything left is below the sum's last digit,
// so a noncentrality of a million costs a few thousand steps, not a million.
// The root search is Brent's (R. P. Brent, Algorithms for Minimization
// without Derivatives, 1973, ch. 4).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "numeric/constants.h"
#include "numeric/math_err_internal.h"
#include "numeric/noncentral_kit.h"

namespace velmora::special {

using namespace numeric_constants;

namespace {

// Each walk takes about 9·√μ steps to reach the last digit; the largest
// noncentralities the routines accept need a few hundred thousand.
constexpr long double kMaxSteps = 5e6L;

// Sums stop once what is left is below this, whatever their size: it is
// far below the smallest double a tail is returned as.
constexpr long double kNegligible = 1e-340L;

// ln of x^a (1−x)^b / (a·B(a, b)) = I_x(a, b) − I_x(a+1, b).
long double log_beta_step(long double a, long double b, long double x, long double xc) {
    return log_beta_density_factor(a, b, x, xc) - std::log(a);
}

// Multiplies the step d by ratio. Where d underflows, its logarithm log_d
// carries on alone until the step is back within range.
void advance_step(long double& d, long double& log_d, long double ratio) {
    if (d > 0) {
        const long double next = d * ratio;
        if (next == 0) log_d = std::log(d) + std::log(ratio);
        d = next;
        return;
    }
    log_d += std::log(ratio);
    if (log_d > kMinLogExtended) d = std::exp(log_d);
}

}  // namespace

Tails poisson_beta_mixture(long double first, long double shift, long double mu, long double b,
                           long double x, long double xc) {
    const long double k0 = mu > first ? first + std::floor(mu - first) : first;
    const long double w0 = std::exp(log_poisson_weight(k0, mu));
    Tails sum{0.0L, 0.0L};
    if (w0 == 0) return sum;
    const Tails i0 = incomplete_beta(shift + k0, b, x, xc);
    const long double log_d0 = log_beta_step(shift + k0, b, x, xc);
    const long double d0 = std::exp(log_d0);

    // Upwards from the mode: I_x falls and 1 − I_x rises towards 1. A step
    // below the extended range is followed by its logarithm until it comes
    // back.
    long double k = k0, w = w0, lo = i0.lower, up = i0.upper, d = d0, log_d = log_d0;
    for (long double n = 0;; ++n) {
        sum.lower += w * lo;
        sum.upper += w * up;
        const long double a = shift + k;
        lo = std::max(0.0L, lo - d);
        up = std::min(1.0L, up + d);
        advance_step(d, log_d, x * (a + b) / (a + 1));
        w *= mu / (k + 1);
        k += 1;
        if (w == 0) break;
        if (k > mu) {
            const long double rest = w / (1 - mu / (k + 1));
            if (rest * lo <= std::max(kTolerance * sum.lower, kNegligible) &&
                rest <= std::max(kTolerance * sum.upper, kNegligible)) {
                break;
            }
        }
        if (n > kMaxSteps) {
            set_math_err(kPrecisionLoss);
            break;
        }
    }

    // Downwards: I_x rises towards 1 and 1 − I_x falls. A step below the
    // extended range is followed by its logarithm until it comes back.
    k = k0, w = w0, lo = i0.lower, up = i0.upper, d = d0, log_d = log_d0;
    for (long double n = 0; k >= first + 1; ++n) {
        const long double a = shift + k;
        advance_step(d, log_d, a / (x * (a - 1 + b)));
        lo = std::min(1.0L, lo + d);
        up = std::max(0.0L, up - d);
        w *= k / mu;
        k -= 1;
        sum.lower += w * lo;
        sum.upper += w * up;
        if (w == 0) break;
        if (k < mu) {
            const long double ratio = k / mu;
            const long double rest = w * ratio / (1 - ratio);
            if (rest <= std::max(kTolerance * sum.lower, kNegligible) &&
                rest * up <= std::max(kTolerance * sum.upper, kNegligible)) {
                break;
            }
        }
        if (n > kMaxSteps) {
            set_math_err(kPrecisionLoss);
            break;
        }
    }
    return sum;
}

long double bracketed_root(const std::function<long double(long double)>& f, long double a,
                           long double b) {
    long double fa = f(a);
    long double fb = f(b);
    if (fa == 0) return a;
    if (fb == 0) return b;
    long double c = a, fc = fa, d = b - a, e = d;
    for (int iter = 0; iter < 300; ++iter) {
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b, b = c, c = a;
            fa = fb, fb = fc, fc = fa;
        }
        const long double tol = 2 * LDBL_EPSILON * std::fabs(b) + 1e-300L;
        const long double m = (c - b) / 2;
        if (std::fabs(m) <= tol || fb == 0) return b;
        const bool finite = std::isfinite(fa) && std::isfinite(fb) && std::isfinite(fc);
        if (finite && std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            long double p, q;
            const long double s = fb / fa;
            if (a == c) {
                p = 2 * m * s;
                q = 1 - s;
            } else {
                const long double qa = fa / fc, r = fb / fc;
                p = s * (2 * m * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            p = std::fabs(p);
            if (2 * p < std::min(3 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = m;
                e = m;
            }
        } else {
            d = m;
            e = m;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : (m > 0 ? tol : -tol);
        fb = f(b);
    }
    set_math_err(kPrecisionLoss);
    return b;
}

bool find_bracket(const std::function<long double(long double)>& f, long double start,
                  long double step, long double limit, long double& a, long double& b) {
    const long double f0 = f(start);
    if (f0 == 0) {
        a = b = start;
        return true;
    }
    const long double direction = f0 < 0 ? 1.0L : -1.0L;
    long double previous = start;
    for (; step <= limit; step *= 2) {
        const long double next = start + direction * step;
        const long double fn = f(next);
        if ((fn < 0) != (f0 < 0) || fn == 0) {
            a = std::min(previous, next);
            b = std::max(previous, next);
            return true;
        }
        previous = next;
    }
    return false;
}

}  // namespace velmora::special
