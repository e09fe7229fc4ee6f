/*
 * Builds the report::Chart and report::Figure values that the analyses attach to their results,
 * filling each chart's kind, titles and series from raw columns or column summaries. The
 * arithmetic is delegated to box_of, histogram, normal_curve, least_squares, line_curve and
 * confidence_band. All three percentage charts funnel through row_percentages. scatter_matrix
 * reuses histogram_with_normal and scatter as its panels. with_figure attaches a finished figure
 * to an Outcome only when that outcome shows a report.
 */
#include "analyses/charts/figures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analyses/charts/box_plot.h"
#include "analyses/charts/fitted_line.h"
#include "analyses/charts/histogram.h"
#include "numeric/distributions.h"

namespace velmora::charts {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Pairs elements index by index and stops at the shorter vector, so a longer column's extra values
// are dropped: a = {5, 7, 9}, b = {2, 3} gives {3, 4}.
std::vector<double> differences(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> d(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = a[i] - b[i];
    return d;
}

}  // namespace

// Each box is named from raw.summary.columns at the same index k, so the summary must have at
// least as many columns as the table. The differences box needs two columns; with only one,
// with_differences has no effect.
report::Chart columns_box_plot(const RawData& raw, bool with_differences) {
    report::Chart chart;
    chart.kind = report::Chart::Kind::BoxPlot;
    chart.title = "箱式图";
    chart.y_title = "观察值";
    const auto& columns = raw.table.columns;
    for (std::size_t k = 0; k < columns.size(); ++k)
        chart.boxes.push_back(box_of(raw.summary.columns[k].name, columns[k].values));
    if (with_differences && columns.size() >= 2)
        chart.boxes.push_back(box_of("差值", differences(columns[0].values, columns[1].values)));
    return chart;
}

// The limits start as NaN and stay NaN when n < 2 (no degrees of freedom) or sd is not finite.
// Otherwise the half-width is |invt(n − 1, 0.025)|·sd/√n, and fabs keeps it positive whatever sign
// the 0.025 quantile carries. Example: n = 10, sd = 2 gives t ≈ 2.262, so the half-width is about
// 2.262·2/3.162 ≈ 1.431.
report::MeanBar mean_bar(std::string name, long double mean, long double sd, long double n) {
    report::MeanBar bar{std::move(name), static_cast<double>(mean), kNaN, kNaN};
    if (n < 2 || !std::isfinite(sd)) return bar;
    const long double half = std::fabs(invt(static_cast<int>(n - 1), 0.025)) * sd / std::sqrt(n);
    bar.lower = static_cast<double>(mean - half);
    bar.upper = static_cast<double>(mean + half);
    return bar;
}

report::Chart mean_bars(const std::vector<ColumnSummary>& columns) {
    report::Chart chart;
    chart.kind = report::Chart::Kind::MeanBars;
    chart.title = "均数及95%置信区间";
    chart.y_title = "均数";
    // One bar per summary, in the summaries' order.
    for (const ColumnSummary& c : columns) chart.means.push_back(mean_bar(c.name, c.mean, sd_of(c), c.n));
    return chart;
}

// The note replaces the curve whenever normal_curve returns no points. That happens for a
// non-positive sd, and also for empty values, because histogram then yields no bins.
report::Chart histogram_with_normal(const std::string& name, const std::vector<double>& values,
                                    long double mean, long double sd) {
    report::Chart chart;
    chart.kind = report::Chart::Kind::Histogram;
    chart.title = name;
    chart.x_title = name;
    chart.y_title = "频数";
    chart.bins = histogram(values);
    report::Curve curve = normal_curve(chart.bins, values.size(), mean, sd);
    if (curve.points.empty())
        chart.note = "标准差为0，无正态曲线";
    else
        chart.curves.push_back(std::move(curve));
    return chart;
}

// Only the first min(x.size(), y.size()) pairs are plotted.
report::Chart scatter(const std::vector<double>& x, const std::vector<double>& y, std::string x_title,
                      std::string y_title) {
    report::Chart chart;
    chart.kind = report::Chart::Kind::Scatter;
    chart.title = "散点图";
    chart.x_title = std::move(x_title);
    chart.y_title = std::move(y_title);
    const std::size_t n = std::min(x.size(), y.size());
    chart.points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) chart.points.push_back({x[i], y[i]});
    return chart;
}

