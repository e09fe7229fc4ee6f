// The raw-data rank tests beyond their examples: ties at the boundary of the
// two samples, equal sizes, missing cells, the tenth-decimal ties of the
// signed-rank tests, and the data that leave z undefined. Numbers are those
// of tests/reference/rank-variance-descriptives.jsonl.
// The exact P values were counted apart from the program, by exact integer
// enumeration of the permutation distributions.
#include <gtest/gtest.h>

#include "analyses/rank/actions.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

// Drops the first from lines; when the report is shorter the result is empty, so the comparison
// fails instead of reading past the end.
Lines tail_lines(const Outcome& out, std::size_t from) {
    const Lines lines = table_lines(out);
    return from < lines.size() ? Lines(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()) : Lines{};
}

TEST(RankSumTwoSamples, TiesAcrossTheBoundaryTakeOneMidrank) {
    // 5 closes the first sample and opens the second: five 5s share rank 7.
    const PageState page(3, {"甲组", "乙组"},
                       {{"1", "2", "2", "3", "5", "5", "5"}, {"5", "5", "6", "7", "7", "9", "12", "12", "15"}});
    // Nine lines precede the group header: title, header, six descriptive rows and the test title.
    // With sizes 7 and 9 the first sample ranks 1, 2.5, 2.5, 4 and three 7s, summing 31; U = 31 −
    // 7·8/2 = 3, smaller than 7·9 − 3 = 60.
    EXPECT_EQ(tail_lines(rank_sum_test(page.input()), 9),
              (Lines{"\t甲组\t乙组", "秩和\t31\t105", "Wilcoxon T\t31", "Mann-whitney U\t3", "\t近似Z检验",
                     "z\t-3.0691", "P(双侧)\t0.0021", "α=0.05\tP<0.05", "α=0.01\tP<0.01", "精确P(双侧)\t0.0014", "\t精确P按秩和的条件置换分布递推计算（相同值取平均秩）", "\t效应量", "\t估计值\t95%置信区间", "r\t0.7673\t"}));
}

TEST(RankSumTwoSamples, EqualSizesTestTheSmallerSumWithZAtMostZero) {
    const PageState page(3, {"甲组", "乙组"}, {{"8.1", "9.4", "7.7", "10.2", "6.9"}, {"5.5", "6.1", "7.0", "4.8", "6.6"}});
    // Starting at 10 also skips the group header. Pooled, the second group holds ranks 1 to 4 and
    // 6, so its sum 16 becomes T, and U = 16 − 15 = 1.
    EXPECT_EQ(tail_lines(rank_sum_test(page.input()), 10),
              (Lines{"秩和\t39\t16", "Wilcoxon T\t16", "Mann-whitney U\t1", "\t近似Z检验", "z\t-2.4023",
                     "P(双侧)\t0.0163", "α=0.05\tP<0.05", "α=0.01\tP>0.01", "精确P(双侧)\t0.0159", "\t精确P按秩和的条件置换分布递推计算（相同值取平均秩）", "\t效应量", "\t估计值\t95%置信区间", "r\t0.7597\t"}));
}

TEST(RankSumTwoSamples, MissingCellsAreLeftOutOfTheirColumn) {
    // Five cells of the first column and eight of the second are numbers; "2.50" and "2.5", "3.1"
    // and "3.10", "4.0" and "4" tie as values.
    const PageState page(3, {"甲组", "乙组"},
                       {{"2.50", "*", "3.1", "", "4.0", "abc", "2.7", "3.3"},
                        {"2.5", "3.10", "4", "*", "1.9", "2.2", "5.6", "", "3.3", "2.75"}});
    const Outcome out = rank_sum_test(page.input());
    EXPECT_EQ(table_lines(out)[2], "样本量\t5\t8");
    // The first sample's midranks 3.5, 7.5, 11.5, 5 and 9.5 sum to 37, giving U = 37 − 15 = 22, so
    // the smaller 40 − 22 = 18 is printed.
    EXPECT_EQ(tail_lines(out, 10), (Lines{"秩和\t37\t54", "Wilcoxon T\t37", "Mann-whitney U\t18", "\t近似Z检验",
                                          "z\t0.2944", "P(双侧)\t0.7685", "α=0.05\tP>0.05", "α=0.01\tP>0.01", "精确P(双侧)\t0.8089", "\t精确P按秩和的条件置换分布递推计算（相同值取平均秩）", "\t效应量", "\t估计值\t95%置信区间", "r\t0.0817\t"}));
}

