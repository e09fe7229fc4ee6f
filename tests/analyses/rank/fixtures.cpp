/*
 * Builds the raw-data page that the rank tests read and turns their HTML report back into lines.
 * The constructor fills the grid once, check() may then replace the ticks, and input() hands the
 * action pointers to the grid and chooser, so the page must outlive that input.
 */
#include "fixtures.h"

#include <algorithm>

#include "report/html.h"

namespace velmora::test {

RawPage::RawPage(int sub_, const std::vector<std::string>& names, const std::vector<Column>& columns)
    : sub(sub_) {
    std::size_t length = 0;
    for (const Column& column : columns) length = std::max(length, column.size());
    // Rows run to the longest column plus two, so values starting at row 2 fit: a 3-value column
    // needs rows 0 to 4.
    grid = GridModel(static_cast<int>(length) + 2, static_cast<int>(std::max(names.size(), columns.size())) + 5);
    for (std::size_t c = 0; c < names.size(); ++c) grid.setCell(1, static_cast<int>(c) + 1, names[c]);
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r)
            grid.setCell(static_cast<int>(r) + 2, static_cast<int>(c) + 1, columns[c][r]);
}

RawPage& RawPage::check(const std::vector<int>& columns) {
    chooser.entries.clear();
    for (int c : columns) chooser.entries.push_back({c, true});
    return *this;
}

ActionInput RawPage::input() const {
    ActionInput in;
    in.texts = texts;
    in.grids["SGrid3"] = &grid;
    in.chooser = &chooser;
    in.sub = sub;
    in.dec = dec;
    in.example_note = note;
    return in;
}

Lines table_lines(const Outcome& outcome) {
    // Only the text before the first row-closing table end is kept, so notes and later tables
    // never enter the lines.
    const std::string body = outcome.document.substr(0, outcome.document.find("</tr></table>"));
    const std::string text = report::report_text(body + "</table>");
    Lines lines;
    std::size_t from = 0;
    // Text after the last CRLF is never pushed.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    return lines;
}

bool prints_no_bad_number(const std::string& document) {
    for (const char* bad : {"nan", "NaN", "inf", "Inf"})
        if (document.find(bad) != std::string::npos) return false;
    return true;
}

}  // namespace velmora::test
