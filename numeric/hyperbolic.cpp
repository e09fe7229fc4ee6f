// Inverse hyperbolic tangent and hyperbolic tangent, with the library's
// defaults at and beyond the poles of arctanh.
#include <cmath>

#include "numeric/constants.h"
#include "numeric/math_err_internal.h"

namespace velmora {

using namespace numeric_constants;

// ½·ln((1+x)/(1−x)) written as ½·log1p(2x/(1−x)) keeps small x exact.
double arctanh(double x) {
    reset_math_err();
    if (std::isnan(x)) return math_fail(kDomainError, x);
    const double sign = x < 0 ? -1.0 : 1.0;
    if (std::fabs(x) == 1) return math_fail(kSingularity, sign * kMaxDouble);
    if (std::fabs(x) > 1) return math_fail(kDomainError, sign * kMaxDouble);
    const long double xl = x;
    return static_cast<double>(0.5L * std::log1p(2 * xl / (1 - xl)));
}

double tanh(double x) {
    reset_math_err();
    if (std::isnan(x)) return math_fail(kDomainError, x);
    if (x > kMaxLog || x < kMinLog) return math_fail(kOverflow, x > 0 ? 1.0 : -1.0);
    return static_cast<double>(std::tanh(static_cast<long double>(x)));
}

}  // namespace velmora
