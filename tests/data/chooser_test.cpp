/*
 * Exercises ColumnChooser, a list of entries ordered by column, each holding a column number and a
 * checked flag. The dialog, automatic marking, single clicks, deletes and restoring the default
 * all edit this list, and the tests check that selected_columns then reads each checked column
 * exactly once. After every step the list must stay in strictly increasing column order.
 */
#include "data/chooser.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/columns.h"
#include "data/grid_text.h"

namespace velmora {
namespace {

using Entries = std::vector<ColumnChooser::Entry>;

// Strictly increasing column numbers rule out both disorder and duplicates; lists of zero or one
// entry pass.
void expectSortedAndUnique(const ColumnChooser& chooser) {
    for (std::size_t i = 1; i < chooser.entries.size(); ++i)
        EXPECT_LT(chooser.entries[i - 1].column, chooser.entries[i].column);
}

TEST(Chooser, TickColumnListsColumnsUpToTheMarkedOne) {
    ColumnChooser chooser;
    // The default chooser checks C1 and C2, and ticking 6 adds columns 3 to 5 unchecked and column
    // 6 checked.
    tickColumn(chooser, 6);
    EXPECT_EQ(chooser.entries, (Entries{{1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {6, true}}));
    // Ticking a column that is already listed checks it in place; no entry is added.
    tickColumn(chooser, 3);
    EXPECT_TRUE(isChecked(chooser, 3));
    EXPECT_EQ(chooser.entries.size(), 6u);
    restoreDefaultChooser(chooser);
    EXPECT_EQ(chooser, ColumnChooser{});
}

TEST(Chooser, DialogLinesNameColumnsAndTickTheChecked) {
    GridModel grid(5, 5);
    grid.setCell(1, 3, "体重");
    // A grid made 5 wide gives lines for columns 1 to 4. Each caption is C<n>, with row 1's name
    // in parentheses when there is one.
    const auto lines = chooserDialogLines(grid, ColumnChooser{});
    ASSERT_EQ(lines.size(), 4u);
    const std::string captions[] = {"C1", "C2", "C3(体重)", "C4"};
    const bool ticks[] = {true, true, false, false};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].column, static_cast<int>(i) + 1);
        EXPECT_EQ(lines[i].caption, captions[i]);
        EXPECT_EQ(lines[i].ticked, ticks[i]);
    }
}

TEST(Chooser, OkKeepsTheTickedColumnsInColumnOrder) {
    std::vector<ChooserLine> lines = {{1, "C1", true}, {2, "C2", false}, {3, "C3", true}, {4, "C4", false}};
    // Unticked lines leave no entry, and every ticked line becomes a checked entry.
    EXPECT_EQ(chooserFromLines(lines).entries, (Entries{{1, true}, {3, true}}));
    for (auto& line : lines) line.ticked = false;
    EXPECT_TRUE(chooserFromLines(lines).entries.empty());
}

// Dialog, automatic marking, clicks and deletes in any order: every column
// is listed once and read once.
TEST(Chooser, NoColumnIsListedOrReadTwiceWhateverTheOrder) {
    enum Step { Dialog13, Mark2, Mark3, Mark5, Click4On, Click3Off, Delete5, Restore };
    const std::vector<std::vector<Step>> orders = {
        {Dialog13, Mark5, Mark3, Mark2},
        {Mark5, Dialog13, Mark5, Click4On, Mark3},
        {Dialog13, Click3Off, Mark3, Mark3, Delete5, Mark5},
        {Mark2, Restore, Mark5, Dialog13, Click4On, Click4On, Mark5},
    };
    for (const auto& order : orders) {
        GridModel grid(12, 8);
        // Rows 2 and 3 give each of columns 1 to 5 a complete pair; each Mark step writes one more
        // number lower down before marking its column.
        for (int c = 1; c <= 5; ++c) grid.setCell(2, c, std::to_string(c));
        for (int c = 1; c <= 5; ++c) grid.setCell(3, c, std::to_string(c * 10));
        ColumnChooser chooser;
        for (Step step : order) {
            switch (step) {
                case Dialog13: {
                    auto lines = chooserDialogLines(grid, chooser);
                    for (auto& line : lines) line.ticked = line.column == 1 || line.column == 3;
                    chooser = chooserFromLines(lines);
                    break;
                }
                case Mark2: grid.setCell(6, 2, "7"); markColumn(grid, chooser, 2); break;
                case Mark3: grid.setCell(7, 3, "8"); markColumn(grid, chooser, 3); break;
                case Mark5: grid.setCell(8, 5, "9"); markColumn(grid, chooser, 5); break;
                case Click4On: setColumnChecked(chooser, 4, true); break;
                case Click3Off: setColumnChecked(chooser, 3, false); break;
                case Delete5: StringGridDelSelectText(grid, {2, 5, 11, 5}, &chooser); break;
                case Restore: restoreDefaultChooser(chooser); break;
            }
            expectSortedAndUnique(chooser);
        }
        // The set catches a column read twice, and comparing the sizes catches a checked column
        // that is never read.
        const NumericColumns table = selected_columns(grid, chooser, ReadMode::CompleteRows);
        std::set<int> read;
        for (const auto& column : table.columns) EXPECT_TRUE(read.insert(column.column).second);
        EXPECT_EQ(read.size(), checkedColumns(chooser).size());
    }
}

}  // namespace
}  // namespace velmora
