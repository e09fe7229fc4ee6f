/*
 * Turns the raw-data grid SGrid3 and the page's column chooser into summarised numeric columns. It
 * also builds the silent outcomes and the chooser notices that raw-data analyses return when there
 * is too little data to compute.
 */
#include "analyses/common/raw_data.h"

#include "analyses/common/action_kit.h"

namespace velmora {

std::optional<RawData> raw_columns(const ActionInput& input, ReadMode mode) {
    const GridModel* grid = input.grid("SGrid3");
    if (grid == nullptr || input.chooser == nullptr) return std::nullopt;
    RawData data{selected_columns(*grid, *input.chooser, mode), {}};
    // Summaries are computed only after this check: no selected column, or fewer than two values
    // (or complete rows), gives nothing.
    if (data.table.columns.empty() || data.table.n < 2) return std::nullopt;
    data.summary = column_summaries(*grid, data.table);
    return data;
}

Outcome too_few_values(ReadMode mode) {
    return end_silently(mode == ReadMode::CompleteRows ? "所选列中没有两行以上完整的数值"
                                                       : "所选列中没有两个以上的数值");
}

Outcome too_few_values_cleared(ReadMode mode) {
    Outcome out = too_few_values(mode);
    // Clearing the view first keeps an earlier report from staying on screen as if it were this
    // one's result.
    out.cleared_first = true;
    out.view = Outcome::View::Clear;
    return out;
}

std::vector<std::string> chooser_notice(const ActionInput& input) {
    // Dereferences the grid and chooser directly, so call it only on a page where raw_columns has
    // found both.
    if (auto notice = unselected_data_notice(*input.grid("SGrid3"), *input.chooser)) return {*notice};
    return {};
}

Outcome after_notices(std::vector<std::string> notices, Outcome outcome) {
    // The notices come first, then the outcome's own messages in their original order.
    notices.insert(notices.end(), outcome.messages.begin(), outcome.messages.end());
    outcome.messages = std::move(notices);
    return outcome;
}

bool constant(const ColumnSummary& column) { return column.min == column.max; }

long double sd_of(const ColumnSummary& column) { return constant(column) ? 0 : column.sd; }

}  // namespace velmora
