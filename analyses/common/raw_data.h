#pragma once
// The raw-data grid SGrid3 as the selected columns, summarised: what every
// raw-data analysis starts from.
#include <optional>
#include <string>
#include <vector>

#include "analyses/action.h"
#include "data/columns.h"

namespace velmora {

// The raw-data columns of SGrid3 as the chooser names them, summarised.
// Nothing when the page has no grid or no column holds two numbers
// (CompleteRows: fewer than two complete rows).
struct RawData {
    NumericColumns table;  // the values, for the paired differences
    ColumnSummaries summary;
};
std::optional<RawData> raw_columns(const ActionInput& input, ReadMode mode);
// How a raw-data analysis ends when raw_columns gives nothing: no report and
// no message, as these analyses always ended, but the status bar says why.
Outcome too_few_values(ReadMode mode);
// The same on the view it emptied first, for an analysis whose report of
// other data would otherwise stay as if it were the result of these.
Outcome too_few_values_cleared(ReadMode mode);
// Why an analysis comparing columns ends silently on a single one.
inline constexpr const char* kTooFewColumns = "所选计算列少于两列";

// The column chooser's notice when more grid columns hold data than are
// checked (it does not stop the analysis); none otherwise.
std::vector<std::string> chooser_notice(const ActionInput& input);
// `outcome` with the notices shown before its own messages.
Outcome after_notices(std::vector<std::string> notices, Outcome outcome);

// A column of one repeated value. Tested on the extremes, so a column whose
// summed mean misses the value by a rounding error still counts.
bool constant(const ColumnSummary& column);
// The column's standard deviation, exactly 0 for a constant column.
long double sd_of(const ColumnSummary& column);

}  // namespace velmora
