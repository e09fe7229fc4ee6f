// The random-sample action: what it writes into the raw-data grid and the
// chooser, its messages in order, and whether its samples follow their
// distributions.
#include "tools/random_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "analyses/registry.h"
#include "numeric/rounding.h"
#include "sample_checks.h"
#include "tools/random_deviates.h"

namespace velmora::test {
namespace {

using Texts = std::map<std::string, std::string>;

// grid() looks up "SGrid3" with at(), so it throws on a refused run, whose outcome carries no
// grids; those tests check outcome.grids instead.
struct Generated {
    Outcome outcome;
    const GridModel& grid() const { return outcome.grids.at("SGrid3"); }
};

// sub picks the example or distribution. The grid is passed by pointer under the name the action
// reads, and its default is 152 rows by 101 columns.
Generated generate(const Texts& texts, int sub, const GridModel& grid = GridModel(152, 101),
             std::uint64_t seed = 1) {
    ActionInput input;
    input.texts = texts;
    input.sub = sub;
    input.grids["SGrid3"] = &grid;
    input.seed = seed;
    return {random_samples(input)};
}

ColumnChooser ticked(int count) {
    ColumnChooser chooser;
    // Clearing first makes the chooser hold exactly columns 1..count, all ticked, whatever a
    // default chooser starts with.
    chooser.entries.clear();
    for (int c = 1; c <= count; ++c) chooser.entries.push_back({c, true});
    return chooser;
}

// Counts the digits after the point: "3.140" gives 3 and "12" gives 0.
int decimals_of(std::string_view text) {
    const auto point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

TEST(RandomSamples, EachExampleFillsItsGroupsWithValuesInRange) {
    // The value range; rounding may carry a uniform value just below 30 up to 30.
    struct Expect { int sub; double low, high; };
    // The ±1e9 bounds leave subs 2 and 4 effectively unbounded, and subs 3 and 5 only
    // non-negative.
    const std::vector<Expect> cases = {
        {1, 10, 30}, {2, -1e9, 1e9}, {3, 0, 1e9}, {4, -1e9, 1e9}, {5, 0, 1e9}};
    for (const Expect& expect : cases) {
        const Example* example = find_example("sjyb", expect.sub);
        ASSERT_NE(example, nullptr) << expect.sub;
        const Generated run = generate(example->texts, expect.sub);
        // sjybEdit1 is the count per group and sjybEdit4 the decimals. Row 1 is the name row, so
        // the values fill rows 2..n+1.
        const int n = std::stoi(example->texts.at("sjybEdit1"));
        const int d = std::stoi(example->texts.at("sjybEdit4"));
        EXPECT_TRUE(run.outcome.messages.empty()) << expect.sub;
        EXPECT_TRUE(run.outcome.cleared_first);
        EXPECT_EQ(run.outcome.view, Outcome::View::Clear);
        EXPECT_EQ(run.outcome.chooser, ticked(2)) << expect.sub;
        std::set<std::string> distinct;
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(run.grid().lastFilledRow(c), n + 1) << expect.sub;
            EXPECT_TRUE(run.grid().cell(1, c).empty()) << "the name row stays empty";
            for (int r = 2; r <= n + 1; ++r) {
                const std::string text(run.grid().cell(r, c));
                const auto value = TryStrToFloat(text);
                ASSERT_TRUE(value) << text;
                EXPECT_GE(*value, expect.low) << text;
                EXPECT_LE(*value, expect.high) << text;
                EXPECT_LE(decimals_of(text), d) << text;
                // The text must equal FloatToStr of its own value, which rules out padding zeros
                // or any other format.
                EXPECT_EQ(text, FloatToStr(*value)) << "plain number text";
                distinct.insert(text);
            }
        }
        EXPECT_EQ(run.grid().lastFilledRow(3), 0) << expect.sub;
        // Two groups of n values give more than n distinct texts only if the second group is not a
        // copy of the first.
        EXPECT_GT(distinct.size(), static_cast<std::size_t>(n)) << "two groups of different values";
    }
}

TEST(RandomSamples, GroupsAreDrawnOneAfterAnotherAndRoundedToEven) {
    const Generated run = generate({{"sjybEdit1", "20"}, {"sjybEdit2", "1"}, {"sjybEdit4", "4"}, {"sjybEdit5", "3"}}, 3,
                             GridModel(152, 101), 2024);
    // Replaying the same seed in column order, all 20 rows of column 1 before column 2, proves
    // that each cell takes exactly one χ²(1) deviate, rounded to 4 decimals with ties to even.
    RandomSource source(2024);
    for (int c = 1; c <= 3; ++c)
        for (int r = 2; r <= 21; ++r)
            EXPECT_EQ(run.grid().cell(r, c), FloatToStr(round_to_even(chi_square_deviate(source, 1), 4)))
                << "row " << r << " column " << c;
}

TEST(RandomSamples, TheSeedRepeatsARunAndAnotherSeedChangesIt) {
    const Texts texts{{"sjybEdit1", "50"}, {"sjybEdit2", "0"}, {"sjybEdit3", "1"}, {"sjybEdit4", "6"}, {"sjybEdit5", "1"}};
    EXPECT_EQ(generate(texts, 2, GridModel(152, 101), 5).grid(), generate(texts, 2, GridModel(152, 101), 5).grid());
    EXPECT_NE(generate(texts, 2, GridModel(152, 101), 5).grid(), generate(texts, 2, GridModel(152, 101), 6).grid());
}

TEST(RandomSamples, RoundingToDecimalsTiesToEven) {
    struct Case { long double x; int d; long double rounded; };
    // Exact binary ties go to even: 2.5 becomes 2, 3.5 becomes 4 and 0.25 becomes 0.2. A negative
    // d rounds to tens, so 25 becomes 20 and 35 becomes 40. Very large d leaves the value
    // unchanged.
    const std::vector<Case> cases = {
        {2.5L, 0, 2}, {3.5L, 0, 4}, {-2.5L, 0, -2}, {0.25L, 1, 0.2L}, {0.75L, 1, 0.8L},
        {1.23456L, 3, 1.235L}, {25, -1, 20}, {35, -1, 40}, {7.123L, 4000, 7.123L}, {7.123L, 99999, 7.123L},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStr(round_to_even(c.x, c.d)), FloatToStr(c.rounded)) << c.x << " to " << c.d;
}

// Every field is checked before the grid is replaced: a refused entry
// leaves the grid and its chooser as they were.
TEST(RandomSamples, MessagesComeInTheirOrderWithTheGridUntouched) {
    struct Case { int sub; Texts texts; const char* message; };
    const Texts good{{"sjybEdit1", "10"}, {"sjybEdit2", "3"}, {"sjybEdit3", "5"}, {"sjybEdit4", "2"}, {"sjybEdit5", "3"}};
    const auto with = [&](Texts changes) {
        Texts texts = good;
        for (auto& [name, text] : changes) texts[name] = text;
        return texts;
    };
    // Each case can break several fields, yet only the first message in checking order comes back.
    // The order is count, decimals, groups, the 1000-group cap, the 10^7 total, then the
    // parameters. For example, 10001 values × 1000 groups = 10,001,000 exceeds the total.
    const std::vector<Case> cases = {
        {1, with({{"sjybEdit1", "1.5"}, {"sjybEdit4", "x"}, {"sjybEdit5", ""}}), "请输入有效样本数"},
        {1, with({{"sjybEdit1", "2147483646"}}), "请输入有效样本数"},
        {1, with({{"sjybEdit1", "-303"}}), "请输入有效样本数"},
        {1, with({{"sjybEdit4", "x"}, {"sjybEdit5", "0.5"}}), "请输入有效小数位"},
        {1, with({{"sjybEdit5", "two"}}), "请输入有效组数"},
        {1, with({{"sjybEdit5", "1001"}, {"sjybEdit2", "x"}}), "最大生成1000组随机数"},
        {1, with({{"sjybEdit1", "333333333"}}), "最大生成10000000个随机数"},
        {1, with({{"sjybEdit1", "10001"}, {"sjybEdit5", "1000"}}), "最大生成10000000个随机数"},
        {1, with({{"sjybEdit2", "x"}, {"sjybEdit3", "y"}}), "请输入有效最小数"},
        {1, with({{"sjybEdit3", "1e99999"}}), "请输入有效最大数"},
        {1, with({{"sjybEdit2", "6"}}), "最大值小于最小值，请修改。"},
        {2, with({{"sjybEdit2", ""}}), "请输入有效平均数"},
        {2, with({{"sjybEdit3", "abc"}}), "请输入有效标准差"},
        {3, with({{"sjybEdit2", "2.5"}}), "请输入有效自由度"},
        {3, with({{"sjybEdit2", "0"}}), "自由度应为大于0的正整数"},
        {4, with({{"sjybEdit2", "-4"}}), "自由度应为大于0的正整数"},
        {5, with({{"sjybEdit2", "x"}, {"sjybEdit3", "y"}}), "请输入有效自由度1"},
        {5, with({{"sjybEdit3", "y"}}), "请输入有效自由度2"},
        {5, with({{"sjybEdit2", "1"}}), "自由度应为大于1的正整数"},
    };
    // The grid has a name, a value and a distant cell. A refused run returns no grids and no
    // chooser, so the caller keeps these, even though cleared_first is still set.
    GridModel filled(152, 101);
    filled.setCell(1, 1, "身高");
    filled.setCell(2, 1, "170");
    filled.setCell(40, 7, "3");
    for (const Case& c : cases) {
        const Generated run = generate(c.texts, c.sub, filled);
        EXPECT_EQ(run.outcome.messages, std::vector<std::string>{c.message}) << c.message;
        EXPECT_TRUE(run.outcome.cleared_first) << c.message;
        EXPECT_TRUE(run.outcome.grids.empty()) << c.message;
        EXPECT_FALSE(run.outcome.chooser) << c.message;
    }
}

TEST(RandomSamples, TheGridGrowsToTheSampleAndNeverShrinks) {
    struct Case { GridModel grid; Texts texts; int rows, columns, last_row, last_column; };
    const Texts uniform{{"sjybEdit2", "0"}, {"sjybEdit3", "1"}, {"sjybEdit4", "2"}};
    auto texts = [&](const char* n, const char* g) {
        Texts t = uniform;
        t["sjybEdit1"] = n;
        t["sjybEdit5"] = g;
        return t;
    };
    // The grid grows to one row past the last filled row: 300 values fill rows 2..301, giving 302
    // rows. A 400-row grid keeps its 400 rows. With 1000 groups there are 1001 columns, counting
    // column 0. Zero values with 4 groups widen a 4×3 grid to 5 columns but fill nothing.
    const std::vector<Case> cases = {
        {GridModel(152, 101), texts("300", "2"), 302, 101, 301, 2},
        {GridModel(400, 101), texts("10", "1"), 400, 101, 11, 1},
        {GridModel(152, 101), texts("5", "1000"), 152, 1001, 6, 1000},
        {GridModel(4, 3), texts("0", "4"), 4, 5, 0, 0},
    };
    for (const Case& c : cases) {
        const Generated run = generate(c.texts, 1, c.grid);
        ASSERT_TRUE(run.outcome.messages.empty());
        EXPECT_EQ(run.grid().rowCount(), c.rows);
        EXPECT_EQ(run.grid().columnCount(), c.columns);
        EXPECT_EQ(run.grid().lastFilledRow(c.last_column), c.last_row);
        EXPECT_EQ(run.grid().lastFilledRow(c.last_column + 1), 0);
    }
    Texts reversed = texts("300", "2");
    // A minimum of 2 above the maximum of 1 is refused before any resizing.
    reversed["sjybEdit2"] = "2";
    const Generated refused = generate(reversed, 1);
    EXPECT_TRUE(refused.outcome.grids.empty()) << "a refused entry neither empties nor grows the grid";
}

// 10^5 values of each distribution with a fixed seed (the 10^6 run is
// bench_random_samples). A wrong transformation moves the sample far beyond
// the Kolmogorov-Smirnov distance 0.0062, which a right one passes 999
// times in 1000.
TEST(SampleChecks, EachDistributionFollowsItsDistributionFunction) {
    for (const DistributionCase& distribution : distribution_cases()) {
        const auto sample = draw_sorted(distribution, 100000, 20240611);
        EXPECT_LT(ks_distance(sample, distribution.cdf), 0.0062) << distribution.name;
    }
}

// A coarse uniform (multiples of 0.001) would stop every χ²(2) value at
// 2 ln 1000 = 13.8155, where 0.1 % of the values belong beyond.
TEST(SampleChecks, TheChiSquareTailReachesBeyondTheCoarseUniformsLimit) {
    // The name check makes a reordering of distribution_cases fail here instead of silently
    // testing another distribution.
    const auto chi_square_2 = distribution_cases()[3];
    ASSERT_EQ(chi_square_2.name, "chi-square(2)");
    const auto sample = draw_sorted(chi_square_2, 100000, 7);
    // For χ²(2), P(X > 2 ln 1000) = e^(−ln 1000) = 0.001, so about 100 of the 10^5 values should
    // lie beyond. The bounds 70..130 are about ±3 standard deviations (√100 = 10).
    const long beyond = sample.end() - std::upper_bound(sample.begin(), sample.end(), 2 * std::log(1000.0));
    EXPECT_GE(beyond, 70);
    EXPECT_LE(beyond, 130);
    EXPECT_NEAR(sample_quantile(sample, 0.999), 13.8155, 0.6);
    // P(X > 20) = e^−10 ≈ 4.5e−5, so about 4.5 values of 10^5 are expected beyond 20, and a coarse
    // uniform would give none.
    EXPECT_GT(sample.back(), 20.0);
}

}  // namespace
}  // namespace velmora::test