TEST(RankSumTwoSamples, AllValuesTiedLeaveZUndefined) {
    // All five values take midrank 3, so the sums are 9 and 6, and T is the sum of the smaller
    // sample.
    const PageState page(3, {"甲组", "乙组"}, {{"4", "4", "4"}, {"4", "4"}});
    const Outcome out = rank_sum_test(page.input());
    // Tied data still give a report with dash texts rather than a message.
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_TRUE(prints_no_bad_number(out.document));
    EXPECT_EQ(tail_lines(out, 10), (Lines{"秩和\t9\t6", "Wilcoxon T\t6", "Mann-whitney U\t3", "\t近似Z检验",
                                          "z\t-（全部数值相同）", "P(双侧)\t-", "α=0.05\t-", "α=0.01\t-", "精确P(双侧)\t1.0000", "\t精确P按秩和的条件置换分布递推计算（相同值取平均秩）", "\t效应量", "\t估计值\t95%置信区间", "r\t-（Z无法计算）\t"}));
}

TEST(SignedRank, MissingCellsDropTheWholePair) {
    const PageState page(1, {"前", "后"},
                       {{"1.2", "*", "3.4", "2.2", "5.0", "abc", "4.1", "3.3", "2.8", "6.0"},
                        {"1.0", "2.0", "", "2.9", "4.1", "3.0", "4.5", "*", "2.1", "5.2"}});
    const Outcome out = rank_sum_test(page.input());
    // The second, third, sixth and eighth rows lack a number on one side, leaving six pairs.
    EXPECT_EQ(table_lines(out)[2], "样本量\t6\t6");
    // The four rows left out are counted under the descriptives.
    EXPECT_EQ(tail_lines(out, 8), (Lines{"\t*有4行数据不完整(空白或非数值)，未参与计算", "\t配对样本秩和检验", "T(+)\t15.5", "T(-)\t5.5", "T\t5.5", "\t近似Z检验",
                                         "z\t1.0512", "P(双侧)\t0.2932", "α=0.05\tP>0.05", "α=0.01\tP>0.01", "精确P(双侧)\t0.3438", "\t精确P按符号秩和的条件置换分布递推计算（差值为0者剔除，相同值取平均秩）", "\t效应量", "\t估计值\t95%置信区间", "r\t0.4292\t"}));
}

TEST(SignedRank, EqualSumsGiveZeroAndPOne) {
    const PageState page(1, {"前", "后"}, {{"3", "4", "6", "8"}, {"2", "5", "4", "10"}});
    // Differences 1, −1, 2 and −2 take midranks 1.5 and 3.5 on each side, so T(+) = T(−) = 5.
    EXPECT_EQ(tail_lines(rank_sum_test(page.input()), 9),
              (Lines{"T(+)\t5", "T(-)\t5", "T\t5", "\t近似Z检验", "z\t0.0000", "P(双侧)\t1.0000", "α=0.05\tP>0.05",
                     "α=0.01\tP>0.01", "精确P(双侧)\t1.0000", "\t精确P按符号秩和的条件置换分布递推计算（差值为0者剔除，相同值取平均秩）", "\t效应量", "\t估计值\t95%置信区间", "r\t0.0000\t"}));
}

// 3.00000000003 − 1 and 5 − 3 differ only in the eleventh decimal, and so do
// 7.00000000001 − 7 and zero: ranked as ties and as a dropped pair.
TEST(SignedRank, DifferencesAreComparedAtTenDecimals) {
    const PageState page(1, {"前", "后"},
                       {{"1.3", "0.5", "2.6", "7.00000000001", "3.00000000003", "5", "9.9", "0.1"},
                        {"1.0", "0.2", "2.3", "7", "1", "3", "10.2", "0.4"}});
    // Five differences of size 0.3 share midrank 3, the two near 2 share 6.5, and the near-zero
    // pair drops: T(+) = 3·3 + 6.5·2 = 22, T(−) = 6.
    EXPECT_EQ(tail_lines(rank_sum_test(page.input()), 9),
              (Lines{"T(+)\t22", "T(-)\t6", "T\t6", "\t近似Z检验", "z\t1.4060", "P(双侧)\t0.1597", "α=0.05\tP>0.05",
                     "α=0.01\tP>0.01", "精确P(双侧)\t0.2500", "\t精确P按符号秩和的条件置换分布递推计算（差值为0者剔除，相同值取平均秩）", "\t效应量", "\t估计值\t95%置信区间", "r\t0.4971\t"}));
}

