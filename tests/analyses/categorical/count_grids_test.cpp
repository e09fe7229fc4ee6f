// What the table pages' controls do to their grids.
#include <gtest/gtest.h>

#include "analyses/categorical/contingency.h"

namespace velmora {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The grid's cells, headers included, row by row.
Rows cells(const GridModel& grid) {
    // Row 0 and column 0 are read too, so the header texts are compared along with the counts.
    Rows rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < grid.columnCount(); ++c) row.emplace_back(grid.cell(r, c));
        rows.push_back(std::move(row));
    }
    return rows;
}

GridModel grid_of(const Rows& rows) {
    // The column count comes from the first row, so every row given must be at least as long as
    // the first.
    GridModel grid(int(rows.size()), int(rows.front().size()));
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c) grid.setCell(r, c, rows[r][c]);
    return grid;
}

// A 2 × 2 table after a calculation, totals appended.
const Rows kCalculated{{"", "变量1", "变量2", "合计"},
                       {"1", "5", "6", "11"},
                       {"2", "7", "8", "15"},
                       {"合计", "12", "14", "26"}};

// Changing the layout keeps each count in its cell and rewrites only the headers. Going from the 2
// × 2 table to Events with 2 rows drops the 合计 row and column and names the columns 样本数 and 发生数.
TEST(RxcGrid, LayoutsKeepTheCellsAndSetTheirHeaders) {
    GridModel grid = grid_of(kCalculated);
    rxc_choose_layout(grid, RxcLayout::Events, 2, 2);
    EXPECT_EQ(cells(grid), (Rows{{"", "样本数", "发生数"}, {"1", "5", "6"}, {"2", "7", "8"}}));
    // Rates with 3 rows adds row 3, numbered but empty, and renames the second column %.
    rxc_choose_layout(grid, RxcLayout::Rates, 3, 2);
    EXPECT_EQ(cells(grid), (Rows{{"", "样本数", "%"}, {"1", "5", "6"}, {"2", "7", "8"}, {"3", "", ""}}));
    // Back to Table at 3 × 3: the columns are named 变量1 to 变量3 again, and cell (2, 2) still holds
    // the 8 typed there.
    rxc_choose_layout(grid, RxcLayout::Table, 3, 3);
    EXPECT_EQ(cells(grid).front(), (std::vector<std::string>{"", "变量1", "变量2", "变量3"}));
    EXPECT_EQ(grid.cell(2, 2), "8");
}

// Sizes are given as data rows, then data columns. With 3 rows, the new row 3 takes the place of
// the 合计 row, emptied instead of holding 12, 14, 26, and the 合计 column is dropped as well.
TEST(RxcGrid, GrowingOverTheTotalsEmptiesThem) {
    GridModel rows = grid_of(kCalculated);
    rxc_set_rows(rows, 3, 2);
    EXPECT_EQ(cells(rows), (Rows{{"", "变量1", "变量2"}, {"1", "5", "6"}, {"2", "7", "8"}, {"3", "", ""}}));
    GridModel columns = grid_of(kCalculated);
    // With 3 columns, the new column 3 stands where 合计 stood and is emptied, and the 合计 row goes.
    rxc_set_columns(columns, 2, 3);
    EXPECT_EQ(cells(columns),
              (Rows{{"", "变量1", "变量2", "变量3"}, {"1", "5", "6", ""}, {"2", "7", "8", ""}}));
}

TEST(RxcGrid, ClearEmptiesEveryCell) {
    GridModel grid = grid_of(kCalculated);
    // rxc_clear sets the layout and size as rxc_choose_layout does and empties every data cell.
    rxc_clear(grid, RxcLayout::Events, 3, 2);
    EXPECT_EQ(cells(grid), (Rows{{"", "样本数", "发生数"}, {"1", "", ""}, {"2", "", ""}, {"3", "", ""}}));
}

TEST(RxcGrid, EnteringThePageRenumbersAllButTheTotals) {
    // Row headers are renumbered 1, 2, …, column headers are renamed from the layout, and a row or
    // column headed 合计 keeps its header.
    GridModel grid = grid_of({{"", "a", "合计"}, {"x", "1", "1"}, {"合计", "1", "1"}});
    rxc_refresh_headers(grid, RxcLayout::Table);
    EXPECT_EQ(cells(grid), (Rows{{"", "变量1", "合计"}, {"1", "1", "1"}, {"合计", "1", "1"}}));
    GridModel events = grid_of({{"", "样本数", "发生数"}, {"x", "1", "1"}});
    rxc_refresh_headers(events, RxcLayout::Events);
    EXPECT_EQ(cells(events), (Rows{{"", "样本数", "发生数"}, {"1", "1", "1"}}));
}

