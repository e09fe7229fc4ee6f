#pragma once
// What the correlation and regression procedures share beyond
// the common raw-data pieces: the ending of their reports, the variable
// names of the two-variable reports and the regression's descriptive block.
#include <string>
#include <string_view>
#include <vector>

#include "analyses/common/action_kit.h"
#include "analyses/common/raw_data.h"
#include "report/html.h"

namespace velmora::association {

// Whether the column was ticked and kept (it holds two numbers).
bool usable(const RawData& raw, int column);

// Ends the report: "</table>", `breaks` line breaks, the pending example
// note and one more line break.
Outcome finish(report::Document& document, int breaks, const ActionInput& input);

// "X:" and the column's name in row 1, or "X:变量C7" when it has none
// (unescaped, as a column name).
std::string axis_name(std::string_view axis, const GridModel& grid, int column);

// A fit whose residual sum of squares is at most this share of the total is
// exact: what is left of the residuals is rounding, and F, t and their P
// would only measure that.
inline constexpr long double kExactFitShare = 1e-12L;
inline constexpr const char* kExactFitReason = "完全拟合";

// The block "描述性统计量" of the regression reports: size, sum, extremes,
// mean, squared deviations, variance and standard deviation of each column.
void regression_descriptives(report::Table& table, const ColumnSummaries& data, const Decimals& dec);

}  // namespace velmora::association
