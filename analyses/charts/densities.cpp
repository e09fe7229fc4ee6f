/*
 * Density functions of the uniform, normal, chi-square, t and F distributions, and density_curve,
 * which samples any one of them at evenly spaced points for a chart. The gamma-based densities
 * work in logarithms through lgamma and exponentiate once, so large degrees of freedom do not
 * overflow the gamma function.
 */
#include "analyses/charts/densities.h"

#include <cmath>
#include <numbers>

namespace velmora::charts {

long double uniform_density(long double x, long double low, long double high) {
    if (!(high > low) || x < low || x > high) return 0;
    return 1 / (high - low);
}

long double normal_density(long double x, long double mean, long double sd) {
    const long double z = (x - mean) / sd;
    return std::exp(-z * z / 2) / (sd * std::sqrt(2 * std::numbers::pi_v<long double>));
}

long double chi_square_density(long double x, long double df) {
    if (x < 0) return 0;
    // At x = 0 the value is the limit of x^(k−1)·e^(−x/2): 1/2 for 2 df, unbounded below 2 and 0
    // above.
    if (x == 0) return df == 2 ? 0.5L : df < 2 ? INFINITY : 0;
    const long double k = df / 2;
    return std::exp((k - 1) * std::log(x) - x / 2 - k * std::log(2.0L) - std::lgamma(k));
}

long double t_density(long double x, long double df) {
    const long double log_c = std::lgamma((df + 1) / 2) - std::lgamma(df / 2) -
                              std::log(df * std::numbers::pi_v<long double>) / 2;
    // log1p keeps precision when x²/df is tiny, far out in either direction from zero.
    return std::exp(log_c - (df + 1) / 2 * std::log1p(x * x / df));
}

long double f_density(long double x, long double df1, long double df2) {
    if (x <= 0) return 0;
    const long double a = df1 / 2, b = df2 / 2;
    const long double log_beta = std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
    return std::exp(a * std::log(df1 / df2) + (a - 1) * std::log(x) -
                    (a + b) * std::log1p(df1 * x / df2) - log_beta);
}

report::Curve density_curve(std::string name, const std::function<long double(long double)>& density,
                            double low, double high, long double scale, int points) {
    report::Curve curve{std::move(name), {}};
    curve.points.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        // With 5 points from 0 to 4, x runs 0, 1, 2, 3, 4, so both ends are included.
        const double x = low + (high - low) * i / (points - 1);
        const long double y = scale * density(x);
        // Values that are not finite, such as the chi-square density at 0 below 2 df, are left out
        // rather than plotted.
        if (std::isfinite(y)) curve.points.push_back({x, static_cast<double>(y)});
    }
    return curve;
}

}  // namespace velmora::charts
