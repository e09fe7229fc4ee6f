// The exact P of the rank tests: the reference values of
// tests/reference/exact-tests.jsonl (R's coin), both from the routine (to
// 1e-10 relative) and as the reports print them; small cases counted by
// hand; ties, zero differences and counts that are not whole; the Monte
// Carlo path and the note that takes the place of a P.
#include <algorithm>
#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "analyses/rank/actions.h"
#include "analyses/rank/exact_rank.h"
#include "tests/analyses/common/fixtures.h"
#include "tests/cli/json_lite.h"

namespace velmora::test {
namespace {

using rank::ExactLimits;
using rank::TieGroup;

struct ReferenceCase {
    std::string kind;
    std::vector<double> x, y;
    double p = 0;
};

std::vector<ReferenceCase> reference_cases(std::string_view kind) {
    std::ifstream in(VELMORA_SOURCE_DIR "/tests/reference/exact-tests.jsonl");
    std::vector<ReferenceCase> cases;
    for (std::string line; std::getline(in, line);) {
        const json::Value v = json::parse(line);
        if (v.find("kind")->string() != kind) continue;
        ReferenceCase c{std::string(kind), {}, {}, v.find("expect")->find("p_two_sided")->number()};
        for (const auto& e : v.find("input")->find("x")->array()) c.x.push_back(e.number());
        for (const auto& e : v.find("input")->find("y")->array()) c.y.push_back(e.number());
        cases.push_back(c);
    }
    return cases;
}

Column texts(const std::vector<double>& values) {
    Column column;
    for (const double v : values) {
        char text[32];
        std::snprintf(text, sizeof text, "%.15g", v);
        column.push_back(text);
    }
    return column;
}

// The P as the report prints it at four decimals: rounded half away from zero.
std::string printed(double p) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", std::round(p * 1e4) / 1e4);
    return text;
}

std::string exact_line(const Outcome& out) {
    const Lines lines = lines_from(out, "精确P(双侧)");
    return lines.empty() ? "" : lines.front();
}

// The rows from the written result's last significance row to the effect
// table that follows them.
Lines rows_after_the_written_result(const Outcome& out) {
    Lines lines = lines_from(out, "α=0.01");
    lines.erase(std::find(lines.begin(), lines.end(), "\t效应量"), lines.end());
    return lines;
}

TEST(ExactRankSum, ReferenceValues) {
    const auto cases = reference_cases("rank_sum_exact");
    ASSERT_EQ(cases.size(), 18U);
    for (const ReferenceCase& c : cases) {
        const PermutationP p = rank::rank_sum_exact(c.x, c.y);
        ASSERT_EQ(p.method, PermutationMethod::Exact);
        EXPECT_NEAR(static_cast<double>(p.p), c.p, 1e-10 * c.p);
        const PageState page(3, {"x", "y"}, {texts(c.x), texts(c.y)});
        EXPECT_EQ(exact_line(rank_sum_test(page.input())), "精确P(双侧)\t" + printed(c.p));
    }
}

// Two cases print differences that tie at two decimals (three differences
// of 3, one of them negative; 0.95 and −0.95) which the reference ranked
// apart, the negative one below: with the ties so broken the routine gives
// the reference value; with the ties as printed, the midrank P.
TEST(ExactSignedRank, ReferenceValues) {
    const auto cases = reference_cases("signed_rank_exact");
    ASSERT_EQ(cases.size(), 12U);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ReferenceCase& c = cases[i];
        const bool ranked_apart = i == 1 || i == 2;
        std::vector<double> y = c.y;
        if (ranked_apart)
            for (std::size_t k = 0; k < y.size(); ++k)
                if (c.x[k] < c.y[k]) y[k] -= 1e-9;
        const PermutationP p = rank::signed_rank_exact(c.x, y);
        ASSERT_EQ(p.method, PermutationMethod::Exact);
        EXPECT_NEAR(static_cast<double>(p.p), c.p, 1e-10 * c.p) << "case " << i;
        if (ranked_apart) continue;
        const PageState page(1, {"x", "y"}, {texts(c.x), texts(c.y)});
        EXPECT_EQ(exact_line(rank_sum_test(page.input())), "精确P(双侧)\t" + printed(c.p));
    }
    // Case 1 as printed: differences 5, 3, 6, −3, −1, 3 (one pair equal):
    // midranks 1, 3, 3, 3, 5, 6; T(−) = 4 lies 6.5 from the mean 10.5, and
    // 16 of the 64 sign patterns lie as far (worked by hand).
    EXPECT_EQ(rank::signed_rank_exact(cases[1].x, cases[1].y).p, 0.25L);
}

