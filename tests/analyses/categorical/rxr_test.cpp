// The R×R paired table. The example's values come from the textbook's worked
// example and tests/reference/categorical-anova.jsonl (R's mcnemar-Bowker and
// Kappa), which the reference-case test compares; here the printed
// document, the write-backs and the tables the test leaves undefined.
#include <gtest/gtest.h>

#include "analyses/categorical/contingency.h"
#include "data/grid_text.h"
#include "tests/analyses/common/fixtures.h"
#include "report/html.h"

namespace velmora {
namespace {

using test::has;
using test::in_order;
using test::prints_no_bad_number;
using test::title;
using test::two_cells;
using Rows = std::vector<std::vector<std::string>>;

// Builds an R×R page from `rows`: the rows are pasted into a 4×4 grid, "rrEdit1" carries the table
// size, and the grid is registered under kRxrGrid so that run() calls rxr_paired_chi_square on it.
struct Page {
    GridModel grid{4, 4};
    ActionInput input;

    // The default size "3" fits the 3×3 kReagents; other tests pass "2" for 2×2 tables and "1" to
    // test the stop.
    explicit Page(const Rows& rows, const std::string& size = "3") {
        std::string text;
        for (const auto& row : rows) {
            for (std::size_t c = 0; c < row.size(); ++c) text += (c ? "\t" : "") + row[c];
            text += "\r\n";
        }
        pasteWholeTable(grid, text, true);
        input.texts = {{"rrEdit1", size}};
        // The input holds a pointer to this Page's own grid, so a Page has to stay in place while
        // run() reads it; a copy would keep pointing at the old grid.
        input.grids[kRxrGrid] = &grid;
    }
    Outcome run() const { return rxr_paired_chi_square(input); }
};

const Rows kReagents{{"30", "28", "20"}, {"6", "18", "28"}, {"35", "17", "25"}};

std::string cell(const GridModel& grid, int row, int col) { return std::string(grid.cell(row, col)); }

TEST(RxrPaired, TextbookExamplePrintsEveryRowAndTheTotals) {
    Page page(kReagents);
    page.input.example_note = "<p>例</p>";
    const Outcome out = page.run();
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.cleared_first);
    EXPECT_EQ(out.document, report::htmlhead(report::Style{}) + report::table_open_99 + title("卡方检验") +
                                two_cells("自由度", "3") + two_cells("卡方值", "21.0151") +
                                two_cells("P(双侧)", "0.0001") + two_cells("α=0.05", "P&lt;0.05") +
                                two_cells("α=0.01", "P&lt;0.01") + two_cells("Kappa", "0.0238") +
                                "</tr></table><br><br><p>例</p></table></body></html>");
    // The totals go into column 4 and row 4, beside the pasted 3×3 block, and row 0 and column 0
    // hold the labels.
    const GridModel& grid = out.grids.at(kRxrGrid);
    EXPECT_EQ(cell(grid, 0, 4), "合计");
    EXPECT_EQ(cell(grid, 4, 0), "合计");
    EXPECT_EQ(cell(grid, 1, 4), "78");
    EXPECT_EQ(cell(grid, 2, 4), "52");
    EXPECT_EQ(cell(grid, 3, 4), "77");
    EXPECT_EQ(cell(grid, 4, 1), "71");
    EXPECT_EQ(cell(grid, 4, 2), "63");
    EXPECT_EQ(cell(grid, 4, 3), "73");
    EXPECT_EQ(cell(grid, 4, 4), "207");
    // A second run finds the totals and does not append them again.
    ActionInput again = page.input;
    again.grids[kRxrGrid] = &grid;
    const Outcome second = rxr_paired_chi_square(again);
    EXPECT_EQ(second.grids.at(kRxrGrid), grid);
    EXPECT_EQ(second.document, rxr_paired_chi_square(page.input).document);
}

// P is computed from the rounded chi-square and worded after rounding.
TEST(RxrPaired, DecimalsRoundTheStatisticBeforeItsP) {
    Page page(kReagents);
    page.input.dec.test_dec = 0;
    page.input.dec.p_dec = 2;
    // With test_dec 0 the statistic prints as 21, and P is taken from 21 on 3 degrees of freedom.
    // P rounds to 0.00 at p_dec 2, and Kappa also prints at test_dec 0.
    EXPECT_TRUE(in_order(page.run().document,
                         {two_cells("卡方值", "21"), two_cells("P(双侧)", "0.00"), two_cells("α=0.05", "P&lt;0.05"),
                          two_cells("α=0.01", "P&lt;0.01"), two_cells("Kappa", "0")}));
}

TEST(RxrPaired, EmptyPairLowersTheDegreesOfFreedom) {
    // Cells (1,2) and (2,1) are both 0, so that pair adds nothing and the degrees of freedom fall
    // from 3 to 2.
    EXPECT_TRUE(has(Page({{"10", "0", "3"}, {"0", "10", "4"}, {"2", "5", "10"}}).run().document,
                    two_cells("自由度", "2")));
}

// Nothing off the diagonal: no pair to test, so the test is undefined; the
// classifications agree perfectly.
TEST(RxrPaired, DiagonalTableHasNoTestButItsKappa) {
    // Every subject is on the diagonal, so the observed agreement is 1 and Kappa is 1.
    const std::string document = Page({{"5", "0", "0"}, {"0", "6", "0"}, {"0", "0", "7"}}).run().document;
    EXPECT_TRUE(prints_no_bad_number(document));
    EXPECT_TRUE(in_order(document, {two_cells("自由度", "0"), two_cells("卡方值", "-（非对角格均为0）"),
                                    two_cells("P(双侧)", "-"), two_cells("α=0.05", "-"),
                                    two_cells("α=0.01", "-"), two_cells("Kappa", "1")}));
}

TEST(RxrPaired, KappaIsLeftOutWhereItIsUndefined) {
    // no subject at all; every subject in one cell (pe = 1)
    for (const Rows& rows : {Rows{{"0", "0"}, {"0", "0"}}, Rows{{"9", "0"}, {"0", "0"}}}) {
        const std::string document = Page(rows, "2").run().document;
        EXPECT_FALSE(has(document, "Kappa")) << document;
        EXPECT_TRUE(prints_no_bad_number(document));
    }
}

TEST(RxrPaired, UnreadableCellsBecomeZero) {
    const Outcome out = Page({{"4", "x", "1"}, {"", "5", "2"}, {"3", "1", "6"}}).run();
    // "x" and the empty cell are read as 0 and written back as "0". Grid row 0 and column 0 hold
    // the headers, so data cell (1,2) of the table is grid cell (1,2).
    EXPECT_EQ(cell(out.grids.at(kRxrGrid), 1, 2), "0");
    EXPECT_EQ(cell(out.grids.at(kRxrGrid), 2, 1), "0");
    EXPECT_EQ(out.view, Outcome::View::Show);
}

TEST(RxrPaired, StopsWithoutAReport) {
    // Size "1" stops with no message, and the grid is not written back either.
    const Outcome silent = Page(kReagents, "1").run();
    EXPECT_TRUE(silent.messages.empty());
    EXPECT_EQ(silent.view, Outcome::View::Clear);
    EXPECT_TRUE(silent.grids.empty());
    // A negative count and a count of 1e16 each stop with one message naming row 1, column 2. The
    // cursor goes to the grid, and refused_count_cell finds that same cell.
    for (const auto& [count, message] :
         {std::pair{"-3", "第1行第2列频数不能为负数"}, std::pair{"1e16", "第1行第2列数值过大"}}) {
        const Outcome out = Page({{"4", count, "1"}, {"2", "5", "2"}, {"3", "1", "6"}}).run();
        EXPECT_EQ(out.messages, std::vector<std::string>{message});
        EXPECT_TRUE(out.cleared_first);
        EXPECT_EQ(out.view, Outcome::View::Clear);
        EXPECT_EQ(out.focus, kRxrGrid);
        EXPECT_EQ(refused_count_cell(out.grids.at(kRxrGrid), true), std::pair(1, 2));
    }
}

}  // namespace
}  // namespace velmora
