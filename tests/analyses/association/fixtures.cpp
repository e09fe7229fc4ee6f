/*
 * Builds the page state that the association actions read, and turns their report back into lines
 * for checking. grid_of lays the named columns into a grid. PageState seeds the control texts from
 * the actions' initial values and ticks every column. input() packs that state into an ActionInput
 * that holds pointers to the page's own grid and chooser, so the PageState must outlive any use of
 * that input. report_lines splits the report text on CRLF, and lines_from and cells search those
 * lines for a block and a labelled row.
 */
#include "fixtures.h"

#include <algorithm>

#include "analyses/registry.h"
#include "report/html.h"

namespace velmora::test {

GridModel grid_of(const std::vector<std::string>& names, const std::vector<Column>& columns) {
    std::size_t length = 0;
    for (const Column& column : columns) length = std::max(length, column.size());
    const int width = static_cast<int>(std::max(names.size(), columns.size()));
    // The grid has one row for the names, one for each value of the longest column and one more,
    // and at least 11 columns. Row 0 and column 0 stay unset. For example, two columns of 20
    // values give 22 rows and 11 columns.
    GridModel grid(static_cast<int>(length) + 2, std::max(width + 1, 11));
    for (std::size_t c = 0; c < names.size(); ++c) grid.setCell(1, static_cast<int>(c) + 1, names[c]);
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r)
            grid.setCell(static_cast<int>(r) + 2, static_cast<int>(c) + 1, columns[c][r]);
    return grid;
}

PageState::PageState(int sub_, const std::vector<std::string>& names, const std::vector<Column>& columns)
    : grid(grid_of(names, columns)), sub(sub_) {
    // Each control of the three actions takes its initial text, so a name shared by two actions
    // ends with the later action's value.
    for (const char* action : {"jsjbtjl", "jsxgfx", "jshgfx"})
        for (const Control& control : find_action(action)->inputs) texts[control.name] = control.initial;
    std::vector<int> all;
    // Column numbers start at 1 because grid_of puts given column c into grid column c+1.
    for (std::size_t c = 1; c <= columns.size(); ++c) all.push_back(static_cast<int>(c));
    check(all);
}

ActionInput PageState::input() const {
    ActionInput in;
    in.texts = texts;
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

Lines report_lines(const Outcome& outcome) {
    const std::string text = report::report_text(outcome.document);
    Lines lines;
    std::size_t from = 0;
    // The text after the last CRLF becomes the final line. An empty report therefore yields one
    // empty line, and a text ending in CRLF yields a trailing empty line.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    lines.push_back(text.substr(from));
    return lines;
}

Lines lines_from(const Outcome& outcome, const std::string& first) {
    Lines lines = report_lines(outcome);
    // Dropping the last line removes the example note before the search. report_lines always
    // returns at least one line, so pop_back has a line to remove. If no line starts with first,
    // start equals end and the result is empty.
    lines.pop_back();
    const auto start = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.rfind(first, 0) == 0; });
    return Lines(start, lines.end());
}

std::vector<std::string> cells(const Outcome& outcome, const std::string& block, const std::string& label) {
    const Lines lines = lines_from(outcome, "\t" + block);
    // The search starts at 1 to skip the title line. The label "" matches a row whose first cell
    // is empty, such as "\tX:BMI\tY:LSM". If the block or the label is absent, the result is an
    // empty vector.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (std::size_t at = line.find('\t'); at != std::string::npos; at = line.find('\t', from)) {
            parts.push_back(line.substr(from, at - from));
            from = at + 1;
        }
        parts.push_back(line.substr(from));
        if (parts.front() == label) return {parts.begin() + 1, parts.end()};
    }
    return {};
}

bool prints_no_bad_number(const std::string& document) {
    // This is a case-sensitive substring search over the whole document.
    for (const char* bad : {"nan", "NaN", "inf", "Inf"})
        if (document.find(bad) != std::string::npos) return false;
    return true;
}

}  // namespace velmora::test
