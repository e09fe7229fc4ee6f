#pragma once
// The charts the analyses put beside their reports, assembled from the shared
// computations: one builder per picture, so that every family draws a box
// plot, a histogram or a table's percentages alike.
#include <string>
#include <vector>

#include "analyses/charts/figures.h"
#include "analyses/common/raw_data.h"
#include "report/chart.h"

namespace velmora::charts {

// Box plots of the analysed columns, one per column under its name; with
// `differences` (paired columns, complete rows) a last box "差值" of the
// first column minus the second.
report::Chart columns_box_plot(const RawData& raw, bool differences = false);

// Each column's mean with its 95 % confidence interval, x̄ ± t(0.975, n − 1)·s/√n.
report::Chart mean_bars(const std::vector<ColumnSummary>& columns);
report::MeanBar mean_bar(std::string name, long double mean, long double sd, long double n);

// A histogram of the values by Sturges' rule with the normal curve of their
// mean and standard deviation; the x axis is the variable.
report::Chart histogram_with_normal(const std::string& name, const std::vector<double>& values,
                                    long double mean, long double sd);

// The normal Q–Q plot of the values: each ordered value against its normal
// score, with the line mean + sd·z (unnamed, so no legend covers the
// points); a note instead for fewer than 3 values.
report::Chart normal_qq(const std::string& name, std::vector<double> values);

// The pairs (x[i], y[i]) as points, the axes named after the variables.
report::Chart scatter(const std::vector<double>& x, const std::vector<double>& y, std::string x_title,
                      std::string y_title);
// The same with the least-squares line, and with its 95 % confidence band
// when `band`; a note says so when the x values leave no line.
report::Chart scatter_with_line(const std::vector<double>& x, const std::vector<double>& y,
                                std::string x_title, std::string y_title, bool band);

// A scatter matrix of several variables (complete rows): the panel in row i
// and column j plots variable i against variable j, the diagonal holds each
// variable's histogram. Only the first kMaxMatrixVariables are drawn, which
// the figure's title then says.
inline constexpr std::size_t kMaxMatrixVariables = 6;
report::Figure scatter_matrix(const std::vector<std::string>& names, const NumericColumns& table);

// Small multiples show at most this many panels; the figure's title says
// when more were asked for.
inline constexpr std::size_t kMaxPanels = 12;
// "仅显示前12个" when `count` exceeds kMaxPanels, else "".
std::string panels_shown(std::size_t count);

// A table of counts as a grouped bar chart: each row a category, its bars the
// row's counts as percentages of the row total, one series per column. A row
// of no counts has bars of 0.
report::Chart row_percentages(const std::vector<std::string>& rows, const std::vector<std::string>& columns,
                              const std::vector<std::vector<long double>>& counts);

// A table of counts typed as the textbook prints it: rows "第1行", "第2行", ...
// as categories, columns "第1列", ... as series.
report::Chart table_percentages(const std::vector<std::vector<long double>>& counts);

// Ranked data (each column a group's counts in the grades, in grade order)
// as the textbook's table of groups by grades: each group a category, its
// bars its counts as percentages of the group (of its grid column), one
// series per grade, titled as the composition it is ("各组等级构成比").
report::Chart grade_percentages(const RawData& raw);

// A figure of one chart.
report::Figure figure_of(report::Chart chart);
// `chart` followed by the normal Q–Q plot of each analysed column (at most
// kMaxPanels panels in all), two to a row.
report::Figure with_qq_plots(report::Chart chart, const RawData& raw);

// The outcome with its figure: only an outcome that shows a report draws
// one, so a calculation ending on a message leaves the tab empty.
Outcome with_figure(Outcome outcome, report::Figure figure);

}  // namespace velmora::charts
