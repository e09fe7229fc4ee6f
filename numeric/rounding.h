#pragma once
// Rounding and number text for reports. The decimal count comes first.
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Both cut x to its 15-significant-digit decimal form and round that half
// away from zero to d decimals (0.125 → 0.13, −0.125 → −0.13). With d < 1
// the result is the integer part plus one when the fraction is at least ½,
// so a negative value is only truncated (−2.7 → −2).
long double RoundFloat(int d, long double x);
// Exactly d decimals with a leading zero ("0.0500", "-1.20"); no sign on a
// zero result; "-" for NaN or infinity.
std::string RoundFloatStr(int d, long double x);

// The plain 15-significant-digit text used for counts, totals, sizes,
// derived edits and rounded interval limits: no trailing zeros, "." point.
std::string FloatToStr(long double x);

// Strict conversions: surrounding blanks are accepted, anything else fails.
std::optional<long long> TryStrToInt(std::string_view text);
std::optional<long double> TryStrToFloat(std::string_view text);

}  // namespace velmora
