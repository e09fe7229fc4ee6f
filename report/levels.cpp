#include "report/levels.h"

#include <algorithm>
#include <cmath>

#include "numeric/decimal_form.h"
#include "numeric/rounding.h"

namespace velmora::report {

int level_decimals(int decimals, long double level) {
    if (!std::isfinite(level) || level == 0) return decimals;
    // level = 0.d1d2… × 10^point: its first significant digit stands at
    // decimal place 1 − point, its last at size − point.
    const DecimalForm form = decimal_form(level);
    const int significant = kLevelSignificantDigits - form.point;
    const int exact = static_cast<int>(form.digits.size()) - form.point;
    return std::max(decimals, std::min(significant, exact));
}

std::string level_text(int decimals, long double level) {
    return RoundFloatStr(level_decimals(decimals, level), level);
}

}  // namespace velmora::report
