/*
 * Tests GridModel, a grid of text cells addressed by row and column that also keeps, for each
 * column, the numbers read from its texts. The tests write, resize, clear, copy and overwrite
 * grids. They then check the texts, lastFilledRow, equality, the per-column numbers and the
 * storage size.
 */
#include "data/grid_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(GridModel, KeepsShortAndLongTextsThroughOverwrites) {
    GridModel grid(5, 3);
    const std::string long_text(40, 'x');
    const struct {
        int row, col;
        std::string text;
    } writes[] = {
        {2, 1, "3.14"}, {3, 1, long_text}, {3, 1, "short"}, {4, 2, long_text + "y"},
        {4, 2, long_text}, {0, 0, "变量"}, {2, 1, ""}, {1, 2, "123456789012345"},
    };
    // Later writes replace earlier ones: row 3 column 1 goes from a long text to a short one, row
    // 4 column 2 goes from 41 characters back to 40, and row 2 column 1 is emptied.
    for (const auto& w : writes) grid.setCell(w.row, w.col, w.text);

    EXPECT_EQ(grid.cell(2, 1), "");
    EXPECT_EQ(grid.cell(3, 1), "short");
    EXPECT_EQ(grid.cell(4, 2), long_text);
    EXPECT_EQ(grid.cell(0, 0), "变量");
    EXPECT_EQ(grid.cell(1, 2), "123456789012345");
}

TEST(GridModel, IgnoresOutOfRangeAndTruncatesOnShrink) {
    GridModel grid(4, 2);
    // Rows run 0 to 3 and columns 0 to 1, so row 4, column 2 and negative indices lie outside.
    // Writes there are dropped, and reads there give an empty text.
    grid.setCell(4, 0, "x");
    grid.setCell(0, 2, "x");
    grid.setCell(-1, 0, "x");
    EXPECT_EQ(grid.cell(4, 0), "");
    EXPECT_EQ(grid.cell(0, 2), "");
    EXPECT_EQ(grid.cell(-1, -1), "");

    grid.setCell(3, 1, std::string(30, 'a'));
    grid.setCell(1, 1, "keep");
    // Shrinking to 3 rows drops row 3, so growing back to 4 rows adds it empty.
    grid.resize(3, 2);
    grid.resize(4, 2);
    EXPECT_EQ(grid.cell(3, 1), "") << "a row cut off must not come back";
    EXPECT_EQ(grid.cell(1, 1), "keep");
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.columnCount(), 2);
}

TEST(GridModel, LastFilledRowAndClearColumn) {
    GridModel grid(10, 2);
    // A column with no texts reports row 0 as its last filled row.
    EXPECT_EQ(grid.lastFilledRow(1), 0);
    grid.setCell(7, 1, "1");
    grid.setCell(3, 1, "2");
    EXPECT_EQ(grid.lastFilledRow(1), 7);
    // Clearing rows 5 to 9 removes the 7, so the last filled row falls back to row 3.
    grid.clearColumn(1, 5, 9);
    EXPECT_EQ(grid.lastFilledRow(1), 3);
    grid.clearColumn(1, 0, 9);
    EXPECT_EQ(grid.lastFilledRow(1), 0);
}

TEST(GridModel, EqualityComparesTextsNotStorage) {
    GridModel a(3, 3), b(3, 3);
    a.setCell(2, 2, "x");
    a.setCell(2, 2, "");
    EXPECT_EQ(a, b) << "an emptied cell equals a never-written one";
    b.setCell(1, 1, "y");
    EXPECT_NE(a, b);
    // Grids with no texts but different column counts still compare unequal.
    EXPECT_NE(GridModel(3, 3), GridModel(3, 4));
}

// The column's numbers as a vector, "x" where a cell holds none.
std::vector<std::string> numbersOf(const GridModel& grid, int col) {
    std::vector<std::string> out;
    // A cell without a number is read as NaN and shown as "x". The other values are printed by
    // std::to_string with six decimals.
    for (const double x : grid.numbers(col)) out.push_back(std::isnan(x) ? "x" : std::to_string(x));
    return out;
}

// Kept numbers must never outlive the texts they were read from, whichever
// way the column changes.
TEST(GridModel, NumbersFollowEveryChangeOfTheColumn) {
    using V = std::vector<std::string>;
    GridModel grid(6, 3);
    grid.setCell(1, 1, "体重");
    grid.setCell(2, 1, "1.5");
    grid.setCell(3, 1, "*");
    grid.setCell(4, 1, " 2 ");
    // Rows 0 and 1 and the "*" give NaN, while " 2 " with spaces reads as 2. The vector has five
    // entries because it ends at row 4, the last filled row.
    EXPECT_EQ(numbersOf(grid, 1), (V{"x", "x", "1.500000", "x", "2.000000"}));
    EXPECT_TRUE(grid.numbers(2).empty()) << "an empty column";
    // The grid has 3 columns, so column 7 gives an empty vector.
    EXPECT_TRUE(grid.numbers(7).empty()) << "no such column";

    grid.setCell(3, 1, "3");
    EXPECT_EQ(numbersOf(grid, 1), (V{"x", "x", "1.500000", "3.000000", "2.000000"})) << "a cell written";
    grid.setCell(5, 1, std::string(20, '9'));
    // A 20-digit text in row 5 lengthens the vector to six entries.
    EXPECT_EQ(numbersOf(grid, 1).size(), 6u) << "a row added below";
    grid.clearColumn(1, 2, 2);
    EXPECT_EQ(numbersOf(grid, 1)[2], "x") << "cells cleared";
    grid.resize(4, 3);
    // After resizing to 4 rows, only the entries for rows 0 to 3 remain.
    EXPECT_EQ(numbersOf(grid, 1), (V{"x", "x", "x", "3.000000"})) << "rows cut off";

    const GridModel copy = grid;
    grid.setCell(3, 1, "4");
    EXPECT_EQ(numbersOf(copy, 1)[3], "3.000000") << "a copy keeps its own";
    GridModel other(4, 3);
    other.setCell(3, 1, "-1");
    grid.overwrite(other);
    EXPECT_EQ(numbersOf(grid, 1), (V{"x", "x", "x", "-1.000000"})) << "overwritten";
}

TEST(GridModel, NumbersCostAFewBytesPerCell) {
    GridModel grid(10002, 11);
    for (int c = 1; c <= 10; ++c)
        for (int r = 2; r < 10002; ++r) grid.setCell(r, c, std::to_string(r * 0.37 - 1000));
    // Ten columns of 10000 numeric texts each are held within 100 * 10000 * 10 / 4 = 2,500,000
    // bytes, which is 25 bytes per cell.
    EXPECT_LE(grid.storageBytes(), 100u * 10000 * 10 / 4);
}

}  // namespace
}  // namespace velmora
