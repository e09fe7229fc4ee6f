// What the table pages' layout choices, spinners and "清除" do to their
// grids. A resize keeps every cell that stays inside the grid, so a totals
// row or column left by a calculation can end up inside the data; its
// cells are emptied there.
#include <algorithm>
#include <string>

#include "analyses/categorical/contingency.h"
#include "analyses/categorical/count_table.h"

namespace velmora {

namespace {

constexpr const char* kTotal = "合计";

std::string variable(int number) { return "变量" + std::to_string(number); }

// Overwrites every row header from 1 on, a "合计" header included.
void number_rows(GridModel& grid) {
    for (int i = 1; i < grid.rowCount(); ++i) grid.setCell(i, 0, std::to_string(i));
}

void name_columns(GridModel& grid) {
    for (int j = 1; j < grid.columnCount(); ++j) grid.setCell(0, j, variable(j));
}

// Only data cells are emptied; the "合计" header stays until the caller renumbers or renames it.
void empty_total_rows(GridModel& grid) {
    for (int i = 1; i < grid.rowCount(); ++i)
        if (grid.cell(i, 0) == kTotal)
            for (int j = 1; j < grid.columnCount(); ++j) grid.setCell(i, j, "");
}

void empty_total_columns(GridModel& grid) {
    for (int j = 1; j < grid.columnCount(); ++j)
        if (grid.cell(0, j) == kTotal) grid.clearColumn(j, 1, grid.rowCount() - 1);
}

// The table layout names all columns and returns; both summary layouts label column 2 and then
// fall through to give column 1 its "样本数".
void layout_headers(GridModel& grid, RxcLayout layout) {
    number_rows(grid);
    switch (layout) {
        case RxcLayout::Table: name_columns(grid); return;
        case RxcLayout::Events: grid.setCell(0, 2, "发生数"); break;
        case RxcLayout::Rates: grid.setCell(0, 2, "%"); break;
    }
    grid.setCell(0, 1, "样本数");
}

// Summary layouts always have two data columns: Events with cols 5 gives a grid of rows + 1 by 3.
int layout_columns(RxcLayout layout, int cols) { return layout == RxcLayout::Table ? cols : 2; }

void name_square(GridModel& grid, int size) {
    for (int k = 1; k <= size; ++k) {
        grid.setCell(k, 0, variable(k));
        grid.setCell(0, k, variable(k));
    }
}

}  // namespace

void rxc_choose_layout(GridModel& grid, RxcLayout layout, int rows, int cols) {
    // Resizing keeps the cells that stay inside, so switching layouts does not erase typed counts.
    grid.resize(rows + 1, layout_columns(layout, cols) + 1);
    layout_headers(grid, layout);
}

void rxc_set_rows(GridModel& grid, int rows, int cols) {
    grid.resize(rows + 1, cols + 1);
    // Emptying comes first: number_rows would overwrite the "合计" header that empty_total_rows
    // looks for, and stale totals would stay behind as data.
    empty_total_rows(grid);
    number_rows(grid);
}

void rxc_set_columns(GridModel& grid, int rows, int cols) {
    grid.resize(rows + 1, cols + 1);
    // Same order as for rows: name_columns would erase the "合计" header this search needs.
    empty_total_columns(grid);
    name_columns(grid);
}

void rxc_clear(GridModel& grid, RxcLayout layout, int rows, int cols) {
    // A new grid, unlike resize, drops every old cell, totals included.
    grid = GridModel(rows + 1, layout_columns(layout, cols) + 1);
    layout_headers(grid, layout);
}

void rxc_refresh_headers(GridModel& grid, RxcLayout layout) {
    for (int i = 1; i < grid.rowCount(); ++i)
        if (grid.cell(i, 0) != kTotal) grid.setCell(i, 0, std::to_string(i));
    if (layout != RxcLayout::Table) return;
    for (int j = 1; j < grid.columnCount(); ++j)
        if (grid.cell(0, j) != kTotal) grid.setCell(0, j, variable(j));
}

RxcLayout rxc_layout_of(const GridModel& grid) {
    // Only the header texts decide: column 1 "样本数" marks a summary layout, and column 2 "%" picks
    // Rates over Events.
    if (grid.cell(0, 1) != "样本数") return RxcLayout::Table;
    return grid.cell(0, 2) == "%" ? RxcLayout::Rates : RxcLayout::Events;
}

TableSize rxc_data_size(const GridModel& grid) {
    TableSize size{grid.rowCount() - 1, grid.columnCount() - 1};
    // Example: after write_totals on 3×2 counts the grid is 5×4; its last row and column read
    // "合计", so the size is {3, 2}. Only the last row and column are checked.
    if (size.rows > 0 && grid.cell(size.rows, 0) == kTotal) --size.rows;
    if (rxc_layout_of(grid) != RxcLayout::Table)
        size.cols = std::min(size.cols, 2);
    else if (size.cols > 0 && grid.cell(0, size.cols) == kTotal)
        --size.cols;
    return size;
}

void rxc_keep_cells(GridModel& kept, const GridModel& grid) {
    const TableSize size = rxc_data_size(grid);
    // kept only grows, so counts from a larger earlier table survive a later, smaller keep.
    kept.resize(std::max(kept.rowCount(), size.rows + 1), std::max(kept.columnCount(), size.cols + 1));
    for (int j = 1; j <= size.cols; ++j)
        for (int i = 1; i <= size.rows; ++i) kept.setCell(i, j, grid.cell(i, j));
}

// Cells inside `before` already show what the user sees and are left alone; e.g. going from {2, 2}
// to {3, 3}, only row 3 and column 3 come from kept.
void rxc_show_kept(GridModel& grid, const GridModel& kept, TableSize before) {
    const TableSize size = rxc_data_size(grid);
    for (int j = 1; j <= size.cols; ++j)
        for (int i = 1; i <= size.rows; ++i)
            if (i > before.rows || j > before.cols) grid.setCell(i, j, kept.cell(i, j));
}

std::optional<std::pair<int, int>> refused_count_cell(const GridModel& grid, bool square) {
    TableSize size = rxc_data_size(grid);
    if (square) size.cols = size.rows;
    const auto refusal = categorical::first_count_refusal(grid, size.rows, size.cols);
    if (!refusal) return std::nullopt;
    return std::pair{refusal->row, refusal->col};
}

void rxr_set_size(GridModel& grid, int size) {
    grid.resize(size + 1, size + 1);
    // Both totals are emptied before name_square, which overwrites the headers 1..size they are
    // found by.
    empty_total_rows(grid);
    empty_total_columns(grid);
    name_square(grid, size);
}

void rxr_clear(GridModel& grid, int size) {
    grid = GridModel(size + 1, size + 1);
    name_square(grid, size);
}

// Unlike the R×C page, row headers read "变量" and a number, not the bare number.
void rxr_refresh_headers(GridModel& grid) {
    for (int i = 1; i < grid.rowCount(); ++i)
        if (grid.cell(i, 0) != kTotal) grid.setCell(i, 0, variable(i));
    for (int j = 1; j < grid.columnCount(); ++j)
        if (grid.cell(0, j) != kTotal) grid.setCell(0, j, variable(j));
}

}  // namespace velmora
