/*
 * Small pieces shared by the correlation and regression reports, each used on its own with no
 * shared state: checking a column against the kept raw columns, closing a report, labelling an
 * axis, and writing the regression's descriptive table.
 */
#include "analyses/association/common.h"

#include <algorithm>

#include "analyses/common/report_blocks.h"

namespace velmora::association {

// A linear search over the kept columns by grid column number; it is false when the column was
// dropped or nothing was kept.
bool usable(const RawData& raw, int column) {
    return std::any_of(raw.table.columns.begin(), raw.table.columns.end(),
                       [column](const NumericColumn& c) { return c.column == column; });
}

Outcome finish(report::Document& document, int breaks, const ActionInput& input) {
    // The "<br>" after the note is the extra line break that follows the example note in the
    // report's ending.
    std::string note = input.example_note + "<br>";
    return show(document.finish(breaks, note), input);
}

std::string axis_name(std::string_view axis, const GridModel& grid, int column) {
    // Row 1 holds the column's name; for column 7 with a blank name on axis "X" the result is
    // "X:变量C7".
    const std::string_view name = grid.cell(1, column);
    std::string text(axis);
    text += ':';
    if (name.empty()) return text + "变量C" + std::to_string(column);
    return text + std::string(name);
}

// A constant column's spread is exactly 0, not the rounding noise of its
// summed mean.
void regression_descriptives(report::Table& table, const ColumnSummaries& data, const Decimals& dec) {
    // The sum of squares and the variance pass through this, so constant columns print 0; the
    // standard deviation comes from sd_of instead.
    const auto spread = [](const ColumnSummary& c, long double value) { return constant(c) ? 0.0L : value; };
    table.title("描述性统计量")
        .cells(names_cells(data))
        .cells("样本量", per_column(data, [](const auto& c) { return count_text(c.n); }))
        .cells("合计", per_column(data, [](const auto& c) { return typed_text(c.sum); }))
        .cells("最小值", per_column(data, [](const auto& c) { return typed_text(c.min); }))
        .cells("最大值", per_column(data, [](const auto& c) { return typed_text(c.max); }))
        .cells("平均数", per_column(data, [&](const auto& c) { return proc_text(dec, c.mean); }))
        .cells("离均差平方和", per_column(data, [&](const auto& c) { return proc_text(dec, spread(c, c.ss)); }))
        .cells("方差", per_column(data, [&](const auto& c) { return proc_text(dec, spread(c, c.variance)); }))
        .cells("标准差", per_column(data, [&](const auto& c) { return proc_text(dec, sd_of(c)); }));
}

}  // namespace velmora::association
