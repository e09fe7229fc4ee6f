/*
 * Builds one HTML table by appending to html_, which starts with the opening markup given to the
 * constructor. Each method returns *this so calls chain, and rows appear in call order. Spanning
 * rows use the column count fixed at construction. closed() returns a copy with the closing markup
 * added and leaves the builder unchanged.
 */
#include "report/html.h"

namespace velmora::report {

Table::Table(int columns, std::string_view opening) : columns_(columns), html_(opening) {}

Table& Table::title(std::string_view text) {
    html_ += title_row(text, columns_);
    return *this;
}

Table& Table::row(std::string_view label, std::string_view value) {
    html_ += span_row(label, value, columns_);
    return *this;
}

// Qualified, because inside the class the member named row would hide the free function.
Table& Table::cells(const std::vector<std::string>& cells) {
    html_ += report::row(cells);
    return *this;
}

// The label becomes the first cell, followed by the values.
Table& Table::cells(std::string_view label, const std::vector<std::string>& values) {
    std::vector<std::string> all{std::string(label)};
    all.insert(all.end(), values.begin(), values.end());
    return cells(all);
}

Table& Table::significance(long double p) {
    html_ += significance_rows(p, columns_);
    return *this;
}

Table& Table::note(std::string_view remarks) {
    html_ += note_row(remarks, columns_);
    return *this;
}

Table& Table::rows(std::string_view rows) {
    html_ += rows;
    return *this;
}

std::string Table::closed(int breaks) const { return html_ + table_close(breaks); }

}  // namespace velmora::report