// Layout and size are read back from the headers alone. 合计 rows and columns are not counted. The
// extra columns 未发生数 (Events) and 发生数 and 未发生数 (Rates) are not data columns, so the sizes are {1,
// 2} and {2, 2}.
TEST(RxcGrid, TheHeadersTellTheLayoutAndTheCounts) {
    struct Case { Rows rows; RxcLayout layout; TableSize size; };
    const std::vector<Case> cases = {
        {kCalculated, RxcLayout::Table, {2, 2}},
        {{{"", "变量1", "变量2", "变量3"}, {"1", "5", "6", "7"}}, RxcLayout::Table, {1, 3}},
        {{{"", "样本数", "发生数", "未发生数"}, {"1", "5", "2", "3"}, {"合计", "5", "2", "3"}}, RxcLayout::Events, {1, 2}},
        {{{"", "样本数", "%", "发生数", "未发生数"}, {"1", "5", "20", "1", "4"}, {"2", "5", "20", "1", "4"}},
         RxcLayout::Rates, {2, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rxc_layout_of(grid_of(c.rows)), c.layout);
        EXPECT_EQ(rxc_data_size(grid_of(c.rows)), c.size);
    }
}

// A 3 × 4 table, a summary layout that shows two of its columns and back,
// then the columns raised one by one: every count typed comes back; the
// totals of a calculation never do.
TEST(RxcGrid, HiddenCountsComeBackWhereTheyWere) {
    GridModel grid = grid_of({{"", "变量1", "变量2", "变量3", "变量4", "合计"},
                              {"1", "1", "2", "3", "4", "10"},
                              {"2", "5", "6", "7", "8", "26"},
                              {"3", "9", "10", "11", "12", "42"},
                              {"合计", "15", "18", "21", "24", "78"}});
    // kept carries the typed cells from one change to the next; rxc_show_kept writes them back
    // wherever they fit in the new shape.
    GridModel kept;
    // The size is read before the reshape because the reshape rewrites the headers that
    // rxc_data_size reads. rxc_keep_cells must also run before the reshape, or the cells it drops
    // would be lost.
    const auto change = [&](auto reshape) {
        const TableSize before = rxc_data_size(grid);
        rxc_keep_cells(kept, grid);
        reshape(grid);
        rxc_show_kept(grid, kept, before);
    };
    change([](GridModel& g) { rxc_choose_layout(g, RxcLayout::Events, 3, 2); });
    // Typed while the grid shows only two columns: this 50 replaces the kept 1 and must survive
    // every later change.
    grid.setCell(1, 1, "50");
    change([](GridModel& g) { rxc_choose_layout(g, RxcLayout::Table, 3, 2); });
    // Shrinking to 2 rows hides row 3 (9, 10, 11, 12). Growing to 4 rows brings it back, and row 4
    // stays empty.
    change([](GridModel& g) { rxc_set_rows(g, 2, 2); });
    change([](GridModel& g) { rxc_set_columns(g, 2, 3); });
    // Column 5 was never typed and comes back empty. The old totals 10, 26 and 42 never return in
    // any column.
    change([](GridModel& g) { rxc_set_columns(g, 2, 5); });
    change([](GridModel& g) { rxc_set_rows(g, 4, 5); });
    EXPECT_EQ(cells(grid), (Rows{{"", "变量1", "变量2", "变量3", "变量4", "变量5"},
                                 {"1", "50", "2", "3", "4", ""},
                                 {"2", "5", "6", "7", "8", ""},
                                 {"3", "9", "10", "11", "12", ""},
                                 {"4", "", "", "", "", ""}}));
}

TEST(RxrGrid, SizeClearAndHeaders) {
    // On the R×R page, rows and columns are both named 变量k, and the table is square.
    const Rows calculated{{"", "变量1", "变量2", "合计"},
                          {"变量1", "5", "6", "11"},
                          {"变量2", "7", "8", "15"},
                          {"合计", "12", "14", "26"}};
    GridModel grid = grid_of(calculated);
    // One size sets both dimensions. Growing to 3 empties the cells where the totals stood and
    // names the new row and column 变量3.
    rxr_set_size(grid, 3);
    EXPECT_EQ(cells(grid), (Rows{{"", "变量1", "变量2", "变量3"},
                                 {"变量1", "5", "6", ""},
                                 {"变量2", "7", "8", ""},
                                 {"变量3", "", "", ""}}));
    GridModel shrunk = grid_of(calculated);
    // Shrinking to 2 drops the 合计 row and column and keeps the four counts.
    rxr_set_size(shrunk, 2);
    EXPECT_EQ(cells(shrunk), (Rows{{"", "变量1", "变量2"}, {"变量1", "5", "6"}, {"变量2", "7", "8"}}));
    GridModel headers = grid_of(calculated);
    // Refreshing renames the row header 甲 back to 变量1 and leaves the 合计 headers and totals
    // untouched, so the result equals the calculated table.
    headers.setCell(1, 0, "甲");
    rxr_refresh_headers(headers);
    EXPECT_EQ(cells(headers), calculated);
    // rxr_clear resizes to 2 and empties every data cell, keeping the 变量k headers.
    rxr_clear(grid, 2);
    EXPECT_EQ(cells(grid), (Rows{{"", "变量1", "变量2"}, {"变量1", "", ""}, {"变量2", "", ""}}));
}

}  // namespace
}  // namespace velmora
