#pragma once
// The table pages of the chi-square family: the R×C contingency table
// (grid SGrid1) and the R×R paired table (grid SGrid2). Their calculate
// actions, and what the pages' layout choices, spinners and "清除" do to
// their grids (row 0 and column 0 of a grid are its headers).
#include <optional>
#include <utility>

#include "analyses/action.h"

namespace velmora {

inline constexpr const char* kRxcGrid = "SGrid1";
inline constexpr const char* kRxrGrid = "SGrid2";

// The R×C page's three layouts: the table itself; sample sizes with numbers
// of events; sample sizes with event rates in percent.
enum class RxcLayout { Table = 1, Events = 2, Rates = 3 };

Outcome rxc_chi_square(const ActionInput& input);
Outcome rxr_paired_chi_square(const ActionInput& input);

// Choosing a layout: R data rows, and C data columns in the table layout or
// the two summary columns; the layout's headers. Cells keep their texts.
void rxc_choose_layout(GridModel& grid, RxcLayout layout, int rows, int cols);
// The rows spinner: R data rows, the columns cut to C; a totals row that now
// lies inside the data is emptied; rows renumbered.
void rxc_set_rows(GridModel& grid, int rows, int cols);
// The columns spinner (table layout only): R × C data cells; a totals column
// inside the data is emptied; columns renamed "变量1".."变量C".
void rxc_set_columns(GridModel& grid, int rows, int cols);
// "清除": every cell emptied, R × C data cells with the layout's headers.
void rxc_clear(GridModel& grid, RxcLayout layout, int rows, int cols);
// Entering the page: row headers renumbered and, in the table layout, the
// column headers renamed, all but those of a totals row or column.
void rxc_refresh_headers(GridModel& grid, RxcLayout layout);

// The layout the grid's headers show, which the page's controls follow when
// an undo puts back an earlier grid.
RxcLayout rxc_layout_of(const GridModel& grid);
// The counts of the grid in data rows and columns (the two summary columns
// in the summary layouts), without the totals and derived columns a
// calculation writes beside them.
struct TableSize {
    int rows = 0;
    int cols = 0;
    bool operator==(const TableSize&) const = default;
};
TableSize rxc_data_size(const GridModel& grid);
// A smaller table or another layout hides cells the user typed; the page
// keeps them aside, so that a size or layout chosen back shows them again.
// rxc_keep_cells copies the grid's counts into `kept`, which grows to hold
// them; rxc_show_kept fills the counts beyond `before`, the size the grid
// had, from `kept`.
void rxc_keep_cells(GridModel& kept, const GridModel& grid);
void rxc_show_kept(GridModel& grid, const GridModel& kept, TableSize before);

// The cell (row, column) of the first count of a count grid that its
// calculation refuses, which the message names, for the cursor: the counts
// of an R×C grid in the layout its headers show (`square` false), or of an
// R×R grid. Nothing when every count can be held.
std::optional<std::pair<int, int>> refused_count_cell(const GridModel& grid, bool square);

// The R×R spinner: R × R data cells, a totals row or column inside them
// emptied, headers "变量1".."变量R".
void rxr_set_size(GridModel& grid, int size);
// "清除": every cell emptied, R × R data cells with their headers.
void rxr_clear(GridModel& grid, int size);
// Entering the page: every header but "合计" reads "变量" and its number.
void rxr_refresh_headers(GridModel& grid);

}  // namespace velmora
