/*
 * Converts between grid selections and tab-separated lines, and pastes such text in three ways. It
 * can paste as a block at a cell, in a keyboard form that fills or cycles over a selection, or as
 * a whole table that resizes the grid and labels its headers. Deleting empties any data column
 * left holding only star markers below its names row, and marking fills a column's gaps with
 * stars.
 */
#include "data/grid_text.h"

#include <algorithm>

#include "data/chooser.h"

namespace velmora {
namespace {

// Calls line(index, text) for every clipboard line; returns the line count.
template <typename F>
int forEachLine(std::string_view text, F&& line) {
    // A final line feed adds no empty line, and one carriage return before each feed is dropped;
    // empty text gives zero lines.
    int index = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view body = text.substr(start, end - start);
        if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
        line(index++, body);
        start = end + 1;
    }
    return index;
}

template <typename F>
void forEachField(std::string_view line, F&& field) {
    // An empty line still gives one empty field, and a trailing tab gives one more.
    int index = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find('\t', start);
        if (end == std::string_view::npos) {
            field(index, line.substr(start));
            return;
        }
        field(index++, line.substr(start, end - start));
        start = end + 1;
    }
}

int countLines(std::string_view text) {
    return forEachLine(text, [](int, std::string_view) {});
}

GridRect clampToGrid(const GridModel& grid, GridRect rect) {
    // A selection lying wholly outside the grid comes back empty, with bottom above top.
    rect.top = std::max(rect.top, 0);
    rect.left = std::max(rect.left, 0);
    rect.bottom = std::min(rect.bottom, grid.rowCount() - 1);
    rect.right = std::min(rect.right, grid.columnCount() - 1);
    return rect;
}

void fill(GridModel& grid, const GridRect& rect, std::string_view value) {
    for (int c = rect.left; c <= rect.right; ++c)
        for (int r = rect.top; r <= rect.bottom; ++r) grid.setCell(r, c, value);
}

void fillColumnCycling(GridModel& grid, const GridRect& rect, std::string_view text) {
    std::vector<std::string_view> firsts;
    forEachLine(text, [&](int, std::string_view line) {
        firsts.push_back(line.substr(0, line.find('\t')));
    });
    // Example: lines x and y over five rows write x, y, x, y, x. The caller guarantees at least
    // one line, so the modulo is never by zero.
    for (int r = rect.top; r <= rect.bottom; ++r)
        grid.setCell(r, rect.left, firsts[static_cast<std::size_t>(r - rect.top) % firsts.size()]);
}

bool onlyMarkers(const GridModel& grid, int col) {
    const int last = grid.lastFilledRow(col);
    // A column with nothing below its names row passes.
    for (int r = 2; r <= last; ++r) {
        const std::string_view text = grid.cell(r, col);
        if (!text.empty() && text != "*") return false;
    }
    return true;
}

}  // namespace

std::string StringGridSelectText(const GridModel& grid, const GridRect& selection) {
    std::string text;
    for (int r = selection.top; r <= selection.bottom; ++r) {
        for (int c = selection.left; c <= selection.right; ++c) {
            if (c > selection.left) text += '\t';
            text += grid.cell(r, c);
        }
        // The last row also ends in CR LF, which adds no extra line when pasted back.
        text += "\r\n";
    }
    return text;
}

std::vector<std::vector<std::string>> parseClipboardText(std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    forEachLine(text, [&](int, std::string_view line) {
        auto& fields = lines.emplace_back();
        forEachField(line, [&](int, std::string_view field) { fields.emplace_back(field); });
    });
    return lines;
}

GridRect pasteBlock(GridModel& grid, int row, int col, std::string_view text, PasteOverflow* dropped) {
    // The rectangle starts empty, with bottom and right one short, and grows with each written
    // cell; the grid is never resized here.
    GridRect written{row, col, row - 1, col - 1};
    PasteOverflow beyond;
    forEachLine(text, [&](int i, std::string_view line) {
        const int r = row + i;
        if (r >= grid.rowCount()) {
            // Example: with ten rows, four lines pasted at row 8 write rows 8 and 9 and report 2,
            // since the last line beyond the grid sets the count.
            beyond.rows = r - grid.rowCount() + 1;
            return;
        }
        written.bottom = r;
        forEachField(line, [&](int j, std::string_view field) {
            const int c = col + j;
            if (c >= grid.columnCount()) {
                beyond.columns = std::max(beyond.columns, c - grid.columnCount() + 1);
                return;
            }
            grid.setCell(r, c, field);
            written.right = std::max(written.right, c);
        });
    });
    if (dropped) *dropped = beyond;
    return written;
}

