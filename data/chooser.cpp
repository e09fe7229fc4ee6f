/*
 * Keeps a ColumnChooser's entries as a list sorted by column number, with each column listed at
 * most once, and converts it to and from the choose-columns dialog. Every insertion goes through
 * findOrInsert, whose binary search keeps that order. tickColumn also fills the gap below the
 * ticked column with unchecked entries, while a click adds only the clicked column.
 */
#include "data/chooser.h"

#include <algorithm>

namespace velmora {
namespace {

using Entries = std::vector<ColumnChooser::Entry>;

// Needs entries sorted by column. A missing column is inserted unchecked at its sorted place, so
// the caller sets the check.
Entries::iterator findOrInsert(Entries& entries, int column) {
    auto at = std::lower_bound(entries.begin(), entries.end(), column,
                               [](const ColumnChooser::Entry& e, int c) { return e.column < c; });
    if (at == entries.end() || at->column != column) at = entries.insert(at, {column, false});
    return at;
}

}  // namespace

std::vector<int> checkedColumns(const ColumnChooser& chooser) {
    std::vector<int> columns;
    for (const auto& entry : chooser.entries)
        if (entry.checked) columns.push_back(entry.column);
    return columns;
}

bool isChecked(const ColumnChooser& chooser, int column) {
    return std::any_of(chooser.entries.begin(), chooser.entries.end(),
                       [column](const auto& e) { return e.column == column && e.checked; });
}

void tickColumn(ColumnChooser& chooser, int column) {
    if (column < 1) return;
    const int highest = chooser.entries.empty() ? 0 : chooser.entries.back().column;
    // Example: entries C1, C3 give highest 3; ticking 5 appends C4 unchecked here, then
    // findOrInsert adds C5 at the end and checks it.
    for (int c = highest + 1; c < column; ++c) chooser.entries.push_back({c, false});
    findOrInsert(chooser.entries, column)->checked = true;
}

void setColumnChecked(ColumnChooser& chooser, int column, bool checked) {
    if (column < 1) return;
    if (checked) {
        findOrInsert(chooser.entries, column)->checked = true;
        return;
    }
    // Unchecking leaves the entry listed, and an unlisted column stays unlisted.
    for (auto& entry : chooser.entries)
        if (entry.column == column) entry.checked = false;
}

void restoreDefaultChooser(ColumnChooser& chooser) { chooser = ColumnChooser{}; }

std::vector<ChooserLine> chooserDialogLines(const GridModel& grid, const ColumnChooser& chooser) {
    std::vector<ChooserLine> lines;
    for (int c = 1; c < grid.columnCount(); ++c) {
        std::string caption = "C" + std::to_string(c);
        const std::string_view name = grid.cell(1, c);
        if (!name.empty()) caption.append("(").append(name).append(")");
        lines.push_back({c, std::move(caption), isChecked(chooser, c)});
    }
    return lines;
}

ColumnChooser chooserFromLines(const std::vector<ChooserLine>& lines) {
    ColumnChooser chooser;
    // Cleared so that only the ticked lines end up in the result, whatever a default-constructed
    // chooser lists.
    chooser.entries.clear();
    for (const auto& line : lines)
        if (line.ticked) setColumnChecked(chooser, line.column, true);
    return chooser;
}

}  // namespace velmora
