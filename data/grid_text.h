#pragma once
// Clipboard text of the grids and the edits made through it: copy, the two
// paste forms, delete with its tidy rule, and the "*" marking of gaps in the
// raw-data grid.
#include <string>
#include <string_view>
#include <vector>

#include "data/grid_model.h"

namespace velmora {

// A rectangle of grid cells, bounds included.
struct GridRect {
    int top = 0, left = 0, bottom = 0, right = 0;
    int rows() const { return bottom - top + 1; }
    int columns() const { return right - left + 1; }
    bool operator==(const GridRect&) const = default;
};

// Tab-separated fields, CR LF after every row including the last.
std::string StringGridSelectText(const GridModel& grid, const GridRect& selection);

// Lines split at LF or CR LF (a trailing break adds no line), each line
// split at tabs. Empty text gives no lines.
std::vector<std::vector<std::string>> parseClipboardText(std::string_view text);

// How much of a pasted block fell beyond the grid's last row and column.
struct PasteOverflow {
    int rows = 0;
    int columns = 0;
    bool operator==(const PasteOverflow&) const = default;
};

// Block form: field j of line i goes to (row + i, col + j); fields beyond
// the grid are dropped (and counted in `dropped` when given). Returns the
// rectangle written (empty: rows() <= 0).
GridRect pasteBlock(GridModel& grid, int row, int col, std::string_view text,
                    PasteOverflow* dropped = nullptr);

// Key form of the raw-data grid (Ctrl+V); `current_row` is the cursor's row.
// Adds rows so the clipboard lines fit below the cursor, then fills the
// selection with a single value, repeats the first fields of the lines down
// a one-column selection, or pastes the block at the selection's top-left
// cell. Returns the rectangle written.
GridRect pasteKeyForm(GridModel& grid, const GridRect& selection, int current_row,
                      std::string_view text, PasteOverflow* dropped = nullptr);

// The sizes a count grid's table may take, in data rows and columns.
struct TableBounds {
    int min_rows = 1, min_cols = 1;
    int max_rows = 1 << 30, max_cols = 1 << 30;
};

// Whole-table paste of the count grids: the data area becomes the block's
// size (square of the larger side when `square`) brought within `bounds`,
// header cells of new rows and columns are numbered, and the block is
// written from cell (1, 1). Returns what lay beyond the largest table.
PasteOverflow pasteWholeTable(GridModel& grid, std::string_view text, bool square, const TableBounds& bounds = {});

// Empties the selection, then tidies each of its columns: a column whose
// data rows (2..) hold nothing but "*" is emptied and, from C3 on, unchecked
// in the chooser (when one is given).
void StringGridDelSelectText(GridModel& grid, const GridRect& selection,
                             ColumnChooser* chooser = nullptr);

// The raw-data grid's marking after cells of `col` changed: every empty data
// cell above the column's last filled data row becomes "*" and the column is
// checked in the chooser. Linear in the column's length.
void markColumn(GridModel& grid, ColumnChooser& chooser, int col);

}  // namespace velmora
