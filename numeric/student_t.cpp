// Student's t distribution: two-sided tail t2p and quantile invt.
//
// P(|T_ν| > |t|) = I_x(ν/2, ½) with x = ν/(ν + t²); the quantile inverts the
// same relation (Cephes stdtri). Both x and 1 − x = t²/(ν + t²) are formed
// directly, so neither a small t with many degrees of freedom nor a large t
// loses digits to cancellation.
#include <algorithm>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/math_err_internal.h"
#include "numeric/kernels.h"

namespace velmora {

using namespace numeric_constants;

double t2p(int nu, double t) {
    reset_math_err();
    if (nu < 1) return math_fail(kDomainError, 0.0);
    if (std::isnan(t)) return math_fail(kDomainError, t);
    if (t == 0) return 1.0;
    if (std::isinf(t)) return 0.0;
    const long double n = nu;
    const long double t2 = static_cast<long double>(t) * t;
    const long double x = n / (n + t2);
    const long double xc = t2 / (n + t2);
    return static_cast<double>(special::incomplete_beta(n / 2, 0.5L, x, xc).lower);
}

double invt(int nu, double p) {
    reset_math_err();
    if (nu < 1 || !(p >= 0 && p <= 1)) return math_fail(kDomainError, 0.0);
    if (p == 0.5) return 0.0;
    const long double n = nu;
    const long double pl = p;
    const long double tail = std::min(pl, 1.0L - pl);  // exact in extended
    const double sign = p < 0.5 ? -1.0 : 1.0;
    long double t;
    if (tail > 0.25L) {
        // Near the centre, z = t²/(ν + t²) is the better-conditioned unknown.
        const special::UnitPoint z = special::beta_quantile(0.5L, n / 2, 1.0L - 2 * tail, 2 * tail);
        t = std::sqrt(n * z.x / z.xc);
    } else {
        if (tail == 0) return sign * kMaxDouble;
        const special::UnitPoint z = special::beta_quantile(n / 2, 0.5L, 2 * tail, 1.0L - 2 * tail);
        t = std::sqrt(n * z.xc / z.x);
    }
    if (std::isnan(t)) return kNaN;  // the quantile could not be found; math_err says why
    if (!(t <= kMaxDouble)) return sign * kMaxDouble;
    return sign * static_cast<double>(t);
}

}  // namespace velmora