report::Chart scatter_with_line(const std::vector<double>& x, const std::vector<double>& y,
                                std::string x_title, std::string y_title, bool band) {
    report::Chart chart = scatter(x, y, std::move(x_title), std::move(y_title));
    const auto line = least_squares(x, y);
    if (!line) {
        chart.note = "X的值全部相等，无回归直线";
        return chart;
    }
    // x is never empty here, because least_squares succeeded and so required at least two pairs;
    // the line and band span the observed x range.
    const auto [low, high] = std::minmax_element(x.begin(), x.end());
    chart.curves.push_back(line_curve(*line, *low, *high));
    if (band) {
        // confidence_band returns an empty band when n ≤ 2, and in that case no band is added.
        report::Band b = confidence_band(*line, *low, *high);
        if (!b.x.empty()) chart.bands.push_back(std::move(b));
    }
    return chart;
}

// k is capped at kMaxMatrixVariables. With 8 names, 6 variables are drawn and the title says so.
// table must hold at least k columns, since they are read by index.
report::Figure scatter_matrix(const std::vector<std::string>& names, const NumericColumns& table) {
    const std::size_t k = std::min(names.size(), kMaxMatrixVariables);
    report::Figure figure;
    figure.title = "散点图矩阵";
    if (names.size() > k) figure.title += "(仅显示前" + std::to_string(k) + "个变量)";
    // k panels per row, giving a k × k grid filled row by row.
    figure.columns = static_cast<int>(k);
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) {
            const auto& yi = table.columns[i].values;
            const auto& xj = table.columns[j].values;
            // On the diagonal, mean and sd are passed as 0, so normal_curve draws nothing and
            // writes its zero-sd note; that note and any curves are cleared just below. Off the
            // diagonal, variable j is on the x axis and variable i on the y axis.
            report::Chart panel = i == j ? histogram_with_normal(names[i], yi, 0, 0) : scatter(xj, yi, names[j], names[i]);
            panel.title = i == j ? names[i] : "";
            panel.note.clear();
            panel.curves.clear();
            figure.charts.push_back(std::move(panel));
        }
    return figure;
}

// A count of 15 gives the suffix naming 12; a count of 12 or fewer gives "".
std::string panels_shown(std::size_t count) {
    return count > kMaxPanels ? "(仅显示前" + std::to_string(kMaxPanels) + "个)" : "";
}

// The number of series is fixed by `columns`. A short row is padded with 0. A longer row's extra
// counts still enter the row total but get no bar. Example: a row {1, 3} gives 25 and 75. A row
// totalling 0 gives all zeros instead of dividing by zero.
report::Chart row_percentages(const std::vector<std::string>& rows, const std::vector<std::string>& columns,
                              const std::vector<std::vector<long double>>& counts) {
    report::Chart chart;
    chart.kind = report::Chart::Kind::Bars;
    chart.title = "行百分比";
    chart.y_title = "百分比(%)";
    chart.categories = rows;
    for (const std::string& name : columns) chart.bars.push_back({name, {}});
    for (const auto& row : counts) {
        long double total = 0;
        for (const long double c : row) total += c;
        for (std::size_t j = 0; j < chart.bars.size(); ++j) {
            const long double c = j < row.size() ? row[j] : 0;
            chart.bars[j].values.push_back(total > 0 ? static_cast<double>(100 * c / total) : 0.0);
        }
    }
    return chart;
}

// The column labels grow to the widest row, so every count gets a series. Labels are numbered from
// 1.
report::Chart table_percentages(const std::vector<std::vector<long double>>& counts) {
    std::vector<std::string> rows, columns;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        rows.push_back("第" + std::to_string(i + 1) + "行");
        while (columns.size() < counts[i].size()) columns.push_back("第" + std::to_string(columns.size() + 1) + "列");
    }
    return row_percentages(rows, columns, counts);
}

// Each grid column becomes one row of counts (a group), converted from double to long double. The
// number of grades follows the longest column.
report::Chart grade_percentages(const RawData& raw) {
    std::vector<std::string> groups, grades;
    std::vector<std::vector<long double>> counts;
    for (std::size_t j = 0; j < raw.table.columns.size(); ++j) {
        groups.push_back(raw.summary.columns[j].name);
        const auto& values = raw.table.columns[j].values;
        counts.emplace_back(values.begin(), values.end());
        while (grades.size() < values.size()) grades.push_back("等级" + std::to_string(grades.size() + 1));
    }
    report::Chart chart = row_percentages(groups, grades, counts);
    // The groups are the grid's columns: each bar is a grade's share of its
    // column's total, the group's composition over the grades.
    chart.title = "各组等级构成比";
    return chart;
}

report::Figure figure_of(report::Chart chart) {
    report::Figure figure;
    figure.charts.push_back(std::move(chart));
    return figure;
}

// For a Keep or Clear view, the figure is discarded.
Outcome with_figure(Outcome outcome, report::Figure figure) {
    if (outcome.view == Outcome::View::Show) outcome.figure = std::move(figure);
    return outcome;
}

}  // namespace velmora::charts
