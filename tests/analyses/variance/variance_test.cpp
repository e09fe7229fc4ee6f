// The variance tests beyond their examples: degrees of freedom under their
// own columns, the two-sided P of the variance ratio, Bartlett's test on
// designs with Σ1/(n_i − 1) = 1, and missing cells. Numbers are those of
// tests/reference/rank-variance-descriptives.jsonl (R's var.test and
// bartlett.test).
#include <gtest/gtest.h>

#include "analyses/variance/variance.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

// Drops the descriptive block, which is 8 lines: title, header, then sample size, min, max, mean,
// variance and sd. With 8 lines or fewer the result is empty.
Lines after_descriptives(const Outcome& out) {
    const Lines lines = table_lines(out);
    return lines.size() > 8 ? Lines(lines.begin() + 8, lines.end()) : Lines{};
}

// 甲 has 9 cells, but "*", "" and "abc" are not numbers, leaving 6 values and 5 df. 乙 has 7 values
// and 6 df. The df row must still put 5 under 甲 and 6 under 乙.
TEST(VarianceRatio, SmallerVarianceFirstKeepsEachColumnsDegreesOfFreedom) {
    const PageState page(1, {"甲", "乙"},
                       {{"5.1", "*", "4.8", "6.0", "", "5.5", "4.9", "abc", "5.2"},
                        {"5.0", "7.2", "3.9", "6.8", "4.4", "5.9", "3.1"}});
    EXPECT_EQ(after_descriptives(variance_homogeneity(page.input())),
              (Lines{"\tF检验(方差比检验)", "\t甲\t乙", "自由度\t5\t6", "F\t11.8193", "P\t0.0159", "α=0.10\tP<0.10",
                     "α=0.05\tP<0.05"}));
}

// A ratio near 1 between 60 and 4 values: twice the upper tail would be
// 1.1575; twice the smaller tail is var.test's 0.8426.
TEST(VarianceRatio, PIsTwiceTheSmallerTailAndNeverAboveOne) {
    // Sixty values against the 4 of the other column give degrees of freedom 59 and 3.
    const Column sixty{
        "5.664", "5.681", "4.914", "4.295", "5.975", "5.069", "4.695", "5.345", "5.34", "5.203", "4.322",
        "6.123", "4.889", "5.991", "5.015", "6.047", "4.886", "4.35", "5.599", "4.005", "3.237", "4.526",
        "3.934", "5.739", "5.365", "4.018", "5.253", "4.642", "3.837", "5.977", "4.624", "6.418", "5.535",
        "4.641", "5.103", "4.762", "4.558", "5.257", "3.734", "4.304", "4.025", "5.786", "7.353", "4.985",
        "4.364", "6.528", "4.975", "4.215", "5.815", "3.977", "5.648", "4.458", "5.087", "4.998", "5.513",
        "5.558", "5.299", "5.05", "4.905", "2.59"};
    const PageState page(1, {"甲", "乙"}, {sixty, {"4", "5", "6", "5"}});
    EXPECT_EQ(after_descriptives(variance_homogeneity(page.input())),
              (Lines{"\tF检验(方差比检验)", "\t甲\t乙", "自由度\t59\t3", "F\t1.0500", "P\t0.8426", "α=0.10\tP>0.10",
                     "α=0.05\tP>0.05"}));
}

// Σ1/(n_i−1) = 1 in both cases: two groups of 3 give 1/2 + 1/2, and four groups of 5 give 4 × 1/4.
TEST(Bartlett, DesignsWithReciprocalSumOneAreTested) {
    struct Case { std::vector<Column> columns; Lines rows; };
    const std::vector<Case> cases = {
        {{{"1.2", "3.4", "2.2"}, {"5.0", "9.1", "6.6"}}, {"卡方值\t0.5954", "自由度\t1", "P\t0.4403"}},
        {{{"9.7", "9.9", "9.7", "10.7", "9.6"}, {"10.7", "9.7", "10.9", "8.7", "8"},
          {"10.7", "11.1", "11.5", "12.3", "11.6"}, {"14.7", "14.2", "16.6", "9.2", "5.6"}},
         {"卡方值\t22.0599", "自由度\t3", "P\t0.0001"}},
    };
    for (const auto& c : cases) {
        // Four header names serve both cases; the two-column case just leaves G3 and G4 without
        // data. Sub 2 selects Bartlett's test.
        const PageState page(2, {"G1", "G2", "G3", "G4"}, c.columns);
        const Outcome out = variance_homogeneity(page.input());
        EXPECT_TRUE(out.messages.empty());
        const Lines lines = after_descriptives(out);
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 5), c.rows);
    }
}

// G1 loses "*" and keeps 6 values, G2 loses "" and keeps 7, and G3 keeps 5. That is 18 values in 3
// groups, so df is 2 between and 18 − 3 = 15 within.
TEST(Levene, MissingCellsAndUnequalGroups) {
    PageState page(3, {"G1", "G2", "G3"},
                 {{"3", "5", "5", "*", "6", "9", "2"}, {"4", "4", "7", "8", "", "12", "1", "10"}, {"6", "5", "5", "6", "7"}});
    page.check({1, 2, 3});
    // With this `dec` the expected F and P carry five decimals, where the example reports print
    // four.
    page.dec = {5, 5, 3};
    const Outcome out = variance_homogeneity(page.input());
    EXPECT_EQ(table_lines(out)[2], "样本量\t6\t7\t5");
    EXPECT_EQ(after_descriptives(out), (Lines{"\tLevene检验", "\t近似F检验", "F\t3.66559", "自由度\t组间:2,组内:15",
                                              "P\t0.05056", "α=0.10\tP<0.10", "α=0.05\tP>0.05"}));
}

}  // namespace
}  // namespace velmora::test
