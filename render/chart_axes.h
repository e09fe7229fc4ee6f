#pragma once
// The value axes of a chart panel: a range padded around the data and ticks
// at 1, 2 or 5 times a power of ten.
#include <vector>

#include "report/chart.h"

namespace velmora::render {

struct Range {
    double low = 0, high = 1;
};

// The x and y ranges of a panel: categories at 1..k sit in [0.5, k + 0.5];
// value ranges cover every finite value drawn, padded by 5 %, and a single
// value gets a unit-wide range about it.
Range x_range(const report::Chart& chart);
Range y_range(const report::Chart& chart);

// About `count` ticks inside the range.
std::vector<double> ticks(const Range& range, int count);
// A tick's label: as few decimals as the step needs.
std::string tick_label(double value, double step);

}  // namespace velmora::render
