#pragma once
// What the descriptive, correlation and regression procedures share: the
// raw-data columns, the number texts, the descriptive block and the end of
// their reports.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/common/action_kit.h"
#include "data/columns.h"

namespace velmora::association {

// The ticked columns of SGrid3 read column by column; nothing when the page
// has no grid or no column holds two numbers.
struct RawColumns {
    const GridModel* grid = nullptr;
    NumericColumns table;
};
std::optional<RawColumns> usable_columns(const ActionInput& input);
// Whether the column was ticked and kept (it holds two numbers).
bool usable(const RawColumns& raw, int column);

// The action ends without report or message, the view emptied.
Outcome nothing_to_show();
// Ends the report: "</table>", `breaks` line breaks, the pending example
// note and one more line break.
Outcome finish(report::Document& document, int breaks, const ActionInput& input);
// Ends a report that carries no example note with "</table>"; a pending
// note waits for the next report.
Outcome finish_without_note(report::Document& document);

// "X:" and the column's name in row 1, or "X:变量C7" when it has none.
std::string axis_name(std::string_view axis, const GridModel& grid, int column);

// Number texts; a value that is not finite prints "-".
std::string count_text(long long n);
std::string plain_text(long double x);  // 15 significant digits, as typed values print

// A column of one repeated value. Tested on the extremes, so a column whose
// summed mean misses the value by a rounding error still counts.
bool constant(const ColumnSummary& column);

// The rows of the block "描述性统计量", in the order given.
enum class Statistic { Size, Sum, Minimum, Maximum, Mean, SquaredDeviations, Variance, Deviation };
// Title spanning the names, "&nbsp;" and the names, then one row per statistic.
std::string descriptive_block(const std::vector<std::string>& names,
                              const std::vector<ColumnSummary>& columns,
                              std::initializer_list<Statistic> statistics, const Decimals& dec);

}  // namespace velmora::association
