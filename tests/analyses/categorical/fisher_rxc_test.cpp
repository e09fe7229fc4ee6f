// The Fisher–Freeman–Halton test of the R×C page: the reference values of
// tests/reference/exact-tests.jsonl (R's fisher.test) from the routine (to
// 1e-10 relative) and as the report prints them; when the block appears;
// small tables worked by hand; a zero margin; counts that are not whole;
// the Monte Carlo path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "analyses/categorical/contingency.h"
#include "analyses/categorical/fisher_rxc.h"
#include "data/grid_text.h"
#include "report/html.h"
#include "tests/cli/json_lite.h"

namespace velmora {
namespace {

using categorical::fisher_rxc;
using categorical::RxcLimits;
using Counts = std::vector<std::vector<long double>>;

struct Page {
    GridModel grid;
    ActionInput input;

    Page(const Counts& counts, std::map<std::string, std::string> texts = {}) : grid(3, 3) {
        std::string text;
        for (const auto& row : counts) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                char cell[32];
                std::snprintf(cell, sizeof cell, "%.15Lg", row[c]);
                text += (c ? "\t" : "") + std::string(cell);
            }
            text += "\r\n";
        }
        pasteWholeTable(grid, text, false);
        input.texts = {{"hclRadioButton1", "1"}, {"hclEdit1", std::to_string(grid.rowCount() - 1)},
                       {"hclEdit2", std::to_string(grid.columnCount() - 1)}};
        for (auto& [name, t] : texts) input.texts[name] = t;
        input.grids[kRxcGrid] = &grid;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> lines;
        const std::string text = report::report_text(rxc_chi_square(input).document);
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            lines.push_back(text.substr(at, end - at));
            at = end == std::string::npos ? text.size() : end + 2;
        }
        return lines;
    }
    // The block's lines: its title and the two lines after it.
    std::vector<std::string> block() const {
        const auto all = lines();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == "\tFisher精确概率") return {all.begin() + static_cast<std::ptrdiff_t>(i), all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), i + 3))};
        return {};
    }
};

std::string printed(double p) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", std::round(p * 1e4) / 1e4);
    return text;
}

TEST(FisherRxc, ReferenceValues) {
    std::ifstream in(VELMORA_SOURCE_DIR "/tests/reference/exact-tests.jsonl");
    int cases = 0;
    for (std::string line; std::getline(in, line);) {
        const json::Value v = json::parse(line);
        if (v.find("kind")->string() != "fisher_rxc_exact") continue;
        Counts counts;
        for (const auto& row : v.find("input")->find("table")->array()) {
            counts.emplace_back();
            for (const auto& cell : row.array()) counts.back().push_back(cell.number());
        }
        const double expected = v.find("expect")->find("p")->number();
        const PermutationP p = fisher_rxc(counts);
        ASSERT_EQ(p.method, PermutationMethod::Exact);
        EXPECT_NEAR(static_cast<double>(p.p), expected, 1e-10 * expected) << line;
        const auto block = Page(counts, {{"hclCheckBox3", "1"}}).block();
        ASSERT_EQ(block.size(), 3U) << line;
        EXPECT_EQ(block[1], "精确P(双侧)\t" + printed(expected));
        ++cases;
    }
    EXPECT_EQ(cases, 12);
}

// 2×2: the two-sided Fisher P of the 2×2 page (7 2 / 2 6: 0.0567). 2×2 of
// 2 0 / 0 2: the tables 2 0/0 2, 1 1/1 1, 0 2/2 0 have 1/6, 4/6, 1/6, so
// 1/3. One subject in each column of the second row and one in the first:
// all three tables equally probable, so 1. A zero row takes no part.
TEST(FisherRxc, SmallTablesWorkedByHand) {
    EXPECT_EQ(printed(static_cast<double>(fisher_rxc({{7, 2}, {2, 6}}).p)), "0.0567");
    EXPECT_NEAR(fisher_rxc({{2, 0}, {0, 2}}).p, 1.0L / 3, 1e-15L);
    EXPECT_NEAR(fisher_rxc({{1, 0, 0}, {0, 1, 1}}).p, 1.0L, 1e-15L);
    EXPECT_NEAR(fisher_rxc({{2, 0}, {0, 0}, {0, 2}}).p, 1.0L / 3, 1e-15L);
    EXPECT_EQ(fisher_rxc({{1.5, 2}, {3, 4}}).method, PermutationMethod::Undefined);
}

