// The batch window's calculations: where each table's results land, when a
// run stops, and the tables that are computed only in part. Values of the
// four-fold and paired examples are those of their pages (Parts of the
// worked examples, checked there against reference values).
#include <gtest/gtest.h>

#include "analyses/categorical/batch.h"
#include "data/grid_text.h"

namespace velmora {
namespace {

// The input grid with `text` pasted at its first count, as the window
// opens with the cursor there.
struct Window {
    GridModel input = batch_input_grid();
    ActionInput action_input;

    explicit Window(const std::string& text) {
        pasteBlock(input, 1, 2, text);
        action_input.grids[kBatchInputGrid] = &input;
    }
    Outcome run(Outcome (*calculation)(const ActionInput&)) const { return calculation(action_input); }
};

std::string cell(const Outcome& out, int row, int col) {
    return std::string(out.grids.at(kBatchResultGrid).cell(row, col));
}

std::vector<std::string> results(const Outcome& out, int k) {
    std::vector<std::string> cells;
    for (int col = 5; col <= 8; ++col) cells.push_back(cell(out, 3 * k, col));
    return cells;
}

// Tables as the clipboard holds them: two lines each.
std::string tables(const std::vector<std::array<int, 4>>& counts) {
    std::string text;
    for (const auto& t : counts)
        text += std::to_string(t[0]) + "\t" + std::to_string(t[1]) + "\r\n" + std::to_string(t[2]) + "\t" +
                std::to_string(t[3]) + "\r\n";
    return text;
}

TEST(Batch, InputGridOpensNumberedAndResultGridTitled) {
    const GridModel input = batch_input_grid();
    EXPECT_EQ(input.rowCount(), 201);
    EXPECT_EQ(input.columnCount(), 4);
    EXPECT_EQ(input.cell(0, 0), "组数");
    EXPECT_EQ(input.cell(0, 3), "变量2");
    EXPECT_EQ(input.cell(199, 0), "100");
    EXPECT_EQ(input.cell(199, 1), "1");
    EXPECT_EQ(input.cell(200, 1), "2");
    EXPECT_EQ(input.cell(200, 0), "");
    const GridModel result = batch_result_grid();
    EXPECT_EQ(result.rowCount(), 301);
    EXPECT_EQ(result.columnCount(), 9);
    EXPECT_EQ(result.cell(0, 4), "合计");
}

TEST(Batch, FourFoldTablesWithTheirTotalsAndResults) {
    const Outcome out = Window(tables({{25, 3, 24, 6}, {10, 10, 10, 9}, {8, 2, 0, 1}, {500, 300, 300, 500}}))
                            .run(batch_fourfold);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.view, Outcome::View::Keep);
    const GridModel& grid = out.grids.at(kBatchResultGrid);
    for (int col = 5; col <= 8; ++col)
        EXPECT_EQ(grid.cell(0, col), (std::array{"卡方值", "P值", "P值范围", "Fisher"})[col - 5]);
    // table 1 in rows 1..3
    EXPECT_EQ(cell(out, 1, 0), "1");
    EXPECT_EQ(cell(out, 1, 4), "28");
    EXPECT_EQ(cell(out, 2, 1), "2");
    EXPECT_EQ(cell(out, 2, 4), "30");
    EXPECT_EQ(cell(out, 3, 1), "合计");
    EXPECT_EQ(cell(out, 3, 2), "49");
    EXPECT_EQ(cell(out, 3, 4), "58");
    // 1 ≤ Tmin < 5 with n ≥ 40: the corrected chi-square
    EXPECT_EQ(results(out, 1), (std::vector<std::string>{"0.3759(校正)", "0.5398", "p>0.05", "0.4731"}));
    // n = 39: no chi-square, still Fisher's P
    EXPECT_EQ(cell(out, 6, 5), "n<40");
    EXPECT_EQ(cell(out, 6, 6), "");
    EXPECT_EQ(cell(out, 6, 7), "");
    EXPECT_FALSE(cell(out, 6, 8).empty());
    // n < 40 and Tmin < 1: T<1 replaces n<40
    EXPECT_EQ(cell(out, 9, 5), "T<1");
    // table 4 writes into row 12; n = 1600 has no Fisher P
    EXPECT_EQ(cell(out, 10, 0), "4");
    EXPECT_EQ(cell(out, 12, 5).find("(校正)"), std::string::npos);
    EXPECT_EQ(cell(out, 12, 7), "p<0.01");
    EXPECT_EQ(cell(out, 12, 8), "");
    EXPECT_EQ(cell(out, 13, 0), "");
}

TEST(Batch, PairedChiSquareAndKappa) {
    const Outcome out = Window(tables({{48, 24, 20, 106}, {5, 10, 29, 5}, {7, 0, 0, 9}, {9, 0, 0, 0}})).run(batch_paired_fourfold);
    EXPECT_EQ(cell(out, 0, 8), "Kappa");
    EXPECT_EQ(results(out, 1), (std::vector<std::string>{"0.3636", "0.5465", "p>0.05", "0.5141"}));
    // b + c = 39: corrected
    EXPECT_NE(cell(out, 6, 5).find("(校正)"), std::string::npos);
    // no discordant pair: no chi-square, Kappa 1
    EXPECT_EQ(results(out, 3), (std::vector<std::string>{"-（b+c=0）", "", "", "1"}));
    // one cell holds everyone: chance agreement is certain
    EXPECT_EQ(cell(out, 12, 8), "-（期望一致率为1）");
}

TEST(Batch, FisherAloneUpTo1014Subjects) {
    const Outcome out = Window(tables({{7, 2, 2, 6}, {300, 200, 200, 314}, {300, 200, 200, 315}})).run(batch_fisher);
    EXPECT_EQ(cell(out, 0, 5), "双侧P值");
    EXPECT_EQ(cell(out, 0, 8), "单侧P值范围");
    EXPECT_EQ(results(out, 1), (std::vector<std::string>{"0.0567", "p>0.05", "0.0445", "0.01<p<0.05"}));
    EXPECT_FALSE(cell(out, 6, 5).empty());
    EXPECT_EQ(results(out, 3), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(cell(out, 9, 4), "1015");
}

TEST(Batch, ProcessingEndsAtTheFirstGap) {
    std::string text;
    for (int row = 1; row <= 150; ++row) text += "10\t12\r\n";
    EXPECT_EQ(cell(Window(text).run(batch_fourfold), 225, 1), "合计");
    EXPECT_EQ(cell(Window(text).run(batch_fourfold), 226, 0), "");
    // An empty first count in row 9 leaves table 5 out, and all after it.
    Window gap(tables({{25, 3, 24, 6}, {25, 3, 24, 6}, {25, 3, 24, 6}, {25, 3, 24, 6}, {25, 3, 24, 6}}));
    gap.input.setCell(9, 2, " ");
    const Outcome out = gap.run(batch_fourfold);
    EXPECT_EQ(cell(out, 12, 5), "0.3759(校正)");
    EXPECT_EQ(cell(out, 13, 0), "");
    // A table with only its first row stops there too.
    EXPECT_EQ(cell(Window("25\t3\r\n24\t6\r\n5\t5\r\n").run(batch_fourfold), 4, 0), "");
}

TEST(Batch, EmptySecondCountIsZeroAndWrittenBack) {
    const Outcome out = Window("25\r\n24\t6\r\n").run(batch_fourfold);
    EXPECT_EQ(out.grids.at(kBatchInputGrid).cell(1, 3), "0");
    EXPECT_EQ(cell(out, 1, 3), "0");
    EXPECT_EQ(cell(out, 1, 4), "25");
}

TEST(Batch, TableThatIsNoNumberIsNotedAndTheRunGoesOn) {
    const Outcome out = Window("25\tx\r\n24\t6\r\n25\t3\r\n24\t6\r\n").run(batch_fourfold);
    EXPECT_EQ(cell(out, 1, 3), "x");
    EXPECT_EQ(cell(out, 3, 5), "-（非数值）");
    EXPECT_EQ(cell(out, 3, 4), "");
    EXPECT_EQ(cell(out, 6, 5), "0.3759(校正)");
}

TEST(Batch, StopsWithAMessageBeforeComputing) {
    // A refused count is named as the grid shows it, and the cursor goes there.
    struct Case {
        std::string text;
        std::string message;
        std::optional<std::pair<int, int>> cell;
    };
    for (const Case& c : {Case{"", "请从第一个单元格开始输入数据。", {}},
                          Case{"25\t3\r\n24\t6\r\n5\t-1\r\n2\t2\r\n", "第2组第1行变量2频数不能为负数", {{3, 3}}},
                          Case{"25\t3\r\n24\t2e15\r\n", "第1组第2行变量2数值过大", {{2, 3}}},
                          Case{"25\t3\r\n24\t6\r\n5\t1\r\n-2\t2\r\n", "第2组第2行变量1频数不能为负数", {{4, 2}}}}) {
        const Window window(c.text);
        EXPECT_EQ(batch_refused_cell(window.input), c.cell) << c.message;
        for (const auto calculation : {batch_fourfold, batch_paired_fourfold, batch_fisher}) {
            const Outcome out = window.run(calculation);
            EXPECT_EQ(out.messages, std::vector<std::string>{c.message});
            // The result grid was emptied and retitled before the stop.
            EXPECT_EQ(cell(out, 3, 5), "");
            EXPECT_FALSE(cell(out, 0, 5).empty());
        }
    }
}

}  // namespace
}  // namespace velmora
