#pragma once
// The start of the raw-data tests of two selected columns (independent t,
// paired t, independent z): the columns read and summarised, or the end of
// the action.
#include <string>
#include <variant>

#include "analyses/common/raw_data.h"

namespace velmora::means {

// The two selected columns read in `mode`; otherwise the outcome that ends
// the action: silent when no column holds data, "请选择两个计算列" for
// another number of columns, `constant_message` when both hold one repeated
// value.
std::variant<RawData, Outcome> two_columns(const ActionInput& input, ReadMode mode,
                                           const std::string& constant_message);

}  // namespace velmora::means
