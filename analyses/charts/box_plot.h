#pragma once
// Box-plot statistics of one group (Tukey's box plot): the quartiles the
// descriptive report prints (medians of the lower and upper halves), the
// median, whiskers to the last value within 1.5 interquartile ranges of the
// box, the values beyond as outliers, and the mean. Linear in the group's
// size: the quartiles come from selection, the whiskers and outliers from
// one pass each.
#include <string>
#include <vector>

#include "report/chart.h"

namespace velmora::charts {

// A group of one value is a box of that value with no whiskers; a group of
// equal values likewise. An empty group gives n = 0 and nothing to draw.
report::Box box_of(std::string name, const std::vector<double>& values);

}  // namespace velmora::charts
