// The tests of ranked data beyond their examples: which group's rank sum is
// T, counts that are not whole, tables past 2·10^6 observations, and the
// tables that leave the statistic undefined. Numbers are those of
// tests/reference/rank-variance-descriptives.jsonl unless said.
#include <gtest/gtest.h>

#include "analyses/rank/actions.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

PageState two_groups(const std::vector<Column>& columns) {
    PageState page(4, {"组1", "组2"}, columns);
    page.texts = {{"zhjyRadioButton1", "1"}, {"zhjyRadioButton2", "0"}};
    return page;
}

PageState many_groups(const std::vector<Column>& columns) {
    PageState page(4, {"组1", "组2", "组3"}, columns);
    page.texts = {{"zhjyRadioButton1", "0"}, {"zhjyRadioButton2", "1"}};
    return page;
}

TEST(RankedTwoGroups, EqualSizesTestTheFirstGroup) {
    struct Case { std::vector<Column> columns; Lines rows; };
    const std::vector<Case> cases = {
        {{{"5", "10", "15", "20"}, {"20", "15", "10", "5"}}, {"T\t3150.0000", "n1\t50", "n2\t50", "\t近似Z检验", "z\t4.4497"}},
        {{{"20", "15", "10", "5"}, {"5", "10", "15", "20"}}, {"T\t1900.0000", "n1\t50", "n2\t50", "\t近似Z检验", "z\t-4.4497"}},
    };
    for (const auto& c : cases) {
        const Lines lines = table_lines(rank_sum_test(two_groups(c.columns).input()));
        EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 6), c.rows);
        EXPECT_EQ(lines[6], "P(双侧)\t0.0000");
    }
}

// Past N ≈ 2·10^6, N³ no longer fits 64 bits.
TEST(RankedData, MillionsOfObservations) {
    const Column first{"4e+05", "6e+05", "5e+05", "1e+05"}, second{"3e+05", "5e+05", "450000", "250000"};
    EXPECT_EQ(table_lines(rank_sum_test(two_groups({first, second}).input())),
              (Lines{"\t等级资料秩和检验", "T\t2485000750000.0000", "n1\t1500000", "n2\t1600000", "\t近似Z检验",
                     "z\t212.5928", "P(双侧)\t0.0000", "α=0.05\tP<0.05", "α=0.01\tP<0.01", "\t样本量大，正态近似已足够，未计算精确P", "\t效应量", "\t估计值\t95%置信区间", 
                     "r\t0.1207\t"}));
    const Lines lines = table_lines(rank_sum_test(many_groups({first, second, {"350000", "550000", "4e+05", "3e+05"}}).input()));
    EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 6),
              (Lines{"秩和\t3460000800000\t3707500750000\t3877500800000", "H\t51462.4301", "\t近似卡方检验",
                     "卡方值\t51462.4301"}));
}

// Counts are taken as they stand, in the sizes as in the rank sums: grades of
// 2 and 2.5 observations have midranks 1.5 and 3.75; R2 = 6.375 with n2 = 2
// against n1 = 2.5, N = 4.5 and a tie sum of 19.125 give z = 0.65479 (worked
// by hand in exact fractions).
TEST(RankedTwoGroups, CountsThatAreNotWholeEnterAsTheyStand) {
    EXPECT_EQ(table_lines(rank_sum_test(two_groups({{"1.5", "1"}, {"0.5", "1.5"}}).input())),
              (Lines{"\t等级资料秩和检验", "T\t6.3750", "n1\t2", "n2\t2.5", "\t近似Z检验", "z\t0.6548",
                     "P(双侧)\t0.5126", "α=0.05\tP>0.05", "α=0.01\tP>0.01", "精确P(双侧)\t-（频数不是整数）", "\t效应量", "\t估计值\t95%置信区间", "r\t0.3087\t"}));
}

TEST(RankedData, OneGradeOrAnEmptyGroupLeavesTheStatisticUndefined) {
    struct Case { std::vector<Column> columns; const char* z; const char* h; };
    const std::vector<Case> cases = {
        {{{"0", "5", "0"}, {"0", "3", "0"}}, "z\t-（全部观察值在同一等级）", "H\t-（全部观察值在同一等级）"},
        {{{"0", "0"}, {"3", "4"}}, "z\t-（有一组例数为0）", "H\t-（有一组例数为0）"},
    };
    for (const auto& c : cases) {
        const Outcome two = rank_sum_test(two_groups(c.columns).input());
        EXPECT_TRUE(prints_no_bad_number(two.document));
        EXPECT_EQ(table_lines(two)[5], c.z);
        EXPECT_EQ(table_lines(two)[6], "P(双侧)\t-");
        const Outcome many = rank_sum_test(many_groups(c.columns).input());
        EXPECT_TRUE(prints_no_bad_number(many.document));
        const Lines lines = table_lines(many);
        EXPECT_EQ(lines[3], c.h);
        EXPECT_EQ(Lines(lines.begin() + 7, lines.end()), (Lines{"P\t-", "α=0.05\t-", "α=0.01\t-"}));
    }
}

TEST(RankedData, TheSecondRadioButtonChoosesKruskalWallisForTwoGroupsToo) {
    PageState page = two_groups({{"65", "18", "30", "13"}, {"42", "6", "23", "11"}});
    page.texts["zhjyRadioButton2"] = "1";
    EXPECT_EQ(table_lines(rank_sum_test(page.input())),
              (Lines{"\t频数表或等级资料Kruskal-Wallis H 检验", "\t组1\t组2", "秩和\t12955.5\t8780.5", "H\t0.2944",
                     "\t近似卡方检验", "卡方值\t0.2944", "自由度\t1", "P\t0.5874", "α=0.05\tP>0.05", "α=0.01\tP>0.01"}));
}

}  // namespace
}  // namespace velmora::test
