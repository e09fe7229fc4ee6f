#pragma once
// A table of counts as the R×C and R×R pages read it from their grids, with
// the margins every statistic of those pages starts from, and how those
// pages end with their grid written back.
#include <optional>
#include <string>
#include <vector>

#include "analyses/action.h"
#include "data/grid_model.h"
#include "report/html.h"

namespace velmora::categorical {

class CountTable {
public:
    CountTable(int rows, int cols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Cells and margins are numbered from 1, as the grid's data cells are.
    long double& at(int i, int j) { return cells_[index(i, j)]; }
    long double at(int i, int j) const { return cells_[index(i, j)]; }
    long double row_total(int i) const;
    long double column_total(int j) const;
    long double total() const;

private:
    std::size_t index(int i, int j) const { return std::size_t(i - 1) * cols_ + (j - 1); }

    int rows_;
    int cols_;
    std::vector<long double> cells_;
};

// A cell of a count grid as a number; nothing for an empty or unreadable
// text, which the pages turn into "0".
std::optional<long double> count_cell(const GridModel& grid, int row, int col);

// Overwrites every empty or unreadable data cell in rows 1..rows, columns
// 1..cols with "0", as the count grids do before they calculate.
void fill_unreadable_with_zero(GridModel& grid, int rows, int cols);

// The refusal of the first count in rows 1..rows, columns 1..cols (row by
// row) that a table cannot hold; nothing when all can be counted.
std::optional<std::string> first_count_refusal(const GridModel& grid, int rows, int cols);

// Appends a column headed "合计" with the row totals, a row headed "合计"
// with the column totals, and the grand total in the corner.
void write_totals(GridModel& grid, const CountTable& table);

// A table page's calculation ends with the grid as far as it was filled
// (zeros, totals): on a message, the view left empty; or with the report,
// the grid focused.
Outcome stopped_with_grid(std::string message, const std::string& grid_name, const GridModel& grid);
Outcome shown_with_grid(report::Document& document, const ActionInput& input, const std::string& grid_name,
                        const GridModel& grid);

}  // namespace velmora::categorical
