// F distribution: upper tail f2p and quantile invf.
//
// P(F_{ν1,ν2} > x) = I_w(ν2/2, ν1/2) with w = ν2/(ν2 + ν1·x); the quantile
// inverts the same relation (Cephes fdtri). w and 1 − w are formed
// separately so neither tail suffers cancellation.
#include <cmath>

#include "numeric/constants.h"
#include "numeric/math_err_internal.h"
#include "numeric/kernels.h"

namespace velmora {

using namespace numeric_constants;

double f2p(double nu1, double nu2, double x) {
    reset_math_err();
    if (std::isnan(x) || !std::isfinite(nu1) || !std::isfinite(nu2)) return math_fail(kDomainError, kNaN);
    if (nu1 < 1 || nu2 < 1 || x < 0) return math_fail(kDomainError, 0.0);
    if (x == 0) return 1.0;
    if (std::isinf(x)) return 0.0;
    const long double n1x = static_cast<long double>(nu1) * x;
    const long double n2 = nu2;
    const long double w = n2 / (n2 + n1x);
    const long double wc = n1x / (n2 + n1x);
    return static_cast<double>(special::incomplete_beta(n2 / 2, nu1 / 2.0L, w, wc).lower);
}

// p = 1 has no finite quantile; like invnorm it answers with the largest
// double instead of dividing by zero.
double invf(double nu1, double nu2, double p) {
    reset_math_err();
    if (!std::isfinite(nu1) || !std::isfinite(nu2) || !(nu1 >= 1 && nu2 >= 1 && p >= 0 && p <= 1)) {
        return math_fail(kDomainError, 0.0);
    }
    if (p == 0) return 0.0;
    if (p == 1) return kMaxDouble;
    const long double pl = p;
    const special::UnitPoint w = special::beta_quantile(nu2 / 2.0L, nu1 / 2.0L, 1.0L - pl, pl);
    const long double f = nu2 * w.xc / (nu1 * w.x);
    if (std::isnan(f)) return kNaN;  // the quantile could not be found; math_err says why
    return f <= kMaxDouble ? static_cast<double>(f) : kMaxDouble;
}

}  // namespace velmora
