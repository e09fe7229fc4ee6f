// The table "效应量" after the rank tests: r = |z|/√N with N every value
// of both samples, every pair, or every value of the one sample, and "-"
// with the reason where z is undefined.
#include <gtest/gtest.h>

#include "analyses/rank/actions.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

Lines effect_lines(const Outcome& out) { return lines_from(report_lines(out), "\t效应量", 3); }

TEST(RankEffect, RIsTheAbsoluteZOverTheRootOfTheSampleSize) {
    const struct {
        int sub;
        std::vector<Column> columns;
        const char* r;  // |z| as printed, over √N, worked by hand
    } cases[] = {
        // z = −3.0691 (the tie case of the rank-sum tests), N = 16.
        {3, {{"1", "2", "2", "3", "5", "5", "5"}, {"5", "5", "6", "7", "7", "9", "12", "12", "15"}}, "0.7673"},
        // z = −2.4023, N = 10.
        {3, {{"8.1", "9.4", "7.7", "10.2", "6.9"}, {"5.5", "6.1", "7.0", "4.8", "6.6"}}, "0.7597"},
    };
    for (const auto& c : cases) {
        const Outcome out = rank_sum_test(PageState(c.sub, {"甲组", "乙组"}, c.columns).input());
        EXPECT_EQ(effect_lines(out), (Lines{"\t效应量", "\t估计值\t95%置信区间", std::string("r\t") + c.r + "\t"}));
    }
}

TEST(RankEffect, UndefinedZLeavesRUndefined) {
    const Outcome out = rank_sum_test(PageState(3, {"甲组", "乙组"}, {{"4", "4", "4"}, {"4", "4"}}).input());
    EXPECT_EQ(effect_lines(out), (Lines{"\t效应量", "\t估计值\t95%置信区间", "r\t-（Z无法计算）\t"}));
}

}  // namespace
}  // namespace velmora::test
