#pragma once
// The power curve of a planned study: the power against the size per group,
// the size chosen marked on it and, when a power was aimed at, that level
// drawn across.
#include <functional>
#include <optional>
#include <string>

#include "report/chart.h"

namespace velmora::charts {

inline constexpr int kPowerCurvePoints = 200;

// `points` sizes evenly from `low` to `high` (sizes between integers too, so
// the curve is smooth), a size whose power is not a number left out. The
// chosen point is given as the report prints it: a design that rounds its
// other groups up at a whole size lies a little off the curve there.
report::Chart power_curve(const std::function<long double(long double)>& power, double low, double high,
                          report::Point chosen, std::optional<double> target, std::string x_title,
                          int points = kPowerCurvePoints);

}  // namespace velmora::charts
