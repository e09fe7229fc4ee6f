// Fleiss' Kappa. Expected values: R 4.2 (irr::kappam.fleiss with its
// standard error under the null hypothesis) in
// tests/reference/correlation-regression-agreement.jsonl.
#include <gtest/gtest.h>

#include "fixtures.h"

namespace velmora::test {
namespace {

// Sub-analysis 1 with the kind chosen by caption, so the tests below only pass the columns.
AgreementPage fleiss(const std::vector<Column>& columns) {
    AgreementPage page(1, columns);
    page.kind("Fleiss Kappa");
    return page;
}

// The nine lines of the Fleiss table. Each section title starts with a tab; each value row is its
// label, a tab and the value.
Lines fleiss_lines(const std::string& kappa, const std::string& se, const std::string& ci,
                   const std::string& z, const std::string& p, const std::string& at05,
                   const std::string& at01) {
    return {"\tFleiss Kappa系数", "Fleiss Kappa值\t" + kappa, "标准误\t" + se, "95% CI\t" + ci,
            "\t近似Z检验",       "z\t" + z, "P(双侧)\t" + p, "α=0.05\t" + at05, "α=0.01\t" + at01};
}

TEST(FleissKappa, SevenRatersExample) {
    const Outcome out = fleiss(named_columns(kappa_example("Fleiss Kappa"))).run();
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.cleared_first);
    EXPECT_EQ(table_lines(out),
              fleiss_lines("0.3349", "0.0301", "0.2759~0.3939", "11.1238", "0.0000", "P<0.05", "P<0.01"));
}

TEST(FleissKappa, CategoriesAreTextsCompared) {
    const Column first{"评1", "B", "B", "C", "B", "B", "B", "B", "B", "C", "B", "B", "C", "B", "B", "C",
                       "B", "A", "C", "B", "B", "A", "B", "B", "C", "C", "B", "B", "B", "B", "A"};
    const Column second{"评2", "B", "A", "B", "B", "A", "C", "B", "C", "C", "B", "C", "A", "A", "B", "B",
                        "B", "C", "C", "A", "C", "A", "C", "C", "C", "C", "B", "B", "B", "C", "B"};
    const Lines letters =
        fleiss_lines("0.1003", "0.1375", "-0.1693~0.3698", "0.7292", "0.4659", "P>0.05", "P>0.01");
    EXPECT_EQ(table_lines(fleiss({first, second}).run()), letters);

    // Surrounding blanks are not part of a category.
    Column padded = second;
    // Row 0 holds the name, so padding starts at row 1 and pads every third rating. Equal lines
    // show that categories are compared after trimming.
    for (std::size_t r = 1; r < padded.size(); r += 3) padded[r] = "  " + padded[r] + " ";
    EXPECT_EQ(table_lines(fleiss({first, padded}).run()), letters);
}

// Three raters rate twelve subjects and agree less often than chance, so the coefficient and z
// come out negative and P is 0.0636.
TEST(FleissKappa, AgreementBelowChance) {
    const Outcome out = fleiss({{"评1", "3", "2", "1", "2", "2", "1", "3", "3", "3", "2", "1", "1"},
                                {"评2", "2", "1", "3", "3", "2", "2", "3", "2", "2", "3", "3", "3"},
                                {"评3", "1", "3", "1", "1", "1", "3", "3", "3", "2", "1", "2", "2"}})
                            .run();
    EXPECT_EQ(table_lines(out),
              fleiss_lines("-0.2196", "0.1184", "-0.4517~0.0125", "-1.8548", "0.0636", "P>0.05", "P>0.01"));
}

// A single category leaves nothing to compute: the page is cleared first, one message is posted
// and nothing is shown.
TEST(FleissKappa, OneCategoryEverywhereIsRefused) {
    const Outcome out = fleiss({{"a", "是", "是", "是"}, {"b", "是", "是", "是"}}).run();
    EXPECT_EQ(out.messages, Lines{"不能计算Fleiss Kappa"});
    EXPECT_TRUE(out.cleared_first);
    EXPECT_EQ(out.view, Outcome::View::Clear);
}

// Each case keeps the report and posts no message. Every value cell carries the reason, and both
// conclusions print "-".
TEST(FleissKappa, UndefinedCasesKeepTheReport) {
    const struct {
        const char* what;
        std::vector<Column> columns;
        std::string cell;
    } cases[] = {
        {"a missing rating", {{"a", "1", "2", "1"}, {"b", "1", "", "2"}}, "-（各列数据个数不等）"},
        {"one rater", {{"a", "1", "2", "1"}}, "-（评价者少于2个）"},
    };
    for (const auto& c : cases) {
        const Outcome out = fleiss(c.columns).run();
        EXPECT_TRUE(out.messages.empty()) << c.what;
        EXPECT_EQ(table_lines(out), fleiss_lines(c.cell, c.cell, c.cell, c.cell, c.cell, "-", "-")) << c.what;
    }
}

TEST(FleissKappa, NothingToReadEndsSilently) {
    // Each column holds one cell and the second is blank. The run ends on the cleared view without
    // a message, unlike the refusal above.
    const Outcome out = fleiss({{"a", "x"}, {"b", ""}}).run();
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.view, Outcome::View::Clear);
}

}  // namespace
}  // namespace velmora::test