// Small cases counted by hand. Rank sums of 3 + 3: each of the 20 splits
// 1/20. Signed ranks: each of the 2^n′ sign patterns 1/2^n′.
TEST(ExactRankTests, HandCountedCases) {
    struct Case {
        std::vector<double> x, y;
        long double p;
    };
    const std::vector<Case> rank_sums = {
        {{1, 2, 3}, {4, 5, 6}, 2.0L / 20},  // the two extreme splits
        {{1, 2, 4}, {3, 5, 6}, 4.0L / 20},  // sums 6, 7 and 14, 15
        {{1, 3, 5}, {2, 4, 6}, 14.0L / 20},  // all but the six splits summing 10 or 11
        {{6, 5, 4}, {3, 2, 1}, 2.0L / 20},  // the order within a sample is no matter
        // Pooled 1 1 2 2 3 3, midranks 1.5 1.5 3.5 3.5 5.5 5.5: the sum 6.5
        // is reached 2 ways, as is its mirror 14.5.
        {{1, 1, 2}, {2, 3, 3}, 4.0L / 20},
        {{7, 7, 7}, {7, 7, 7}, 1},  // one value: every split the same
    };
    for (const Case& c : rank_sums) EXPECT_NEAR(rank::rank_sum_exact(c.x, c.y).p, c.p, 1e-15L);

    const std::vector<Case> signed_ranks = {
        {{1, 2, 3}, {0, 0, 0}, 2.0L / 8},      // all positive: the two extremes
        {{0, 1, -2, 3}, {0, 0, 0, 0}, 6.0L / 8},  // the zero dropped; T(+) = 4 is 1 from 3
        // Magnitudes 1, 1, 2 take 1.5, 1.5, 3; T(+) = 4.5: six of eight
        // patterns lie 1.5 or more from 3.
        {{1, -1, 2}, {0, 0, 0}, 6.0L / 8},
        {{2, 4}, {1, 3}, 2.0L / 4},  // ties of equal sign: 1.5 + 1.5 or none
    };
    for (const Case& c : signed_ranks) EXPECT_NEAR(rank::signed_rank_exact(c.x, c.y).p, c.p, 1e-15L);
}

TEST(ExactRankTests, NothingToPermute) {
    EXPECT_EQ(rank::signed_rank_exact(std::vector<double>{2, 3}, std::vector<double>{2, 3}).method,
              PermutationMethod::Undefined);
    EXPECT_EQ(rank::rank_sum_exact(std::vector<TieGroup>{{3, 3}, {2, 2}}).method, PermutationMethod::Undefined);
    EXPECT_EQ(rank::rank_sum_exact(std::vector<TieGroup>{}).method, PermutationMethod::Undefined);
}

// The two-sided rank-sum P by listing every split of the pooled doubled
// midranks into the two samples.
long double listed_rank_sum_p(const std::vector<TieGroup>& groups) {
    std::vector<long long> pool;
    long long before = 0, observed = 0, m = 0;
    for (const TieGroup& g : groups) {
        for (long long i = 0; i < g.size; ++i) pool.push_back(2 * before + g.size + 1);
        observed += g.first * (2 * before + g.size + 1);
        m += g.first;
        before += g.size;
    }
    const long long n = before, mean = m * (n + 1), distance = std::abs(observed - mean);
    long long hits = 0, splits = 0;
    for (unsigned mask = 0; mask < (1U << n); ++mask) {
        if (std::popcount(mask) != m) continue;
        long long sum = 0;
        for (long long i = 0; i < n; ++i)
            if (mask >> i & 1) sum += pool[static_cast<std::size_t>(i)];
        ++splits;
        hits += std::abs(sum - mean) >= distance;
    }
    return static_cast<long double>(hits) / static_cast<long double>(splits);
}

