// Writing the raw-data grid as a file that data_file_read.cpp and spreadsheet
// programs read back cell for cell.
#include <algorithm>

#include "data/data_file.h"

namespace velmora {

namespace {

bool needs_quotes(std::string_view cell, char separator) {
    return std::ranges::any_of(
        cell, [separator](char c) { return c == separator || c == '"' || c == '\r' || c == '\n'; });
}

void append_field(std::string& out, std::string_view cell, char separator) {
    if (!needs_quotes(cell, separator)) {
        out += cell;
        return;
    }
    out += '"';
    for (const char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string data_file_text(const GridModel& grid, char separator) {
    int last_column = 0, last_row = 0;
    for (int c = 1; c < grid.columnCount(); ++c) {
        const int filled = grid.lastFilledRow(c);
        if (filled == 0) continue;
        last_column = c;
        last_row = std::max(last_row, filled);
    }
    if (last_column == 0) return {};
    std::string out = "\xEF\xBB\xBF";
    out.reserve(static_cast<std::size_t>(last_row) * static_cast<std::size_t>(last_column) * 8);
    // Every line carries all its separators: the first line then shows a
    // tab-separated file for what it is even when the names row is empty.
    for (int r = 1; r <= last_row; ++r) {
        for (int c = 1; c <= last_column; ++c) {
            if (c > 1) out += separator;
            append_field(out, grid.cell(r, c), separator);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace velmora
