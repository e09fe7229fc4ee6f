// Geometric and harmonic means, order statistics by selection, trimmed
// mean and the mode text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "numeric/column_summary.h"

namespace velmora {
namespace {

TEST(ColumnSummary, GeometricMean) {
    // 1 × 4 × 16 = 64, whose cube root is 4.
    EXPECT_NEAR(static_cast<double>(*geometric_mean(std::vector<double>{1, 4, 16})), 4.0, 1e-15);
    // A zero or negative value gives no result at all.
    EXPECT_FALSE(geometric_mean(std::vector<double>{2, 0, 3}));
    EXPECT_FALSE(geometric_mean(std::vector<double>{2, -1, 3}));
    // The product of these would overflow extended precision many times over.
    const std::vector<double> huge(5000, 1e300);
    EXPECT_NEAR(static_cast<double>(*geometric_mean(huge) / 1e300), 1.0, 1e-16);
    // The product here is 1, so the mean must be exactly 1 within rounding.
    EXPECT_NEAR(static_cast<double>(*geometric_mean(std::vector<double>{1e300, 1e-300, 1e-300, 1e300})), 1.0,
                1e-15);
}

TEST(ColumnSummary, HarmonicMean) {
    // 3 / (1 + 1/2 + 1/4) = 3 / 1.75. For {−2, 4} the reciprocals sum to −1/4, giving 2 / (−1/4) =
    // −8.
    EXPECT_NEAR(static_cast<double>(*harmonic_mean(std::vector<double>{1, 2, 4})), 3 / 1.75, 1e-15);
    EXPECT_NEAR(static_cast<double>(*harmonic_mean(std::vector<double>{-2, 4})), -8.0, 1e-15);
    // A zero value gives no result, but reciprocals that cancel to 0 give an infinite mean.
    EXPECT_FALSE(harmonic_mean(std::vector<double>{1, 0}));
    EXPECT_TRUE(std::isinf(*harmonic_mean(std::vector<double>{1, -1})));
}

TEST(ColumnSummary, OrderStatisticsAgreeWithSorting) {
    // The fixed seed keeps the data the same on each run. The draws are 41 values on a 0.25 step,
    // taken 1001 times, so ties are certain.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(0, 40);  // many ties
    std::vector<double> values(1001);
    for (double& v : values) v = value(random) / 4.0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // Ranks start at 0, 250 is asked twice, and the results come back in the order asked.
    const std::size_t ranks[] = {0, 249, 250, 250, 500, 999, 1000};
    const std::vector<double> found = order_statistics(values, ranks);
    for (std::size_t i = 0; i < std::size(ranks); ++i) EXPECT_EQ(found[i], sorted[ranks[i]]) << ranks[i];
}

TEST(ColumnSummary, MedianAndTrimmedMean) {
    EXPECT_EQ(median(std::vector<double>{5, 1, 3}), 3.0L);
    EXPECT_EQ(median(std::vector<double>{4, 1, 3, 10}), 3.5L);
    EXPECT_TRUE(std::isnan(median(std::vector<double>{})));
    const std::vector<double> ten{10, 1, 9, 2, 8, 3, 7, 4, 6, 5};
    // The second argument is the count cut from each end. Cutting 2 from 1..10 leaves 3..8, mean
    // 5.5, and cutting 1 from {100, 1, 2} leaves 2.
    EXPECT_EQ(trimmed_mean(ten, 2), 5.5L);
    EXPECT_EQ(trimmed_mean({100, 1, 2}, 1), 2.0L);
    EXPECT_EQ(trimmed_mean({1, 2}, 0), 1.5L);
}

TEST(ColumnSummary, ModeText) {
    // 4.91 and 5.2 tie at three each, so both are listed in ascending order, followed by 个数 and
    // their shared count.
    EXPECT_EQ(mode_text(std::vector<double>{1, 4.91, 4.91, 4.91, 5.2, 5.2, 5.2, 6}), "4.91,5.2,个数3");
    EXPECT_EQ(mode_text(std::vector<double>{1, 2, 2, 3}), "2,个数2");
    // When no value repeats, or there is no data, the text is empty.
    EXPECT_EQ(mode_text(std::vector<double>{1, 2, 3}), "");
    EXPECT_EQ(mode_text(std::vector<double>{}), "");
}

}  // namespace
}  // namespace velmora
