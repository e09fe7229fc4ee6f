/*
 * Fits y = a + b·x by least squares in long double and turns the fit into drawable curves.
 * least_squares makes one pass for the means and a second, centred pass for SSx and Sxy. From
 * these it sets b = Sxy/SSx and a = ȳ − b·x̄, and, when n > 2, MSE on n − 2 degrees of freedom.
 * line_curve and confidence_band read only the resulting FittedLine.
 */
#include "analyses/charts/fitted_line.h"

#include <cmath>

#include "numeric/distributions.h"

namespace velmora::charts {

std::optional<FittedLine> least_squares(std::span<const double> x, std::span<const double> y) {
    const std::size_t n = x.size();
    if (n < 2 || y.size() != n) return std::nullopt;
    long double sx = 0, sy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sx += x[i];
        sy += y[i];
    }
    FittedLine line;
    line.n = n;
    line.x_mean = sx / n;
    const long double y_mean = sy / n;
    long double sxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        line.ss_x += (x[i] - line.x_mean) * (x[i] - line.x_mean);
        sxy += (x[i] - line.x_mean) * (y[i] - y_mean);
    }
    // The negated test also rejects a NaN SSx. Example: x = {1, 2, 3}, y = {2, 4, 7} gives x̄ = 2,
    // ȳ = 13/3, SSx = 2 and Sxy = 5, so b = 2.5 and a = −2/3.
    if (!(line.ss_x > 0)) return std::nullopt;
    line.b = sxy / line.ss_x;
    line.a = y_mean - line.b * line.x_mean;
    // With exactly two pairs the line fits both points, so mse stays 0. confidence_band refuses n
    // ≤ 2, so that zero is never used.
    if (n > 2) {
        long double sse = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const long double e = y[i] - (line.a + line.b * x[i]);
            sse += e * e;
        }
        line.mse = sse / (n - 2);
    }
    return line;
}

report::Curve line_curve(const FittedLine& line, double low, double high) {
    const auto at = [&](double x) { return static_cast<double>(line.a + line.b * x); };
    return {"回归直线", {{low, at(low)}, {high, at(high)}}};
}

report::Band confidence_band(const FittedLine& line, double low, double high, int points) {
    report::Band band{"95%置信带", {}, {}, {}};
    if (line.n <= 2) return band;
    // Two-sided 95 %: fabs makes the 0.025 quantile on n − 2 degrees of freedom positive.
    const long double t = std::fabs(invt(static_cast<int>(line.n - 2), 0.025));
    for (int i = 0; i < points; ++i) {
        // The step divides by points − 1, so at least two points are expected; with the default 61
        // the step is (high − low)/60.
        const double x = low + (high - low) * i / (points - 1);
        const long double fit = line.a + line.b * x;
        const long double d = x - line.x_mean;
        // The band is narrowest at x = x̄, where the half-width is t·√(MSE/n), and it widens with
        // the squared distance from x̄.
        const long double half = t * std::sqrt(line.mse * (1.0L / line.n + d * d / line.ss_x));
        band.x.push_back(x);
        band.lower.push_back(static_cast<double>(fit - half));
        band.upper.push_back(static_cast<double>(fit + half));
    }
    return band;
}

}  // namespace velmora::charts