TEST(SignedRank, OneSampleDropsTheValueEqualToTheTestValue) {
    PageState page(2, {"指标"}, {{"3", "5", "5", "7", "5", "2", "9", "5", "8", "1", "6"}});
    page.check({1});
    // Spaces around the test value are accepted.
    page.texts["zhjyEdit1"] = " 5 ";
    // The four 5s drop, leaving differences −2, 2, −3, 3, 4, −4, 1; the negative midranks 2.5, 4.5
    // and 6.5 give T = 13.5 against 14.5.
    EXPECT_EQ(tail_lines(rank_sum_test(page.input()), 8),
              (Lines{"\t单样本秩和检验", "检验值\t5", "T\t13.5", "\t近似Z检验", "z\t0.0850", "P(双侧)\t0.9323",
                     "α=0.05\tP>0.05", "α=0.01\tP>0.01", "精确P(双侧)\t0.9844", "\t精确P按符号秩和的条件置换分布递推计算（差值为0者剔除，相同值取平均秩）", "\t效应量", "\t估计值\t95%置信区间", "r\t0.0256\t"}));
}

TEST(SignedRank, NoNonzeroDifferenceLeavesZUndefined) {
    PageState page(2, {"指标"}, {{"2.5", "2.5", "2.50000000001"}});
    page.check({1});
    page.texts["zhjyEdit1"] = "2.5";
    // Every difference is zero at ten decimals, so no rank remains and T is 0.
    const Outcome out = rank_sum_test(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_TRUE(prints_no_bad_number(out.document));
    EXPECT_EQ(tail_lines(out, 10), (Lines{"T\t0", "\t近似Z检验", "z\t-（差值全为0）", "P(双侧)\t-", "α=0.05\t-",
                                          "α=0.01\t-", "精确P(双侧)\t-（差值全为0）", "\t效应量", "\t估计值\t95%置信区间", "r\t-（Z无法计算）\t"}));
}

TEST(RankSum, TestDecimalsRoundZBeforeItsP) {
    const PageState page(3, {"甲组", "乙组"},
                       {{"12", "25", "27", "29", "38", "42", "46", "46", "87", "96"},
                        {"5", "8", "12", "12", "12", "17", "21", "24", "29", "30", "34", "36", "40", "48"}});
    struct Case { int test_dec, p_dec; Lines rows; };
    // z is rounded to the test decimals before P is taken from it: 2.2 gives 0.0278, and 2 gives a
    // P that rounds to 0.05, which the α=0.05 row shows as P=0.05.
    for (const Case& c : {Case{1, 4, {"z\t2.2", "P(双侧)\t0.0278"}}, Case{0, 2, {"z\t2", "P(双侧)\t0.05"}}}) {
        // Each case starts from a copy of the page, so one case's decimals never reach the next.
        PageState decimals = page;
        decimals.dec.test_dec = c.test_dec;
        decimals.dec.p_dec = c.p_dec;
        // Fourteen lines precede z: the nine before the group header, that header, the rank sums,
        // T, U and the z-test title.
        const Lines lines = tail_lines(rank_sum_test(decimals.input()), 14);
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2), c.rows);
        if (c.p_dec == 2) {
            // r = 2/√24 at no decimals.
            EXPECT_EQ(Lines(lines.begin() + 2, lines.end()),
                      (Lines{"α=0.05\tP=0.05", "α=0.01\tP>0.01", "精确P(双侧)\t0.03", "\t精确P按秩和的条件置换分布递推计算（相同值取平均秩）", "\t效应量", "\t估计值\t95%置信区间", "r\t0\t"}));
        }
    }
}

}  // namespace
}  // namespace velmora::test