// Both recursions against every split listed: tie patterns drawn at random
// (groups of 1 to 4 equal values, each split between the samples at
// random), pools of up to 14 values, the first sample the smaller or the
// larger, P from the smallest possible to 1.
TEST(ExactRankSum, RecursionsAgreeWithEverySplitListed) {
    std::uint32_t state = 12345;
    const auto next = [&](std::uint32_t below) {
        state = state * 1664525U + 1013904223U;
        return static_cast<long long>((state >> 16) % below);
    };
    std::vector<std::vector<TieGroup>> cases = {
        {{1, 1}, {1, 1}, {1, 1}, {1, 0}, {1, 0}, {1, 0}},  // untied, the extreme split
        {{3, 3}, {4, 0}, {3, 0}},                          // three grades, the extreme split
        {{2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}},  // every pair split: the centre
    };
    while (cases.size() < 60) {
        std::vector<TieGroup> groups;
        const long long pool = 8 + next(7);
        for (long long n = 0; n < pool;) {
            const long long size = 1 + next(4);
            groups.push_back({size, next(static_cast<std::uint32_t>(size) + 1)});
            n += size;
        }
        long long n = 0, m = 0;
        for (const TieGroup& g : groups) n += g.size, m += g.first;
        if (n <= 14 && m > 0 && m < n) cases.push_back(groups);
    }
    for (const std::vector<TieGroup>& groups : cases) {
        const long double listed = listed_rank_sum_p(groups);
        const PermutationP banded = rank::rank_sum_exact(groups, ExactLimits{500'000'000, 0, 0});
        const PermutationP sparse = rank::rank_sum_exact(groups, ExactLimits{0, 3'000'000, 0});
        ASSERT_EQ(banded.method, PermutationMethod::Exact);
        ASSERT_EQ(sparse.method, PermutationMethod::Exact);
        EXPECT_NEAR(banded.p, listed, 1e-12L * listed);
        EXPECT_NEAR(sparse.p, listed, 1e-12L * listed);
    }
}

// Each way of reckoning the rank-sum P gives the same: the banded walk, the
// sparse walk over tie groups and the draws (within their interval), on
// data with many ties.
TEST(ExactRankSum, EveryWayAgrees) {
    std::vector<TieGroup> groups;
    for (long long g = 0; g < 12; ++g) groups.push_back({3 + g % 4, g % 3 == 0 ? 0 : 1 + g % 3});
    const PermutationP dense = rank::rank_sum_exact(groups, ExactLimits{500'000'000, 0, 300});
    const PermutationP sparse = rank::rank_sum_exact(groups, ExactLimits{0, 3'000'000, 300});
    const PermutationP drawn = rank::rank_sum_exact(groups, ExactLimits{0, 0, 300});
    ASSERT_EQ(dense.method, PermutationMethod::Exact);
    ASSERT_EQ(sparse.method, PermutationMethod::Exact);
    ASSERT_EQ(drawn.method, PermutationMethod::MonteCarlo);
    EXPECT_NEAR(sparse.p, dense.p, 1e-12L * dense.p);
    EXPECT_LE(drawn.low, dense.p);
    EXPECT_GE(drawn.high, dense.p);
}

TEST(ExactRankTests, MonteCarloIsReproducibleWithItsInterval) {
    const std::vector<TieGroup> groups = {{5, 1}, {4, 3}, {6, 2}, {3, 3}, {7, 6}, {2, 0}};
    const PermutationP exact = rank::rank_sum_exact(groups);
    const PermutationP first = rank::rank_sum_exact(groups, ExactLimits{0, 0, 300});
    const PermutationP again = rank::rank_sum_exact(groups, ExactLimits{0, 0, 300});
    ASSERT_EQ(first.method, PermutationMethod::MonteCarlo);
    EXPECT_EQ(first.draws, 1'000'000);
    EXPECT_EQ(first.p, again.p);
    EXPECT_LT(first.low, first.p);
    EXPECT_GT(first.high, first.p);
    // A 99 % interval of a million draws is some 2.6·√(p(1 − p)/10^6) wide
    // on each side.
    EXPECT_LT(first.high - first.low, 6 * std::sqrt(exact.p * (1 - exact.p) / 1e6));
    EXPECT_LE(first.low, exact.p);
    EXPECT_GE(first.high, exact.p);

    const std::vector<TieGroup> magnitudes = {{1, 1}, {2, 2}, {1, 0}, {3, 1}, {1, 1}, {2, 2}, {4, 3}};
    const PermutationP signed_exact = rank::signed_rank_exact(magnitudes);
    const PermutationP signed_drawn = rank::signed_rank_exact(magnitudes, ExactLimits{0, 0, 300});
    ASSERT_EQ(signed_drawn.method, PermutationMethod::MonteCarlo);
    EXPECT_EQ(signed_drawn.p, rank::signed_rank_exact(magnitudes, ExactLimits{0, 0, 300}).p);
    EXPECT_LE(signed_drawn.low, signed_exact.p);
    EXPECT_GE(signed_drawn.high, signed_exact.p);
    EXPECT_EQ(rank::signed_rank_exact(magnitudes, ExactLimits{0, 0, 0}).method, PermutationMethod::TooLarge);
}

