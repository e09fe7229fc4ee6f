#pragma once
// The least-squares line of y on x and the 95 % confidence band of its mean
// response: ŷ ± t(0.975, n − 2) · √(MSE · (1/n + (x − x̄)²/SSx)), the band a
// textbook draws about a simple regression line.
#include <optional>
#include <span>

#include "report/chart.h"

namespace velmora::charts {

struct FittedLine {
    long double a = 0, b = 0;  // y = a + b·x
    long double x_mean = 0, ss_x = 0, mse = 0;
    std::size_t n = 0;
};

// Nothing when there are fewer than two pairs, the counts differ or all x
// are equal (the slope is undefined).
std::optional<FittedLine> least_squares(std::span<const double> x, std::span<const double> y);

// The line drawn from x = low to x = high.
report::Curve line_curve(const FittedLine& line, double low, double high);
// The band from low to high; empty when n ≤ 2 leaves no residual degrees
// of freedom.
report::Band confidence_band(const FittedLine& line, double low, double high, int points = 61);

}  // namespace velmora::charts
