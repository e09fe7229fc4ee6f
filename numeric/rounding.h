#pragma once
// Rounding and number text for reports. The decimal count comes first.
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

long double RoundFloat(int d, long double x);
std::string RoundFloatStr(int d, long double x);

// The plain 15-significant-digit text used for counts, totals, sizes,
// derived edits and rounded interval limits: no trailing zeros, "." point.
std::string FloatToStr(long double x);

// Strict conversions: surrounding blanks are accepted, anything else fails.
std::optional<long long> TryStrToInt(std::string_view text);
std::optional<long double> TryStrToFloat(std::string_view text);

}  // namespace velmora
