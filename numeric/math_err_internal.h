#pragma once
// Recording math_err codes from inside the library.
#include "numeric/distributions.h"

namespace velmora {

void reset_math_err();
void set_math_err(MathErrCode code);

// Records the code and hands back the routine's default result, so a
// failing branch reads `return math_fail(kDomainError, 0.0);`.
template <typename T>
T math_fail(MathErrCode code, T default_result) {
    set_math_err(code);
    return default_result;
}

}  // namespace velmora
