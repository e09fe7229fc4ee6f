// Report rounding. Values are first cut to their 15-significant-digit
// decimal form, then rounded half away from zero at the requested place, so
// what the report prints agrees with what the value's plain text shows.
//
// With fewer than one decimal the traditional rule of these reports
// applies: the integer part, plus one when the fraction is at least ½. A
// negative value is therefore only truncated (−2.7 gives −2).
#include <cmath>

#include "numeric/decimal_form.h"
#include "numeric/rounding.h"

namespace velmora {

namespace {

long double round_to_integer(long double x) {
    const long double r = std::trunc(x);
    return x - r >= 0.5L ? r + 1 : r;
}

}  // namespace

long double RoundFloat(int d, long double x) {
    if (!std::isfinite(x)) return x;
    if (d < 1) return round_to_integer(x) + 0.0L;
    return decimal_value(round_decimals(decimal_form(x), d)) + 0.0L;
}

// A value that is not a number prints as "-", never as "nan" or "inf".
std::string RoundFloatStr(int d, long double x) {
    if (!std::isfinite(x)) return "-";
    if (d < 1) return fixed_text(decimal_form(round_to_integer(x)), 0);
    return fixed_text(round_decimals(decimal_form(x), d), d);
}

}  // namespace velmora