// Offered whenever the note doubts the chi-square, in every layout, and
// otherwise only when asked for.
TEST(FisherRxc, WhenTheBlockAppears) {
    const Counts textbook{{51, 49}, {35, 45}, {59, 15}};
    EXPECT_TRUE(Page(textbook).block().empty());
    EXPECT_EQ(Page(textbook, {{"hclCheckBox3", "1"}}).block().size(), 3U);

    const Counts small{{3, 2, 1}, {1, 4, 2}, {2, 2, 2}, {3, 1, 2}};
    const auto block = Page(small).block();
    EXPECT_EQ(block, (std::vector<std::string>{"\tFisher精确概率", "精确P(双侧)\t0.7875",
                                                "\tFisher-Freeman-Halton精确检验：同边际合计下概率不大于观察表的全部表格的概率之和"}));
    // The block follows the overall test's last row.
    const auto all = Page(small).lines();
    const auto title = std::find(all.begin(), all.end(), "\tFisher精确概率");
    ASSERT_NE(title, all.end());
    EXPECT_TRUE((title - 1)->starts_with("线性关联P\t"));

    // Layout 2: sample sizes 8, 9, 7 with 2, 6, 1 events.
    const auto events = Page({{8, 2}, {9, 6}, {7, 1}}, {{"hclRadioButton1", "0"}, {"hclRadioButton2", "1"}}).block();
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[1], "精确P(双侧)\t" + printed(static_cast<double>(fisher_rxc({{2, 6}, {6, 3}, {1, 6}}).p)));
    // Layout 3: 10 % of 10, 50 % of 12, 25 % of 8.
    const auto rates = Page({{10, 10}, {12, 50}, {8, 25}}, {{"hclRadioButton1", "0"}, {"hclRadioButton3", "1"}}).block();
    ASSERT_EQ(rates.size(), 3U);
    EXPECT_EQ(rates[1], "精确P(双侧)\t" + printed(static_cast<double>(fisher_rxc({{1, 9}, {6, 6}, {2, 6}}).p)));
}

TEST(FisherRxc, ZeroMarginStopsWithTheWrittenMessage) {
    Page page({{0, 0, 0}, {1, 2, 3}, {2, 0, 1}}, {{"hclCheckBox3", "1"}});
    const Outcome out = rxc_chi_square(page.input);
    ASSERT_EQ(out.messages, (std::vector<std::string>{"被除数为0"}));
    EXPECT_NE(out.view, Outcome::View::Show);
}

TEST(FisherRxc, CountsThatAreNotWholeHaveNoExactP) {
    const auto block = Page({{1.5, 2}, {3, 4}}, {{"hclCheckBox3", "1"}}).block();
    ASSERT_GE(block.size(), 2U);
    EXPECT_EQ(block[1], "精确P(双侧)\t-（频数不是整数）");
}

// Both ways of drawing: a small table shuffles its subjects, one of large
// counts draws cell by cell.
TEST(FisherRxc, MonteCarloIsReproducibleWithItsInterval) {
    const std::vector<Counts> tables{{{3, 2, 1, 4}, {1, 4, 2, 0}, {2, 2, 2, 5}, {3, 1, 2, 1}},
                                     {{120, 95, 80}, {100, 130, 70}}};
    for (const Counts& table : tables) {
        const PermutationP exact = fisher_rxc(table);
        ASSERT_EQ(exact.method, PermutationMethod::Exact);
        const PermutationP drawn = fisher_rxc(table, RxcLimits{0, 2e9});
        ASSERT_EQ(drawn.method, PermutationMethod::MonteCarlo);
        EXPECT_EQ(drawn.draws, 1'000'000);
        EXPECT_EQ(drawn.p, fisher_rxc(table, RxcLimits{0, 2e9}).p);
        EXPECT_LE(drawn.low, exact.p);
        EXPECT_GE(drawn.high, exact.p);
        EXPECT_LT(drawn.high - drawn.low, 6 * std::sqrt(exact.p * (1 - exact.p) / 1e6));
        EXPECT_EQ(fisher_rxc(table, RxcLimits{0, 0}).method, PermutationMethod::TooLarge);
    }
}

}  // namespace
}  // namespace velmora
