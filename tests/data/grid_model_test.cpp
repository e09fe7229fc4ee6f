#include "data/grid_model.h"

#include <gtest/gtest.h>

#include <string>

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
    for (const auto& w : writes) grid.setCell(w.row, w.col, w.text);

    EXPECT_EQ(grid.cell(2, 1), "");
    EXPECT_EQ(grid.cell(3, 1), "short");
    EXPECT_EQ(grid.cell(4, 2), long_text);
    EXPECT_EQ(grid.cell(0, 0), "变量");
    EXPECT_EQ(grid.cell(1, 2), "123456789012345");
}

TEST(GridModel, IgnoresOutOfRangeAndTruncatesOnShrink) {
    GridModel grid(4, 2);
    grid.setCell(4, 0, "x");
    grid.setCell(0, 2, "x");
    grid.setCell(-1, 0, "x");
    EXPECT_EQ(grid.cell(4, 0), "");
    EXPECT_EQ(grid.cell(0, 2), "");
    EXPECT_EQ(grid.cell(-1, -1), "");

    grid.setCell(3, 1, std::string(30, 'a'));
    grid.setCell(1, 1, "keep");
    grid.resize(3, 2);
    grid.resize(4, 2);
    EXPECT_EQ(grid.cell(3, 1), "") << "a row cut off must not come back";
    EXPECT_EQ(grid.cell(1, 1), "keep");
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.columnCount(), 2);
}

TEST(GridModel, LastFilledRowAndClearColumn) {
    GridModel grid(10, 2);
    EXPECT_EQ(grid.lastFilledRow(1), 0);
    grid.setCell(7, 1, "1");
    grid.setCell(3, 1, "2");
    EXPECT_EQ(grid.lastFilledRow(1), 7);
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
    EXPECT_NE(GridModel(3, 3), GridModel(3, 4));
}

TEST(GridModel, NumbersCostAFewBytesPerCell) {
    GridModel grid(10002, 11);
    for (int c = 1; c <= 10; ++c)
        for (int r = 2; r < 10002; ++r) grid.setCell(r, c, std::to_string(r * 0.37 - 1000));
    EXPECT_LE(grid.storageBytes(), 100u * 10000 * 10 / 4);
}

}  // namespace
}  // namespace velmora
