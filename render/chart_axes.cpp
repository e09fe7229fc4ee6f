/*
 * Computes the data ranges and tick positions a chart panel's axes are drawn with. Box plots, mean
 * bars and bars put category i at x = i and get a fixed x range. Every other x range, and every y
 * range, gathers the finite values of the drawn elements into an Extent and pads it. ticks picks a
 * step of 1, 2 or 5 times a power of ten for a range, and tick_label prints a value with as many
 * decimals as that step needs.
 */
#include "render/chart_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace velmora::render {

namespace {

// Starts inverted (+inf, -inf), so the first finite value sets both ends. NaN and infinite values
// are skipped, and an Extent with no finite value stays inverted.
struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void add(double v) {
        if (!std::isfinite(v)) return;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // An empty extent gives [0, 1]. Values 2..12 give a pad of 0.5 and [1.5, 12.5]. With from_zero
    // the low end drops to 0 and gets no pad: [0, 12.6]. A single value 3 gives [2.5, 3.5].
    Range padded(bool from_zero) const {
        if (!(low <= high)) return {0, 1};
        Range r{low, high};
        if (from_zero) r.low = std::min(0.0, r.low);
        if (r.low == r.high) return {r.low - 0.5, r.high + 0.5};
        const double pad = (r.high - r.low) * 0.05;
        return {from_zero && r.low == 0 ? 0 : r.low - pad, r.high + pad};
    }
};

bool categorical(const report::Chart& chart) {
    using Kind = report::Chart::Kind;
    return chart.kind == Kind::BoxPlot || chart.kind == Kind::MeanBars || chart.kind == Kind::Bars;
}

std::size_t category_count(const report::Chart& chart) {
    using Kind = report::Chart::Kind;
    if (chart.kind == Kind::BoxPlot) return chart.boxes.size();
    if (chart.kind == Kind::MeanBars) return chart.means.size();
    return chart.categories.size();
}

}  // namespace

Range x_range(const report::Chart& chart) {
    // k categories give [0.5, k + 0.5], so each category is centred in a slot one unit wide. With
    // no categories the range is [0.5, 1.5].
    if (categorical(chart)) return {0.5, static_cast<double>(std::max<std::size_t>(category_count(chart), 1)) + 0.5};
    Extent e;
    for (const report::Bin& b : chart.bins) {
        e.add(b.low);
        e.add(b.high);
    }
    for (const report::Point& p : chart.points) e.add(p.x);
    for (const report::Curve& c : chart.curves)
        for (const report::Point& p : c.points) e.add(p.x);
    return e.padded(false);
}

Range y_range(const report::Chart& chart) {
    Extent e;
    for (const report::Box& b : chart.boxes) {
        // Empty boxes are skipped here and are not drawn either.
        if (b.n == 0) continue;
        e.add(b.lower_whisker);
        e.add(b.upper_whisker);
        e.add(b.mean);
        if (!b.outliers.empty()) {
            // Only the first and last outlier are added, which covers them all when the list is in
            // order.
            e.add(b.outliers.front());
            e.add(b.outliers.back());
        }
    }
    for (const report::MeanBar& m : chart.means) {
        e.add(m.mean);
        e.add(m.lower);
        e.add(m.upper);
    }
    for (const report::Bin& b : chart.bins) e.add(static_cast<double>(b.count));
    for (const report::Point& p : chart.points) e.add(p.y);
    for (const report::Curve& c : chart.curves)
        for (const report::Point& p : c.points) e.add(p.y);
    for (const report::Band& b : chart.bands)
        for (std::size_t i = 0; i < b.x.size(); ++i) {
            e.add(b.lower[i]);
            e.add(b.upper[i]);
        }
    for (const report::BarSeries& s : chart.bars)
        for (const double v : s.values) e.add(v);
    // Counts and bar heights start from zero.
    const bool from_zero = chart.kind == report::Chart::Kind::Histogram || chart.kind == report::Chart::Kind::Bars;
    return e.padded(from_zero);
}

std::vector<double> ticks(const Range& range, int count) {
    const double span = range.high - range.low;
    // An empty or infinite span gives no ticks.
    if (!(span > 0) || !std::isfinite(span)) return {};
    const double raw = span / std::max(count, 1);
    // Example: a span of 11 with count 6 gives raw 1.83, power 1 and step 2. For [1.5, 12.5] the
    // ticks are 2, 4, ..., 12.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power) {
            step = m * power;
            break;
        }
    std::vector<double> out;
    for (double v = std::ceil(range.low / step) * step; v <= range.high + step * 1e-9; v += step)
        out.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    return out;
}

std::string tick_label(double value, double step) {
    // Step 0.2 gives 1 decimal and step 0.05 gives 2; steps of 1 or more give none. The 1e-9 keeps
    // step 0.1 at one decimal when log10 rounds just past 1. The count is capped at 10.
    const int decimals = step >= 1 ? 0 : std::min(10, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace velmora::render
