// math_err: the code of the last failing special function. Each thread keeps
// its own, so a computation on a worker thread never sees another's code.
#include "numeric/math_err_internal.h"

namespace velmora {

namespace {
thread_local int last_code = kNoError;
}

int math_err() { return last_code; }

void reset_math_err() { last_code = kNoError; }

void set_math_err(MathErrCode code) { last_code = code; }

const char* math_err_message(int code) {
    switch (code) {
        case kNoError: return "No error";
        case kDomainError: return "Argument domain error";
        case kSingularity: return "Function singularity";
        case kOverflow: return "Overflow range error";
        case kUnderflow: return "Underflow range error";
        case kPrecisionLoss: return "Partial loss of precision";
        default: return "Unknown error";
    }
}

}  // namespace velmora
