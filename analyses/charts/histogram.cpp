/*
 * Bins values into equal-width classes by Sturges' rule, and scales a normal density to those
 * classes so the curve overlays the bars. histogram fixes the class edges from the extremes, then
 * assigns each value by its offset from the minimum. normal_curve takes the range and class width
 * from the bins it is given.
 */
#include "analyses/charts/histogram.h"

#include <algorithm>
#include <cmath>

#include "analyses/charts/densities.h"

namespace velmora::charts {

namespace {

// Example: n = 100 gives log2 100 ≈ 6.64, rounded up to 7, plus 1, so 8 classes. n ≥ 2 here,
// because equal values are handled earlier.
std::size_t sturges_classes(std::size_t n) {
    return static_cast<std::size_t>(std::ceil(std::log2(static_cast<double>(n)))) + 1;
}

}  // namespace

std::vector<report::Bin> histogram(std::span<const double> values) {
    if (values.empty()) return {};
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    // Values beyond the range of a double (a long double of the grid) or a
    // spread beyond it have no classes to draw.
    if (!std::isfinite(*high - *low)) return {};
    if (*low == *high) return {{*low - 0.5, *low + 0.5, values.size()}};

    const std::size_t k = sturges_classes(values.size());
    const double width = (*high - *low) / static_cast<double>(k);
    std::vector<report::Bin> bins(k);
    for (std::size_t i = 0; i < k; ++i) {
        bins[i].low = *low + width * static_cast<double>(i);
        // The last edge is set to the maximum itself, so rounding in width·k cannot leave the top
        // value outside.
        bins[i].high = i + 1 == k ? *high : *low + width * static_cast<double>(i + 1);
    }
    for (const double x : values) {
        // The maximum maps to index k, and rounding can push a value past the last edge; clamping
        // to k − 1 counts both in the last class.
        const auto i = static_cast<std::size_t>((x - *low) / width);
        ++bins[std::min(i, k - 1)].count;
    }
    return bins;
}

report::Curve normal_curve(const std::vector<report::Bin>& bins, std::size_t n, long double mean,
                           long double sd) {
    if (bins.empty() || !(sd > 0)) return {"正态曲线", {}};
    const long double width = bins.front().high - bins.front().low;
    // Density times n times class width gives the expected count per class. A single class of
    // equal values has width 1.
    const long double scale = static_cast<long double>(n) * width;
    return density_curve("正态曲线", [&](long double x) { return normal_density(x, mean, sd); },
                         bins.front().low, bins.back().high, scale);
}

}  // namespace velmora::charts
