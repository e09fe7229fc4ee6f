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

// The first count in rows 1..rows, columns 1..cols (row by row) that a
// table cannot hold: its cell and the refusal, which names the cell
// ("第1行第2列频数不能为负数"); nothing when all can be counted.
struct CountRefusal {
    int row = 0;
    int col = 0;
    std::string message;
};
std::optional<CountRefusal> first_count_refusal(const GridModel& grid, int rows, int cols);

// Appends a column headed "合计" with the row totals, a row headed "合计"
// with the column totals, and the grand total in the corner.
void write_totals(GridModel& grid, const CountTable& table);

// A table page's calculation ends with the grid as far as it was filled
// (zeros, totals): on a message, the view left empty; or with the report,
// the grid focused.
Outcome stopped_with_grid(std::string message, const std::string& grid_name, const GridModel& grid);
// The stop on a refused count, with the cursor on its cell.
Outcome refused_count(const CountRefusal& refusal, const std::string& grid_name, const GridModel& grid);
Outcome shown_with_grid(report::Document& document, const ActionInput& input, const std::string& grid_name,
                        const GridModel& grid);

}  // namespace velmora::categorical
