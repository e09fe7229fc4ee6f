/*
 * Builds pages and reads reports for the means tests. example_column and grid_of lay out example
 * data or literal columns with names in row 1 and values from row 2. PageState::input packages a
 * page for an action, and report_lines splits the plain-text form of an outcome's document into
 * lines.
 */
#include "fixtures.h"

#include <algorithm>

#include "analyses/registry.h"
#include "report/html.h"

namespace velmora::test {

Column example_column(const std::string& group, int sub, std::size_t column) {
    const Example* example = find_example(group, sub);
    Column values;
    if (example == nullptr) return values;
    // Row 0 holds names, so reading starts at row 1; blank cells and rows too short are skipped,
    // so a ragged column comes back shorter.
    for (std::size_t r = 1; r < example->grid.size(); ++r)
        if (column < example->grid[r].size() && !example->grid[r][column].empty())
            values.push_back(example->grid[r][column]);
    return values;
}

GridModel grid_of(const std::vector<std::string>& names, const std::vector<Column>& columns) {
    std::size_t length = 0;
    for (const Column& column : columns) length = std::max(length, column.size());
    const int width = static_cast<int>(std::max(names.size(), columns.size()));
    // With 1-based indices and values from row 2, a longest column of length L needs L+2 rows; the
    // width is at least 5 however few columns are given.
    GridModel grid(static_cast<int>(length) + 2, std::max(width + 1, 5));
    for (std::size_t c = 0; c < names.size(); ++c) grid.setCell(1, static_cast<int>(c) + 1, names[c]);
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r)
            grid.setCell(static_cast<int>(r) + 2, static_cast<int>(c) + 1, columns[c][r]);
    return grid;
}

ActionInput PageState::input() const {
    ActionInput in;
    in.texts = texts;
    // The input stores addresses of this page's grid and chooser, so it must not outlive the
    // PageState.
    in.grids["SGrid3"] = &grid;
    in.chooser = &chooser;
    in.sub = sub;
    in.dec = dec;
    in.example_note = note;
    return in;
}

void PageState::check(const std::vector<int>& columns) {
    chooser.entries.clear();
    for (int c : columns) chooser.entries.push_back({c, true});
}

std::vector<std::string> report_lines(const Outcome& outcome) {
    const std::string text = report::report_text(outcome.document);
    std::vector<std::string> lines;
    std::size_t from = 0;
    // The remainder after the last CRLF is always pushed, so k separators give k+1 lines and the
    // result is never empty, which makes table_lines' pop_back defined.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    lines.push_back(text.substr(from));
    return lines;
}

std::vector<std::string> table_lines(const Outcome& outcome) {
    std::vector<std::string> lines = report_lines(outcome);
    lines.pop_back();
    return lines;
}

bool prints_no_bad_number(const std::string& document) {
    for (const char* bad : {"nan", "NaN", "inf", "Inf"})
        if (document.find(bad) != std::string::npos) return false;
    return true;
}

}  // namespace velmora::test
