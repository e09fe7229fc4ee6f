#pragma once
// A grid cell's text as the number the raw-data analyses read from it.
#include <optional>
#include <string_view>

namespace velmora {

// The strict conversion of numeric/rounding.h, held as a double: a text
// beyond the double range is no number here, rather than an infinity.
std::optional<double> cell_number(std::string_view text);

}  // namespace velmora
