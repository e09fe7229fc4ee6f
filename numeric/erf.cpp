// Error function and its complement, as incomplete gamma functions of order ½:
//   erf x = sign(x)·P(½, x²),  erfc x = Q(½, x²) for x ≥ 0, 1 + P(½, x²) below.
#include <cmath>

#include "numeric/math_err_internal.h"
#include "numeric/kernels.h"

namespace velmora {

double erf(double x) {
    reset_math_err();
    if (std::isnan(x)) return math_fail(kDomainError, x);
    const long double xl = x;
    const long double p = special::incomplete_gamma(0.5L, xl * xl).lower;
    return static_cast<double>(x < 0 ? -p : p);
}

double erfc(double x) {
    reset_math_err();
    if (std::isnan(x)) return math_fail(kDomainError, x);
    const long double xl = x;
    const special::Tails t = special::incomplete_gamma(0.5L, xl * xl);
    return static_cast<double>(x < 0 ? 1.0L + t.lower : t.upper);
}

}  // namespace velmora
