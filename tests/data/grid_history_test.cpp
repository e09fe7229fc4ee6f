/*
 * Tests GridHistory, which records the grid edits made between a begin and an end call, together
 * with the column chooser's state, so that they can be undone and redone. Each test wraps its
 * edits in asOneStep and compares the grid and chooser with snapshots taken before and after. It
 * also checks that undo and redo report false once nothing is left. Further tests check that a new
 * step drops the redo, that nested begin/end pairs merge, that empty pairs leave no step, and that
 * count and byte bounds trim old steps. The last test checks that a GridChanges attached through
 * record notes only the cells actually written.
 */
#include "data/grid_history.h"

#include <gtest/gtest.h>

#include <string>

#include "data/chooser.h"
#include "data/grid_text.h"

namespace velmora {
namespace {

// One edit of the raw grid as the window makes it: one step from begin to
// end, the chooser taken before and after.
template <class Edit>
void asOneStep(GridHistory& history, GridModel& grid, ColumnChooser& chooser, Edit edit) {
    // The edit runs strictly between begin and end. Undo is then expected to bring back the grid
    // and chooser exactly as they were when begin was called.
    history.begin(grid, chooser);
    edit();
    history.end(grid, chooser);
}

// The grid has 8 rows and 5 columns, with a name in row 1, a number in row 2 and a 40-character
// text in row 3, so every edit starts from a grid that holds a long text.
GridModel rawGrid() {
    GridModel grid(8, 5);
    grid.setCell(1, 1, "身高");
    grid.setCell(2, 1, "170");
    grid.setCell(3, 1, std::string(40, 'x'));
    return grid;
}

// Each edit runs on a fresh grid with its own history, so exactly one step exists. One undo
// restores both snapshots, a second undo finds nothing, and redo mirrors that.
TEST(GridHistory, EveryKindOfEditGoesBackAndForth) {
    const std::string long_text(100, 'y');
    const struct {
        const char* what;
        void (*edit)(GridModel&, ColumnChooser&);
    } edits[] = {
        {"typing below a gap", [](GridModel& g, ColumnChooser& ch) {
             g.setCell(6, 3, "5");
             markColumn(g, ch, 3);
         }},
        {"key-form paste that adds rows", [](GridModel& g, ColumnChooser& ch) {
             // The cursor is on row 6 and four lines must fit below it, so the grid grows from 8
             // rows to 10. The step therefore has to undo a change of row count as well as cells.
             const GridRect w = pasteKeyForm(g, {6, 2, 6, 2}, 6, "1\t2\r\n3\t4\r\n5\t6\r\n7\t8\r\n");
             // Marking every column the paste wrote means the chooser changes in this step too.
             for (int c = w.left; c <= w.right; ++c) markColumn(g, ch, c);
         }},
        {"delete that tidies a column", [](GridModel& g, ColumnChooser& ch) {
             g.setCell(4, 3, "9");
             markColumn(g, ch, 3);
             // The chooser is passed to the delete, so the step must also cover any chooser change
             // the delete makes.
             StringGridDelSelectText(g, {2, 1, 4, 3}, &ch);
         }},
        {"clearing everything", [](GridModel& g, ColumnChooser& ch) {
             // Column 0 is kept while every later column is cleared over all rows, and then the
             // chooser goes back to its default.
             for (int c = 1; c < g.columnCount(); ++c) g.clearColumn(c, 0, g.rowCount() - 1);
             restoreDefaultChooser(ch);
         }},
        {"shrinking and growing", [](GridModel& g, ColumnChooser&) {
             // Shrinking cuts off rows and columns that hold texts, and growing back does not
             // restore them. Undo must therefore restore those cells from the step itself.
             g.resize(3, 2);
             g.resize(10, 6);
             g.setCell(9, 5, "new");
         }},
        {"overwritten by a smaller grid", [](GridModel& g, ColumnChooser&) {
             GridModel written(4, 3);
             written.setCell(0, 2, "P值");
             written.setCell(2, 1, "170");
             // overwrite leaves the grid equal to the smaller one, size included, so undo must
             // also restore the larger size.
             g.overwrite(written);
             EXPECT_TRUE(g == written);
         }},
        {"long texts over long texts", [](GridModel& g, ColumnChooser&) {
             // Both writes fall in one step, so undo must return to the 40-character text from
             // rawGrid rather than to the 100-character one.
             g.setCell(3, 1, std::string(100, 'y'));
             g.setCell(3, 1, std::string(20, 'z'));
         }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        GridModel grid = rawGrid();
        ColumnChooser chooser;
        const GridModel before = grid;
        const ColumnChooser chooser_before = chooser;
        GridHistory history;
        asOneStep(history, grid, chooser, [&] { e.edit(grid, chooser); });
        const GridModel after = grid;
        const ColumnChooser chooser_after = chooser;
        // An edit that changed nothing would leave no step and make the later checks meaningless,
        // so the test stops here.
        ASSERT_FALSE(after == before);

        ASSERT_TRUE(history.undo(grid, chooser));
        EXPECT_TRUE(grid == before);
        EXPECT_EQ(chooser, chooser_before);
        EXPECT_FALSE(history.undo(grid, chooser));
        ASSERT_TRUE(history.redo(grid, chooser));
        EXPECT_TRUE(grid == after);
        EXPECT_EQ(chooser, chooser_after);
        EXPECT_FALSE(history.redo(grid, chooser));
    }
}

// After an undo, a new step discards the undone one: redo is gone, and one undo returns to
// rawGrid, which shows the first edit is no longer recorded.
TEST(GridHistory, ANewEditEndsTheRedo) {
    GridModel grid = rawGrid();
    ColumnChooser chooser;
    GridHistory history;
    asOneStep(history, grid, chooser, [&] { grid.setCell(2, 2, "1"); });
    history.undo(grid, chooser);
    asOneStep(history, grid, chooser, [&] { grid.setCell(2, 3, "2"); });
    EXPECT_FALSE(history.canRedo());
    history.undo(grid, chooser);
    EXPECT_TRUE(grid == rawGrid());
}

// A calculation's write-back holds a clear and the cells written after it:
// the nested pair is no step of its own, and a pair that writes nothing
// leaves no step to undo.
TEST(GridHistory, NestedEditsAreOneStepAndEmptyOnesNone) {
    GridModel grid = rawGrid();
    ColumnChooser chooser;
    GridHistory history;
    asOneStep(history, grid, chooser, [&] {
        // The inner pair is nested in the outer one and must not become a step of its own. The
        // single undo below reverses both the clear and the write that follows it.
        asOneStep(history, grid, chooser, [&] { grid.clearColumn(1, 1, grid.rowCount() - 1); });
        grid.setCell(2, 1, "合计");
    });
    // The cell already holds this text, so the pair writes nothing and must leave no step;
    // otherwise canUndo would still be true after the one undo.
    asOneStep(history, grid, chooser, [&] { grid.setCell(2, 1, "合计"); });
    ASSERT_TRUE(history.undo(grid, chooser));
    EXPECT_TRUE(grid == rawGrid());
    EXPECT_FALSE(history.canUndo());
}

TEST(GridHistory, KeepsOnlyTheLatestStepsWithinItsBounds) {
    GridModel grid(4, 3);
    ColumnChooser chooser;
    // This history keeps at most 3 steps within a budget of 1 << 20 bytes.
    GridHistory history(3, 1 << 20);
    for (int i = 1; i <= 5; ++i)
        asOneStep(history, grid, chooser, [&] { grid.setCell(2, 1, std::to_string(i)); });
    int undone = 0;
    while (history.undo(grid, chooser)) ++undone;
    EXPECT_EQ(undone, 3);
    EXPECT_EQ(grid.cell(2, 1), "2");

    // A step beyond the byte budget is not kept, and the older ones would
    // not fit the grid it leaves.
    GridHistory small(10, 4096);
    asOneStep(small, grid, chooser, [&] { grid.setCell(1, 1, "a"); });
    // The 10000-character text alone exceeds 4096 bytes. Both this step and the earlier
    // single-cell step are expected to be gone.
    asOneStep(small, grid, chooser, [&] { grid.setCell(2, 2, std::string(10000, 'b')); });
    EXPECT_FALSE(small.canUndo());
}

TEST(GridChanges, HoldOnlyTheCellsWritten) {
    // The grid has 100002 rows by 101 columns with 100000 filled cells. A record of the whole
    // column would be far larger than the bound checked below.
    GridModel grid(100002, 101);
    for (int r = 2; r < 100002; ++r) grid.setCell(r, 1, "12.5");
    GridChanges changes;
    // While a GridChanges is attached through record, the grid's writes are noted in it until
    // record(nullptr) detaches it.
    grid.record(&changes);
    grid.setCell(50000, 1, "13");
    grid.setCell(50001, 1, "12.5");  // unchanged: nothing to write down
    grid.record(nullptr);
    changes.compact();
    // One changed cell must fit under 256 bytes, measured after compact.
    EXPECT_LT(changes.bytes(), 256u);
    // A copy records nothing.
    grid.record(&changes);
    // The copy is made while the record is attached. Its later write must not land in the grid's
    // record, so the size stays under the same bound.
    GridModel copy = grid;
    grid.record(nullptr);
    copy.setCell(2, 2, "x");
    changes.compact();
    EXPECT_LT(changes.bytes(), 256u);
}

}  // namespace
}  // namespace velmora
