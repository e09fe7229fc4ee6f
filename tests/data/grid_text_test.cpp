/*
 * Tests the clipboard text functions on GridModel. StringGridSelectText turns a selection into
 * tab- and CRLF-separated text, and parseClipboardText splits such text into lines of fields.
 * Three pastes are covered: pasteBlock writes at a cell, pasteKeyForm fills according to the
 * selection's shape and adds rows, and pasteWholeTable resizes a table within TableBounds. The
 * pastes report what fell outside the grid in a PasteOverflow. markColumn fills gaps above a value
 * with "*" and checks the column in a ColumnChooser, and StringGridDelSelectText deletes a
 * selection and tidies the columns it leaves.
 */
#include "data/grid_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/chooser.h"

namespace velmora {
namespace {

using Lines = std::vector<std::vector<std::string>>;

// A raw-data grid of `data_rows` rows and `cols` data columns.
GridModel rawGrid(int data_rows = 10, int cols = 6) { return GridModel(data_rows + 2, cols + 1); }

// Both from and to are included.
std::vector<std::string> column(const GridModel& grid, int col, int from, int to) {
    std::vector<std::string> texts;
    for (int r = from; r <= to; ++r) texts.emplace_back(grid.cell(r, col));
    return texts;
}

TEST(ClipboardText, SelectionGivesTabsAndCrLfAfterEveryRow) {
    GridModel grid = rawGrid();
    grid.setCell(2, 1, "1");
    grid.setCell(2, 3, "-2.5");
    grid.setCell(3, 2, "体重");
    // GridRect reads as top, left, bottom, right, so the first selection is rows 2 to 3 and
    // columns 1 to 3. Empty cells give empty fields between tabs, and every row, the last one too,
    // ends in CRLF.
    EXPECT_EQ(StringGridSelectText(grid, {2, 1, 3, 3}), "1\t\t-2.5\r\n\t体重\t\r\n");
    EXPECT_EQ(StringGridSelectText(grid, {2, 1, 2, 1}), "1\r\n");
}

TEST(ClipboardText, ParsesLfCrLfAndTrailingBreaks) {
    const struct {
        const char* text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"5", {{"5"}}},
        {"1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        {"1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
        {"1\t2\n3\t4", {{"1", "2"}, {"3", "4"}}},
        {"a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"\t\r\n", {{"", ""}}},
    };
    // An empty text gives no lines, and a final break adds no empty line. A break right after
    // another break, as in "a\r\n\r\nb", gives an empty middle line, and "\t\r\n" gives one line
    // of two empty fields.
    for (const auto& c : cases) EXPECT_EQ(parseClipboardText(c.text), c.lines) << c.text;
}

TEST(ClipboardText, CopyThenPasteRoundTrips) {
    GridModel grid = rawGrid();
    grid.setCell(2, 1, "1");
    grid.setCell(3, 2, "x y");
    grid.setCell(4, 3, "-7");
    const std::string text = StringGridSelectText(grid, {2, 1, 4, 3});
    GridModel copy = rawGrid();
    // The returned rectangle is rows 2 to 4 and columns 1 to 3, the same block that was copied.
    EXPECT_EQ(pasteBlock(copy, 2, 1, text), (GridRect{2, 1, 4, 3}));
    EXPECT_EQ(copy, grid);
}

TEST(BlockPaste, DropsFieldsBeyondTheGridWithoutGrowing) {
    // This grid has 4 rows and 3 columns.
    GridModel grid = rawGrid(2, 2);  // rows 0..3, columns 0..2
    PasteOverflow dropped;
    // Row 3 and column 2 are the grid's last row and column, so only the first field "1" fits. The
    // grid keeps its size, and the returned rectangle covers that one cell.
    const GridRect written = pasteBlock(grid, 3, 2, "1\t2\r\n3\t4\t5\r\n6\r\n", &dropped);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.cell(3, 2), "1");
    EXPECT_EQ(written, (GridRect{3, 2, 3, 2}));
    // the widest line counts, though it fell below the grid
    EXPECT_EQ(dropped, (PasteOverflow{2, 1}));
    // An empty text writes nothing and returns a rectangle of zero rows.
    EXPECT_EQ(pasteBlock(grid, 2, 1, "").rows(), 0);
}

// The grid's columns run 0 to 4, and rows are added rather than dropped. Four fields from column 3
// reach column 6, which is 2 past the grid. From column 1 they reach exactly column 4. A two-row
// selection in one column pastes first fields only, so nothing goes right. Two fields at column 4
// reach column 5, which is 1 past.
TEST(KeyPaste, CountsTheColumnsBeyondTheGrid) {
    const struct {
        GridRect selection;
        const char* text;
        PasteOverflow dropped;
    } cases[] = {
        {{2, 3, 2, 3}, "1\t2\t3\t4\r\n", {0, 2}},
        {{2, 1, 2, 1}, "1\t2\t3\t4\r\n", {0, 0}},
        {{2, 3, 3, 3}, "1\t2\t3\t4\r\n", {0, 0}},  // first fields down a column
        {{2, 4, 2, 4}, "1\t2\r\n3\r\n4\r\n5\r\n", {0, 1}},  // rows are added, never dropped
    };
    for (const auto& c : cases) {
        GridModel grid = rawGrid(3, 4);  // columns 0..4
        // The counts start at 9 so that the check shows the paste overwrites them even when
        // nothing is dropped.
        PasteOverflow dropped{9, 9};
        pasteKeyForm(grid, c.selection, c.selection.bottom, c.text, &dropped);
        EXPECT_EQ(dropped, c.dropped) << c.text;
    }
}

TEST(KeyPaste, FillsTargetByTheSelectionsShape) {
    const struct {
        const char* name;
        GridRect selection;
        const char* text;
        int col;
        std::vector<std::string> expected;  // rows 2..8 of `col`
    } cases[] = {
        {"one value over 3x2", {2, 1, 4, 2}, "9\r\n", 2, {"9", "9", "9", "", "", "", ""}},
        {"one value over a single cell", {5, 1, 5, 1}, "9", 1, {"", "", "", "9", "", "", ""}},
        {"three lines cycle down seven rows", {2, 1, 8, 1}, "1\r\n2\r\n3\r\n", 1,
         {"1", "2", "3", "1", "2", "3", "1"}},
        {"first fields only in a column", {2, 1, 4, 1}, "1\t10\n2\t20\n", 1, {"1", "2", "1", "", "", "", ""}},
        {"block at the selection's top-left", {3, 1, 6, 2}, "1\t2\r\n3\t4\r\n", 2, {"", "2", "4", "", "", "", ""}},
    };
    // The cursor row is the selection's bottom. A single value fills every selected cell, and
    // lines repeat down a one-column selection until it is full: 3 lines over 7 rows give 1, 2, 3,
    // 1, 2, 3, 1. A selection wider than one column takes the block once at its top-left, so rows
    // 5 and 6 stay empty.
    for (const auto& c : cases) {
        GridModel grid = rawGrid();
        pasteKeyForm(grid, c.selection, c.selection.bottom, c.text);
        EXPECT_EQ(column(grid, c.col, 2, 8), c.expected) << c.name;
    }
}

TEST(KeyPaste, AddsRowsSoTheLinesFitBelowTheCursor) {
    GridModel grid = rawGrid(3, 2);  // rows 0..4
    // The cursor is on row 4, the last row, and three lines need rows 4 to 6, so the grid grows
    // from 5 rows to 7.
    pasteKeyForm(grid, {4, 1, 4, 1}, 4, "1\t2\r\n3\t4\r\n5\t6\r\n");
    EXPECT_EQ(grid.rowCount(), 7);
    EXPECT_EQ(column(grid, 2, 4, 6), (std::vector<std::string>{"2", "4", "6"}));
    pasteKeyForm(grid, {2, 1, 2, 1}, 2, "");
    EXPECT_EQ(grid.rowCount(), 7) << "no text pastes nothing";
}

TEST(WholeTablePaste, ResizesToTheBlockAndNumbersHeaders) {
    GridModel table(4, 4);
    table.setCell(0, 1, "样本数");
    table.setCell(0, 3, "合计");
    table.setCell(3, 0, "合计");
    table.setCell(3, 3, "99");
    // Two lines of at most three fields give a 2 by 3 data block, so the table becomes 3 rows by 4
    // columns. Column 0 receives the row numbers 1 and 2, the header in column 1 stays, and the
    // shorter second line leaves its third field empty.
    pasteWholeTable(table, "1\t2\t3\r\n4\t5\r\n", false);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.columnCount(), 4);
    EXPECT_EQ(column(table, 0, 1, 2), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(table.cell(0, 1), "样本数");
    EXPECT_EQ(table.cell(0, 3), "变量3") << "a totals header inside the data is renumbered";
    EXPECT_EQ(column(table, 3, 1, 2), (std::vector<std::string>{"3", ""}));

    GridModel square(4, 4);
    // With square set, 3 lines of 2 fields become a 3 by 3 data area, 4 by 4 with headers. Row 0
    // and column 0 get the same numbered names, and the cell outside the pasted block stays empty.
    pasteWholeTable(square, "1\t2\r\n3\t4\r\n5\t6\r\n", true);
    EXPECT_EQ(square.rowCount(), 4);
    EXPECT_EQ(square.columnCount(), 4);
    EXPECT_EQ(square.cell(3, 0), "变量3");
    EXPECT_EQ(square.cell(0, 3), "变量3");
    EXPECT_EQ(square.cell(3, 3), "");
}

// A table is brought within the sizes its page can show: cut at the
// largest, with what was dropped told; filled up to the smallest with
// empty cells.
TEST(WholeTablePaste, StaysWithinItsBounds) {
    struct Case {
        const char* what;
        std::string text;
        bool square;
        int rows, cols;
        PasteOverflow dropped;
    };
    std::string wide;
    for (int r = 0; r < 120; ++r) {
        for (int c = 0; c < 120; ++c) wide += (c ? "\t" : "") + std::to_string(r * 120 + c);
        wide += "\r\n";
    }
    // The table is kept at least 2 by 2 and at most 100 by 100 data cells.
    const TableBounds bounds{2, 2, 100, 100};
    // The 120 by 120 text is cut to 100 by 100, dropping 20 rows and 20 columns. When squared
    // under 2 by 2 bounds, one line of three fields becomes 3 by 3 and is then cut to 2 by 2,
    // dropping 1 and 1. A single row or a single cell is filled up to 2 rows. The size checks add
    // 1 for the header row and column.
    for (const Case& c : {Case{"beyond the largest", wide, false, 100, 100, {20, 20}},
                          Case{"beyond, squared", "1\t2\t3\r\n", true, 2, 2, {1, 1}},
                          Case{"one row", "1\t2\t3\t4\t5\r\n", false, 2, 5, {}},
                          Case{"one cell", "7", false, 2, 2, {}},
                          Case{"within", "1\t2\r\n3\t4\r\n5\t6\r\n", false, 3, 2, {}}}) {
        GridModel table(3, 3);
        const TableBounds used = c.square ? TableBounds{2, 2, 2, 2} : bounds;
        EXPECT_EQ(pasteWholeTable(table, c.text, c.square, used), c.dropped) << c.what;
        EXPECT_EQ(table.rowCount(), c.rows + 1) << c.what;
        EXPECT_EQ(table.columnCount(), c.cols + 1) << c.what;
        // Column 0 of the last data row holds that row's number, with the header word in front
        // only for a squared table.
        EXPECT_EQ(table.cell(c.rows, 0), (c.square ? "变量" : "") + std::to_string(c.rows)) << c.what;
    }
    GridModel table(3, 3);
    pasteWholeTable(table, wide, false, bounds);
    // Cell 100,100 holds the value from the 100th row and 100th column of the text, which is 99 *
    // 120 + 99 = 11979.
    EXPECT_EQ(table.cell(100, 100), std::to_string(99 * 120 + 99));
    EXPECT_EQ(table.cell(0, 100), "变量100");
    GridModel row(3, 3);
    pasteWholeTable(row, "1\t2\t3\r\n", false, bounds);
    EXPECT_EQ(row.cell(1, 3), "3");
    EXPECT_EQ(row.cell(2, 1), "") << "the row added below is empty";
}

// The value sits at row 6 of column 3, so rows 2 to 5 are filled with "*" while row 7 stays empty,
// and the column becomes checked.
TEST(Marking, ValueBelowAGapFillsItWithStarsAndChecksTheColumn) {
    GridModel grid = rawGrid();
    ColumnChooser chooser;
    grid.setCell(6, 3, "5");
    markColumn(grid, chooser, 3);
    EXPECT_EQ(column(grid, 3, 2, 7), (std::vector<std::string>{"*", "*", "*", "*", "5", ""}));
    EXPECT_TRUE(isChecked(chooser, 3));

    grid.setCell(1, 5, "名称");
    // A column whose only text is in row 1 is left unchecked and gets no stars.
    markColumn(grid, chooser, 5);
    EXPECT_FALSE(isChecked(chooser, 5)) << "a name alone is no data";
    EXPECT_EQ(grid.cell(2, 5), "");
}

TEST(DeleteSelection, TidiesColumnsLeftWithOnlyMarkers) {
    const struct {
        int col;
        bool stays_checked;
    } cases[] = {{1, true}, {2, true}, {3, false}, {6, false}};
    // Each column gets a text in row 1 and a value in row 5, and marking fills rows 2 to 4 with
    // stars. Deleting the value also clears those stars, so only row 1 keeps its text. Columns 1
    // and 2 stay checked, while columns 3 and 6 do not.
    for (const auto& c : cases) {
        GridModel grid = rawGrid();
        ColumnChooser chooser;
        grid.setCell(1, c.col, "名");
        grid.setCell(5, c.col, "4");
        markColumn(grid, chooser, c.col);
        StringGridDelSelectText(grid, {5, c.col, 5, c.col}, &chooser);
        EXPECT_EQ(column(grid, c.col, 1, 5), (std::vector<std::string>{"名", "", "", "", ""})) << c.col;
        EXPECT_EQ(isChecked(chooser, c.col), c.stays_checked) << c.col;
    }
}

TEST(DeleteSelection, KeepsMarkersWhileAValueRemains) {
    GridModel grid = rawGrid();
    ColumnChooser chooser;
    grid.setCell(4, 3, "1");
    grid.setCell(6, 3, "2");
    markColumn(grid, chooser, 3);
    // The "1" at row 4 remains, so the stars at rows 2, 3 and 5 stay, even row 5 below it, and the
    // column stays checked.
    StringGridDelSelectText(grid, {6, 3, 6, 3}, &chooser);
    EXPECT_EQ(column(grid, 3, 2, 6), (std::vector<std::string>{"*", "*", "1", "*", ""}));
    EXPECT_TRUE(isChecked(chooser, 3));
}

TEST(DeleteSelection, ClampsToTheGridAndLeavesOtherColumns) {
    GridModel grid = rawGrid(3, 2);
    grid.setCell(2, 1, "1");
    grid.setCell(2, 2, "2");
    // The selection covers rows -5 to 99 and columns 2 to 9, and it is clamped to the grid. Column
    // 2 is cleared over its rows, while column 1 is left untouched.
    StringGridDelSelectText(grid, {-5, 2, 99, 9});
    EXPECT_EQ(grid.cell(2, 1), "1");
    EXPECT_EQ(grid.cell(2, 2), "");
}

}  // namespace
}  // namespace velmora