// The rows follow the written result: the P and the method, each report.
TEST(ExactRankTests, RowsFollowTheWrittenResult) {
    const PageState two(3, {"甲组", "乙组"}, {{"1", "2", "2", "3", "5", "5", "5"}, {"5", "5", "6", "7", "7", "9", "12", "12", "15"}});
    const Lines rank_sum = rows_after_the_written_result(rank_sum_test(two.input()));
    ASSERT_EQ(rank_sum.size(), 3U);
    EXPECT_EQ(rank_sum[1], "精确P(双侧)\t" + printed(static_cast<double>(rank::rank_sum_exact(
                                               std::vector<double>{1, 2, 2, 3, 5, 5, 5},
                                               std::vector<double>{5, 5, 6, 7, 7, 9, 12, 12, 15}).p)));
    EXPECT_EQ(rank_sum[2], "\t精确P按秩和的条件置换分布递推计算（相同值取平均秩）");

    const PageState paired(1, {"前", "后"}, {{"3", "5", "5"}, {"3", "5", "5"}});
    EXPECT_EQ(rows_after_the_written_result(rank_sum_test(paired.input())), (Lines{"α=0.01\t-", "精确P(双侧)\t-（差值全为0）"}));

    PageState one(2, {"x"}, {{"1", "2", "3", "4"}});
    one.texts["zhjyEdit1"] = "0";
    EXPECT_EQ(rows_after_the_written_result(rank_sum_test(one.input())),
              (Lines{"α=0.01\tP>0.01", "精确P(双侧)\t0.1250",
                     "\t精确P按符号秩和的条件置换分布递推计算（差值为0者剔除，相同值取平均秩）"}));
}

TEST(ExactRankTests, RankedDataNeedWholeCounts) {
    PageState page(4, {"组1", "组2"}, {{"3", "1", "0"}, {"0", "1", "3"}});
    page.texts = {{"zhjyRadioButton1", "1"}, {"zhjyRadioButton2", "0"}};
    // Grades of 3, 2 and 3 with midranks 2, 4.5 and 7: the first group's
    // sum 3·2 + 4.5 = 10.5 is the least any 4 of the 8 can have, reached 2
    // ways of the 70, and its mirror 25.5 as many: 4/70.
    EXPECT_EQ(exact_line(rank_sum_test(page.input())), "精确P(双侧)\t0.0571");
    page.grid = grid_of({"组1", "组2"}, {{"1.5", "1", "0"}, {"0", "1", "3"}});
    EXPECT_EQ(exact_line(rank_sum_test(page.input())), "精确P(双侧)\t-（频数不是整数）");
}

// Samples beyond every exact way and the draws: the note alone.
TEST(ExactRankTests, LargeSamplesGetTheNoteAlone) {
    Column x, y;
    for (int i = 0; i < 500; ++i) {
        x.push_back(std::to_string(i * 7919 % 1000 + 0.5 * (i % 3)));
        y.push_back(std::to_string(i * 104729 % 1013 + 0.25 * (i % 5)));
    }
    const Outcome out = rank_sum_test(PageState(3, {"x", "y"}, {x, y}).input());
    EXPECT_EQ(exact_line(out), "");
    EXPECT_EQ(rows_after_the_written_result(out).back(), "\t样本量大，正态近似已足够，未计算精确P");
}

}  // namespace
}  // namespace velmora::test