GridRect pasteKeyForm(GridModel& grid, const GridRect& selection, int current_row,
                      std::string_view text, PasteOverflow* dropped) {
    if (dropped) *dropped = {};
    const int lines = countLines(text);
    if (lines == 0) return {selection.top, selection.left, selection.top - 1, selection.left - 1};
    // Rows are added counting from the current row; columns never grow.
    if (grid.rowCount() - current_row < lines) grid.resize(current_row + lines, grid.columnCount());
    const GridRect target = clampToGrid(grid, selection);
    if (target.columns() == 1 && target.rows() >= 2) {
        fillColumnCycling(grid, target, text);
        return target;
    }
    // The count is tabs plus lines, so a lone value, with or without a line ending, counts 1 and
    // fills the whole selection.
    const auto fields = static_cast<int>(std::count(text.begin(), text.end(), '\t')) + lines;
    if (fields == 1) {
        std::string_view value = text.substr(0, text.find_first_of("\r\n"));
        fill(grid, target, value);
        return target;
    }
    return pasteBlock(grid, target.top, target.left, text, dropped);
}

PasteOverflow pasteWholeTable(GridModel& grid, std::string_view text, bool square, const TableBounds& bounds) {
    int block_rows = 0;
    int block_cols = 0;
    forEachLine(text, [&](int, std::string_view line) {
        ++block_rows;
        block_cols = std::max(block_cols, static_cast<int>(std::count(line.begin(), line.end(), '\t')) + 1);
    });
    if (block_rows == 0) return {};
    if (square) block_rows = block_cols = std::max(block_rows, block_cols);
    // The max keeps the upper bound at least as large as the lower one, as std::clamp requires.
    const int rows = std::clamp(block_rows, bounds.min_rows, std::max(bounds.min_rows, bounds.max_rows));
    const int cols = std::clamp(block_cols, bounds.min_cols, std::max(bounds.min_cols, bounds.max_cols));
    grid.resize(rows + 1, cols + 1);
    // The names row and old values are emptied first, so shorter text leaves nothing behind.
    for (int c = 1; c <= cols; ++c) grid.clearColumn(c, 1, rows);
    for (int r = 1; r <= rows; ++r)
        grid.setCell(r, 0, square ? "变量" + std::to_string(r) : std::to_string(r));
    for (int c = 1; c <= cols; ++c) {
        const std::string_view header = grid.cell(0, c);
        // Empty headers, and the one label tested here, take the label used for square row
        // headers, numbered by column; other headers stay.
        if (header.empty() || header == "合计") grid.setCell(0, c, "变量" + std::to_string(c));
    }
    pasteBlock(grid, 1, 1, text);
    // Example: 120 lines with max_rows 100 make 101 rows and report 20 rows dropped.
    return {std::max(block_rows - rows, 0), std::max(block_cols - cols, 0)};
}

void StringGridDelSelectText(GridModel& grid, const GridRect& selection, ColumnChooser* chooser) {
    const GridRect rect = clampToGrid(grid, selection);
    for (int c = rect.left; c <= rect.right; ++c) grid.clearColumn(c, rect.top, rect.bottom);
    // Column 0, which holds the row headers, is not checked.
    for (int c = std::max(rect.left, 1); c <= rect.right; ++c) {
        if (!onlyMarkers(grid, c)) continue;
        grid.clearColumn(c, 2, grid.rowCount() - 1);
        // Columns 1 and 2 are never unchecked here.
        if (chooser && c >= 3) setColumnChecked(*chooser, c, false);
    }
}

void markColumn(GridModel& grid, ColumnChooser& chooser, int col) {
    if (col < 1) return;
    const int last = grid.lastFilledRow(col);
    // The column needs at least one value below the names row.
    if (last < 2) return;
    tickColumn(chooser, col);
    // Example: values in rows 2 and 5 put stars in rows 3 and 4.
    for (int r = 2; r < last; ++r)
        if (grid.cell(r, col).empty()) grid.setCell(r, col, "*");
}

}  // namespace velmora
