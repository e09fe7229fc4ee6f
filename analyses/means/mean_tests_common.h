#pragma once
// What the t and z tests share beyond the raw-data helpers: the two columns
// of the two-sample tests read and checked, and the two-sided P that closes
// every report.
#include <string>
#include <variant>

#include "analyses/common/raw_data.h"
#include "report/html.h"

namespace velmora::means {

// The two selected columns read in `mode`; otherwise the outcome that ends
// the action: silent when no column holds data, "请选择两个计算列" for
// another number of columns, `constant_message` when both hold one repeated
// value.
std::variant<RawData, Outcome> two_columns(const ActionInput& input, ReadMode mode,
                                           const std::string& constant_message);

// The test's table closed by "P(双侧)" and the verdicts of that P; the
// report ends two line breaks before the pending example note. The
// one-sample summary reports open with a line break. A table `after` (the
// effect sizes) follows the test's table, two line breaks below it.
Outcome p_report(report::Table& table, long double p, const ActionInput& input, bool opening_break = false,
                 const report::Table* after = nullptr);

}  // namespace velmora::means
