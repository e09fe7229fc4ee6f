// The normal Q–Q plot: each ordered value against the normal quantile of
// its plotting position (i − 3/8)/(n + 1/4) (Blom's, the scores the
// Shapiro–Wilk coefficients start from), with the line mean + sd·z that the
// points follow when the values are normal. Beyond kMaxQqPoints values an
// evenly spaced selection of the order statistics, the extremes included,
// draws the same picture.
#include <algorithm>
#include <cmath>

#include "analyses/charts/figures.h"
#include "numeric/distributions.h"

namespace velmora::charts {

namespace {

constexpr std::size_t kMaxQqPoints = 2000;

}  // namespace

report::Chart normal_qq(const std::string& name, std::vector<double> values) {
    report::Chart chart;
    chart.kind = report::Chart::Kind::Scatter;
    chart.title = name;
    chart.x_title = "正态分位数";
    chart.y_title = name;
    const std::size_t n = values.size();
    if (n < 3) {
        chart.note = "数据少于3个，无Q-Q图";
        return chart;
    }
    std::sort(values.begin(), values.end());
    long double sum = 0, squares = 0;
    for (const double x : values) sum += x;
    const long double mean = sum / n;
    for (const double x : values) squares += (x - mean) * (x - mean);
    const long double sd = std::sqrt(squares / (n - 1));
    const std::size_t shown = std::min(n, kMaxQqPoints);
    chart.points.reserve(shown);
    for (std::size_t k = 0; k < shown; ++k) {
        const std::size_t i = shown == n ? k : k * (n - 1) / (shown - 1);
        const double z = invnorm((i + 1 - 0.375) / (static_cast<double>(n) + 0.25));
        chart.points.push_back({z, values[i]});
    }
    if (sd > 0) {
        const double low = chart.points.front().x, high = chart.points.back().x;
        chart.curves.push_back({"",
                                {{low, static_cast<double>(mean + sd * low)}, {high, static_cast<double>(mean + sd * high)}}});
    } else {
        chart.note = "标准差为0，无参考线";
    }
    return chart;
}

report::Figure with_qq_plots(report::Chart chart, const RawData& raw) {
    report::Figure figure = figure_of(std::move(chart));
    const auto& columns = raw.summary.columns;
    for (std::size_t k = 0; k < columns.size() && figure.charts.size() < kMaxPanels; ++k)
        figure.charts.push_back(normal_qq(columns[k].name, raw.table.columns[k].values));
    figure.columns = 2;
    return figure;
}

}  // namespace velmora::charts
