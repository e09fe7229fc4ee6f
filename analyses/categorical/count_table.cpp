/*
 * Moves counts between a grid's text cells and CountTable: unreadable cells become "0", the first
 * refused count is located with its message, totals are appended around the data, and each
 * calculation ends in an Outcome carrying the grid it filled.
 */
#include "analyses/categorical/count_table.h"

#include <cmath>

#include "analyses/categorical/texts.h"
#include "analyses/common/action_kit.h"
#include "numeric/rounding.h"

namespace velmora::categorical {

// Row-major storage of rows × cols cells, all starting at 0; the size_t product keeps large sizes
// from overflowing int.
CountTable::CountTable(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(std::size_t(rows) * std::size_t(cols), 0.0L) {}

long double CountTable::row_total(int i) const {
    long double sum = 0;
    for (int j = 1; j <= cols_; ++j) sum += at(i, j);
    return sum;
}

long double CountTable::column_total(int j) const {
    long double sum = 0;
    for (int i = 1; i <= rows_; ++i) sum += at(i, j);
    return sum;
}

long double CountTable::total() const {
    long double sum = 0;
    for (const long double cell : cells_) sum += cell;
    return sum;
}

// A text that parses to an infinite or NaN value is treated as unreadable, so it too is
// overwritten with "0".
std::optional<long double> count_cell(const GridModel& grid, int row, int col) {
    const auto value = TryStrToFloat(grid.cell(row, col));
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

void fill_unreadable_with_zero(GridModel& grid, int rows, int cols) {
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
            if (!count_cell(grid, i, j)) grid.setCell(i, j, "0");
}

// Rows are the outer loop, so with refusals at (1,3) and (2,1) the message names row 1, column 3;
// unreadable cells are skipped, not refused.
std::optional<CountRefusal> first_count_refusal(const GridModel& grid, int rows, int cols) {
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j)
            if (const auto value = count_cell(grid, i, j))
                if (auto refusal = count_problem(*value))
                    return CountRefusal{i, j, "第" + std::to_string(i) + "行第" + std::to_string(j) + "列" + *refusal};
    return std::nullopt;
}

void write_totals(GridModel& grid, const CountTable& table) {
    const int r = table.rows(), c = table.cols();
    // For 3×2 counts the grid grows to 5×4: row totals in column 3, column totals in row 4, the
    // grand total at (4,3).
    grid.resize(r + 2, c + 2);
    grid.setCell(0, c + 1, "合计");
    grid.setCell(r + 1, 0, "合计");
    for (int i = 1; i <= r; ++i) grid.setCell(i, c + 1, FloatToStr(table.row_total(i)));
    for (int j = 1; j <= c; ++j) grid.setCell(r + 1, j, FloatToStr(table.column_total(j)));
    grid.setCell(r + 1, c + 1, FloatToStr(table.total()));
}

Outcome stopped_with_grid(std::string message, const std::string& grid_name, const GridModel& grid) {
    Outcome out = stop(std::move(message));
    out.grids[grid_name] = grid;
    return out;
}

Outcome refused_count(const CountRefusal& refusal, const std::string& grid_name, const GridModel& grid) {
    Outcome out = stopped_with_grid(refusal.message, grid_name, grid);
    out.focus = grid_name;
    return out;
}

Outcome shown_with_grid(report::Document& document, const ActionInput& input, const std::string& grid_name,
                        const GridModel& grid) {
    Outcome out = show(document, 2, input);
    out.grids[grid_name] = grid;
    out.focus = grid_name;
    return out;
}

}  // namespace velmora::categorical
