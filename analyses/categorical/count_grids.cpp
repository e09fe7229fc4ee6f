// What the table pages' layout choices, spinners and "清除" do to their
// grids. A resize keeps every cell that stays inside the grid, so a totals
// row or column left by a calculation can end up inside the data; its
// cells are emptied there.
#include <string>

#include "analyses/categorical/contingency.h"

namespace velmora {

namespace {

constexpr const char* kTotal = "合计";

std::string variable(int number) { return "变量" + std::to_string(number); }

void number_rows(GridModel& grid) {
    for (int i = 1; i < grid.rowCount(); ++i) grid.setCell(i, 0, std::to_string(i));
}

void name_columns(GridModel& grid) {
    for (int j = 1; j < grid.columnCount(); ++j) grid.setCell(0, j, variable(j));
}

void empty_total_rows(GridModel& grid) {
    for (int i = 1; i < grid.rowCount(); ++i)
        if (grid.cell(i, 0) == kTotal)
            for (int j = 1; j < grid.columnCount(); ++j) grid.setCell(i, j, "");
}

void empty_total_columns(GridModel& grid) {
    for (int j = 1; j < grid.columnCount(); ++j)
        if (grid.cell(0, j) == kTotal) grid.clearColumn(j, 1, grid.rowCount() - 1);
}

void layout_headers(GridModel& grid, RxcLayout layout) {
    number_rows(grid);
    switch (layout) {
        case RxcLayout::Table: name_columns(grid); return;
        case RxcLayout::Events: grid.setCell(0, 2, "发生数"); break;
        case RxcLayout::Rates: grid.setCell(0, 2, "%"); break;
    }
    grid.setCell(0, 1, "样本数");
}

int layout_columns(RxcLayout layout, int cols) { return layout == RxcLayout::Table ? cols : 2; }

void name_square(GridModel& grid, int size) {
    for (int k = 1; k <= size; ++k) {
        grid.setCell(k, 0, variable(k));
        grid.setCell(0, k, variable(k));
    }
}

}  // namespace

void rxc_choose_layout(GridModel& grid, RxcLayout layout, int rows, int cols) {
    grid.resize(rows + 1, layout_columns(layout, cols) + 1);
    layout_headers(grid, layout);
}

void rxc_set_rows(GridModel& grid, int rows, int cols) {
    grid.resize(rows + 1, cols + 1);
    empty_total_rows(grid);
    number_rows(grid);
}

void rxc_set_columns(GridModel& grid, int rows, int cols) {
    grid.resize(rows + 1, cols + 1);
    empty_total_columns(grid);
    name_columns(grid);
}

void rxc_clear(GridModel& grid, RxcLayout layout, int rows, int cols) {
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

void rxr_set_size(GridModel& grid, int size) {
    grid.resize(size + 1, size + 1);
    empty_total_rows(grid);
    empty_total_columns(grid);
    name_square(grid, size);
}

void rxr_clear(GridModel& grid, int size) {
    grid = GridModel(size + 1, size + 1);
    name_square(grid, size);
}

void rxr_refresh_headers(GridModel& grid) {
    for (int i = 1; i < grid.rowCount(); ++i)
        if (grid.cell(i, 0) != kTotal) grid.setCell(i, 0, variable(i));
    for (int j = 1; j < grid.columnCount(); ++j)
        if (grid.cell(0, j) != kTotal) grid.setCell(0, j, variable(j));
}

}  // namespace velmora
