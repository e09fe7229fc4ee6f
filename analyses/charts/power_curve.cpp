/*
 * Samples a caller-supplied power function at evenly spaced sizes and plots the result as a
 * scatter chart's curve. A horizontal line at the target power is added when one is given, and the
 * chosen design is marked when its power is finite.
 */
#include "analyses/charts/power_curve.h"

#include <cmath>

namespace velmora::charts {

report::Chart power_curve(const std::function<long double(long double)>& power, double low, double high,
                          report::Point chosen, std::optional<double> target, std::string x_title,
                          int points) {
    report::Chart chart;
    chart.kind = report::Chart::Kind::Scatter;
    chart.title = "检验效能曲线";
    chart.x_title = std::move(x_title);
    chart.y_title = "检验效能";
    report::Curve curve{"检验效能", {}};
    for (int i = 0; i < points; ++i) {
        // A single point takes `low` instead of dividing by zero. With the defaults, 200 points
        // run from low to high in steps of (high − low)/199.
        const double n = points == 1 ? low : low + (high - low) * i / (points - 1);
        const auto p = static_cast<double>(power(n));
        if (std::isfinite(p)) curve.points.push_back({n, p});
    }
    chart.curves.push_back(std::move(curve));
    if (target) chart.curves.push_back({"目标检验效能", {{low, *target}, {high, *target}}});
    // A chosen point whose power is not finite is left off.
    if (std::isfinite(chosen.y)) chart.points.push_back(chosen);
    return chart;
}

}  // namespace velmora::charts
