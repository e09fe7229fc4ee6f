// The shared chart computations against values worked by hand: box-plot
// statistics, Sturges classes, the least-squares line with its band, the
// densities and the table percentages.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <random>

#include "analyses/charts/box_plot.h"
#include "analyses/charts/densities.h"
#include "analyses/charts/figures.h"
#include "analyses/charts/fitted_line.h"
#include "analyses/charts/histogram.h"
#include "numeric/rounding.h"

namespace velmora::charts {
namespace {

// One hand-worked box-plot case: the values and the quartiles, whiskers, mean and outliers that
// box_of must return for them.
struct BoxCase {
    const char* what;
    std::vector<double> values;
    double q1, median, q3, low_whisker, high_whisker, mean;
    std::vector<double> outliers;
};

TEST(BoxPlot, QuartilesWhiskersAndOutliers) {
    // The quartiles are the medians of the lower and upper halves. The whiskers stop at the most
    // extreme values inside the fences. In the first case the mean is (45 + 100) / 10 = 14.5, and
    // in the third it is (36 − 90) / 10 = −5.4.
    const BoxCase cases[] = {
        // Halves {1..5} and {6,7,8,9,100}: IQR 5, fences -4.5 and 15.5.
        {"even n, high outlier", {9, 1, 8, 2, 100, 3, 7, 4, 6, 5}, 3, 5.5, 8, 1, 9, 14.5, {100}},
        // Odd n: the middle value belongs to neither half.
        {"odd n", {7, 1, 6, 2, 5, 3, 4}, 2, 4, 6, 1, 7, 4, {}},
        // Halves {-50,-40,1,2,3} and {4..8}: IQR 5, fences -6.5 and 13.5.
        {"two low outliers", {-50, -40, 1, 2, 3, 4, 5, 6, 7, 8}, 1, 3.5, 6, 1, 8, -5.4, {-50, -40}},
        {"one value", {5}, 5, 5, 5, 5, 5, 5, {}},
        {"all equal", {2, 2, 2, 2}, 2, 2, 2, 2, 2, 2, {}},
        // IQR 0: every value off the box is an outlier, the whiskers stay at it.
        {"zero IQR", {1, 1, 1, 1, 1, 1, 9}, 1, 1, 1, 1, 1, 15.0 / 7, {9}},
    };
    for (const BoxCase& c : cases) {
        // SCOPED_TRACE adds the case name to any failure inside the loop.
        SCOPED_TRACE(c.what);
        const report::Box box = box_of("组", c.values);
        EXPECT_EQ(box.n, c.values.size());
        EXPECT_DOUBLE_EQ(box.lower_quartile, c.q1);
        EXPECT_DOUBLE_EQ(box.median, c.median);
        EXPECT_DOUBLE_EQ(box.upper_quartile, c.q3);
        EXPECT_DOUBLE_EQ(box.lower_whisker, c.low_whisker);
        EXPECT_DOUBLE_EQ(box.upper_whisker, c.high_whisker);
        // The mean is compared with a tolerance because 15.0/7 and the summed values can differ in
        // the last bit.
        EXPECT_NEAR(box.mean, c.mean, 1e-12);
        EXPECT_EQ(box.outliers, c.outliers);
    }
}

// The quartiles of the descriptive report's example column, as it prints
// them at two decimals.
TEST(BoxPlot, QuartilesAreTheDescriptiveReportsOnes) {
    // There are 25 values, an odd count, so the middle one belongs to neither half. The whiskers
    // reach the minimum 1.98 and the maximum 6.92 because nothing lies beyond the fences.
    const std::vector<double> tc = {5.61, 4.18, 3.21, 2.41, 2.12, 6.81, 3.47, 4.46, 1.98, 3.03, 3.96, 4.91, 4.42,
                                    6.92, 4.89, 2.99, 3.51, 5.91, 4.90, 4.59, 5.04, 4.16, 4.91, 4.85, 4.70};
    const report::Box box = box_of("甲组", tc);
    EXPECT_EQ(RoundFloatStr(2, box.lower_quartile), "3.34");
    EXPECT_EQ(RoundFloatStr(2, box.median), "4.46");
    EXPECT_EQ(RoundFloatStr(2, box.upper_quartile), "4.91");
    EXPECT_DOUBLE_EQ(box.lower_whisker, 1.98);
    EXPECT_DOUBLE_EQ(box.upper_whisker, 6.92);
    EXPECT_TRUE(box.outliers.empty());
}

TEST(Histogram, SturgesClassesCountEveryValueOnce) {
    // n = 10: ⌈log2 10⌉ + 1 = 5 classes of width 1.8 over 0..9.
    const std::vector<double> ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // With width 1.8 the classes start at 0, 1.8, 3.6, 5.4 and 7.2, so each class holds two
    // consecutive integers.
    const auto bins = histogram(ten);
    ASSERT_EQ(bins.size(), 5u);
    for (std::size_t i = 0; i < bins.size(); ++i) {
        EXPECT_NEAR(bins[i].low, 1.8 * i, 1e-12);
        EXPECT_NEAR(bins[i].high, 1.8 * (i + 1), 1e-12);
        EXPECT_EQ(bins[i].count, 2u) << i;
    }
    // n = 8 is a power of two: 4 classes; the largest value counts in the last.
    const auto eight = histogram(std::vector<double>{1, 1, 1, 2, 3, 4, 4, 5});
    // The width is (5 − 1) / 4 = 1. The three 1s fall in [1,2), and 4, 4 and 5 fall in the last
    // class, which is closed at 5.
    ASSERT_EQ(eight.size(), 4u);
    EXPECT_EQ(eight[0].count, 3u);
    EXPECT_EQ(eight[3].count, 3u);
    EXPECT_DOUBLE_EQ(eight[3].high, 5);

    // The generator is seeded, so the draw is the same on every run. For n = 100000, ⌈log2 n⌉ + 1
    // = 17 + 1 = 18 classes, and the counts must add back to n.
    std::mt19937_64 random(7);
    std::normal_distribution<double> normal(50, 10);
    std::vector<double> many(100000);
    for (double& x : many) x = normal(random);
    const auto big = histogram(many);
    EXPECT_EQ(big.size(), 18u);
    const std::size_t total = std::accumulate(big.begin(), big.end(), std::size_t{0},
                                              [](std::size_t s, const report::Bin& b) { return s + b.count; });
    EXPECT_EQ(total, many.size());
}

TEST(Histogram, EqualValuesAndNoValues) {
    const auto one = histogram(std::vector<double>{3, 3, 3});
    ASSERT_EQ(one.size(), 1u);
    // When all values are equal, a single class of width 1 is centred on them.
    EXPECT_DOUBLE_EQ(one[0].low, 2.5);
    EXPECT_DOUBLE_EQ(one[0].high, 3.5);
    EXPECT_EQ(one[0].count, 3u);
    EXPECT_TRUE(histogram(std::vector<double>{}).empty());
    const double huge = std::numeric_limits<double>::max();
    // An infinite value, or a range whose width max − (−max) overflows, yields no classes at all.
    EXPECT_TRUE(histogram(std::vector<double>{1, HUGE_VAL}).empty());
    EXPECT_TRUE(histogram(std::vector<double>{-huge, huge}).empty());
    // With sd 0 there is no normal curve to draw, so no points are returned.
    EXPECT_TRUE(normal_curve(one, 3, 3, 0).points.empty());
}

TEST(Histogram, NormalCurveIsScaledToTheCounts) {
    // Each bin is {low, high, count}. Together the bins hold 10 values in classes of width 2, and
    // the curve runs from the first low to the last high.
    const std::vector<report::Bin> bins = {{0, 2, 4}, {2, 4, 6}};
    const report::Curve curve = normal_curve(bins, 10, 2, 1);
    ASSERT_FALSE(curve.points.empty());
    EXPECT_DOUBLE_EQ(curve.points.front().x, 0);
    EXPECT_DOUBLE_EQ(curve.points.back().x, 4);
    // At the mean: n · width · φ(0)/sd = 10 · 2 · 0.398942...
    const auto middle = curve.points[curve.points.size() / 2];
    EXPECT_DOUBLE_EQ(middle.x, 2);
    EXPECT_NEAR(middle.y, 20 * 0.3989422804014327, 1e-9);
}

TEST(FittedLine, LineAndBandByHand) {
    // x̄ 3, ȳ 4, SSx 10, Sxy 6: b 0.6, a 2.2; SSE 2.4, MSE 0.8; t(0.975, 3) 3.182446305.
    const std::vector<double> x = {1, 2, 3, 4, 5}, y = {2, 4, 5, 4, 5};
    // Check: the residuals −0.8, 0.6, 1.0, −0.6 and −0.2 square to a total of 2.4, which over n −
    // 2 = 3 gives MSE 0.8.
    const auto line = least_squares(x, y);
    ASSERT_TRUE(line);
    EXPECT_NEAR(static_cast<double>(line->b), 0.6, 1e-15);
    EXPECT_NEAR(static_cast<double>(line->a), 2.2, 1e-15);
    EXPECT_NEAR(static_cast<double>(line->mse), 0.8, 1e-15);

    // The line is drawn only at its two ends: 2.2 + 0.6·1 = 2.8 and 2.2 + 0.6·5 = 5.2.
    const report::Curve fitted = line_curve(*line, 1, 5);
    ASSERT_EQ(fitted.points.size(), 2u);
    EXPECT_NEAR(fitted.points[0].y, 2.8, 1e-12);
    EXPECT_NEAR(fitted.points[1].y, 5.2, 1e-12);

    // Five points across [1,5] put index 2 at x = 3, the mean of x, where the band is narrowest.
    const report::Band band = confidence_band(*line, 1, 5, 5);
    ASSERT_EQ(band.x.size(), 5u);
    const double t = 3.182446305284263;
    // At x̄: t·√(0.8/5); at x = 1: t·√(0.8·(1/5 + 4/10)).
    EXPECT_NEAR(band.upper[2] - 4.0, t * 0.4, 1e-9);
    EXPECT_NEAR(4.0 - band.lower[2], t * 0.4, 1e-9);
    EXPECT_NEAR(band.upper[0] - 2.8, t * std::sqrt(0.48), 1e-9);
}

TEST(FittedLine, UndefinedSlopeAndNoResidualDegrees) {
    // When all x are equal, SSx = 0 and the slope is undefined. A single point has no spread to
    // fit either.
    EXPECT_FALSE(least_squares(std::vector<double>{2, 2, 2}, std::vector<double>{1, 2, 3}));
    EXPECT_FALSE(least_squares(std::vector<double>{1}, std::vector<double>{1}));
    // Two points give a line, but they leave n − 2 = 0 residual degrees of freedom, so there is no
    // band.
    const auto two = least_squares(std::vector<double>{1, 2}, std::vector<double>{3, 5});
    ASSERT_TRUE(two);
    EXPECT_TRUE(confidence_band(*two, 1, 2).x.empty());

    // When the line is undefined, the scatter keeps its three points, drops every curve and
    // explains why in its note.
    const report::Chart chart = scatter_with_line({2, 2, 2}, {1, 2, 3}, "X", "Y", true);
    EXPECT_EQ(chart.points.size(), 3u);
    EXPECT_TRUE(chart.curves.empty());
    EXPECT_FALSE(chart.note.empty());
}

// A trapezoid rule over 200000 steps, summed in long double, used to check that each density has
// unit mass.
double integral(const std::function<long double(long double)>& f, double low, double high) {
    const int steps = 200000;
    const double h = (high - low) / steps;
    long double sum = (f(low) + f(high)) / 2;
    for (int i = 1; i < steps; ++i) sum += f(low + i * h);
    return static_cast<double>(sum * h);
}

TEST(Densities, KnownValuesAndUnitMass) {
    EXPECT_NEAR(static_cast<double>(normal_density(0, 0, 1)), 0.3989422804014327, 1e-15);
    EXPECT_NEAR(static_cast<double>(normal_density(12, 10, 2)), 0.3989422804014327 / 2 * std::exp(-0.5), 1e-15);
    // The argument order is (x, df). For df 2 the density is ½e^{−x/2}, and for df 4 it is
    // (x/4)e^{−x/2}, which gives ¾e^{−1.5} at x = 3.
    EXPECT_NEAR(static_cast<double>(chi_square_density(2, 2)), 0.5 * std::exp(-1.0), 1e-15);
    EXPECT_NEAR(static_cast<double>(chi_square_density(3, 4)), 0.75 * std::exp(-1.5), 1e-15);
    EXPECT_NEAR(static_cast<double>(t_density(0, 1)), 1 / M_PI, 1e-15);
    // With 2 degrees of freedom, t has density (2 + x²)^{−3/2}, and F(2,2) has density 1/(1 + x)².
    EXPECT_NEAR(static_cast<double>(t_density(1, 2)), 1 / std::pow(3.0, 1.5), 1e-15);
    EXPECT_NEAR(static_cast<double>(f_density(1, 2, 2)), 0.25, 1e-15);
    EXPECT_NEAR(static_cast<double>(uniform_density(0.5, 0, 2)), 0.5, 1e-15);
    EXPECT_EQ(uniform_density(3, 0, 2), 0);
    EXPECT_EQ(f_density(-1, 3, 4), 0);
    EXPECT_EQ(chi_square_density(-1, 3), 0);

    EXPECT_NEAR(integral([](long double x) { return chi_square_density(x, 5); }, 0, 200), 1, 1e-6);
    // The t and F ranges are cut off, so a small tail mass is lost; the tolerances are looser for
    // them.
    EXPECT_NEAR(integral([](long double x) { return t_density(x, 7); }, -400, 400), 1, 1e-5);
    EXPECT_NEAR(integral([](long double x) { return f_density(x, 5, 10); }, 0, 2000), 1, 1e-4);
}

TEST(TableCharts, RowPercentagesAndMeanBars) {
    // There is one series per column and one value per row. Row 2 gives 45 of 80 = 56.25%, and the
    // all-zero row 4 gives 0 rather than a division by zero.
    const report::Chart bars = row_percentages({"第1行", "第2行", "第3行", "第4行"}, {"第1列", "第2列"},
                                               {{51, 49}, {35, 45}, {59, 15}, {0, 0}});
    ASSERT_EQ(bars.bars.size(), 2u);
    EXPECT_DOUBLE_EQ(bars.bars[0].values[0], 51);
    EXPECT_DOUBLE_EQ(bars.bars[1].values[1], 56.25);
    EXPECT_NEAR(bars.bars[0].values[2], 100.0 * 59 / 74, 1e-12);
    EXPECT_EQ(bars.bars[0].values[3], 0);

    // Ranked data: a grid column per group, a row per grade. Each group's
    // bars are its column's composition, and the title says so.
    RawData ranked;
    // Column totals are 126 and 82, so grade 1 of 甲 is 65/126 and grade 4 of 乙 is 11/82.
    ranked.table.columns = {{1, 0, {65, 18, 30, 13}}, {2, 0, {42, 6, 23, 11}}};
    ranked.summary = column_summaries(GridModel(6, 4), ranked.table);
    ranked.summary.columns[0].name = "甲";
    ranked.summary.columns[1].name = "乙";
    const report::Chart grades = grade_percentages(ranked);
    EXPECT_EQ(grades.title, "各组等级构成比");
    EXPECT_EQ(grades.categories, (std::vector<std::string>{"甲", "乙"}));
    ASSERT_EQ(grades.bars.size(), 4u);
    // Each group's grade shares are its column's composition, so they add up to 100.
    for (std::size_t group = 0; group < 2; ++group) {
        double total = 0;
        for (const report::BarSeries& grade : grades.bars) total += grade.values[group];
        EXPECT_NEAR(total, 100, 1e-9);
    }
    EXPECT_NEAR(grades.bars[0].values[0], 100.0 * 65 / 126, 1e-12);
    EXPECT_NEAR(grades.bars[3].values[1], 100.0 * 11 / 82, 1e-12);
    EXPECT_EQ(bars.title, "行百分比");

    // Mean 10, sd 2, n 4: the half-width is t(0.975, 3)·2/√4, which is the t value itself.
    const report::MeanBar bar = mean_bar("组", 10, 2, 4);
    EXPECT_NEAR(bar.lower, 10 - 3.182446305284263, 1e-9);
    EXPECT_NEAR(bar.upper, 10 + 3.182446305284263, 1e-9);
    // With n 1 and sd 0 the bound comes out as NaN instead of a number.
    EXPECT_TRUE(std::isnan(mean_bar("组", 10, 0, 1).lower));
}

}  // namespace
}  // namespace velmora::charts
