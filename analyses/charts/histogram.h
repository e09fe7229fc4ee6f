#pragma once
// Histogram classes by Sturges' rule: k = ⌈log2 n⌉ + 1 classes of equal
// width spanning the smallest to the largest value, each [low, high) and the
// last one closed, so every value is counted once. A group of equal values
// is one class of width 1 centred on the value. No classes when the values
// or their spread lie beyond the range of a double.
#include <span>
#include <vector>

#include "report/chart.h"

namespace velmora::charts {

std::vector<report::Bin> histogram(std::span<const double> values);

// The normal density of mean and sd scaled to the histogram's counts
// (n · class width · φ), across the classes; no points when sd is not
// positive or there are no classes.
report::Curve normal_curve(const std::vector<report::Bin>& bins, std::size_t n, long double mean,
                           long double sd);

}  // namespace velmora::charts
