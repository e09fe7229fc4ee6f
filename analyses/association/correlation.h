#pragma once
// What the correlation procedures share: the variables the combo boxes name,
// paired by grid row, and the report of Pearson's and Spearman's
// coefficients.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analyses/association/common.h"
#include "analyses/common/inputs.h"

namespace velmora::association {

inline constexpr const char* kSameColumnMessage = "请选择两个不同计算列";
inline constexpr const char* kCountMessage = "两列数值数量不相同";
inline constexpr const char* kZeroDeviationMessage = "标准差=0,不能计算相关系数。";

inline constexpr report::Verdicts kCorrelationVerdicts{"有显著性相关关系", "没有显著性相关关系"};

// The grid column a combo box names: its items "C1" … "C10" name columns
// 1 … 10; the second control variable's first item "无" names none (0).
int named_column(const Inputs& in, std::string_view combo);

// The values of `columns` (grid column numbers) in the grid rows where every
// one of them holds a number, so that the i-th values belong to one row; a
// row with a blank or text in any of them is left out, and the report says
// how many were (left_out_rows_note).
NumericColumns complete_rows(const GridModel& grid, const std::vector<int>& columns);

// The two variables of Pearson, Spearman and Kendall, checked, or the
// outcome that ends the action.
struct TwoVariables {
    std::vector<double> x, y;
    ColumnSummaries summary;  // of the paired values, named "X:…" and "Y:…"
    std::string x_name, y_name;  // the columns' own names, for the chart's axes
    int left_out = 0;            // rows with one of X, Y blank or not a number
};
std::variant<TwoVariables, Outcome> two_variables(const ActionInput& input);

// What the scatter of a two-variable correlation draws over its points: a
// least-squares line belongs to Pearson's r alone, since the rank
// coefficients measure a monotone relation, not a straight line.
enum class FittedLine { Line, None };

// The chart beside a two-variable correlation: the scatter of Y on X (with
// the least-squares line for FittedLine::Line), or, when more than two columns are
// ticked, the scatter matrix of the ticked columns.
report::Figure correlation_figure(const ActionInput& input, const TwoVariables& data, FittedLine fit);

// Σ(x − x̄)(y − ȳ) / √(Σ(x − x̄)² Σ(y − ȳ)²); NaN when either sum of
// squares is 0.
long double correlation(std::span<const double> x, std::span<const double> y);

// Values tie when they agree to 10 decimal places. A variable's tie groups
// in ascending order of value: the group of each value (0, 1, …, in input
// order) and the size of each group.
struct TieGroups {
    std::vector<std::uint32_t> group;
    std::vector<std::uint32_t> size;
};
TieGroups tie_groups(std::span<const double> values);

// The report of Pearson's or Spearman's coefficient r of the two variables:
// their descriptive block, then under `title` r, its P and Fisher's
// interval; the chart is correlation_figure's. `undefined_reason` says why r
// is NaN when it is.
Outcome correlation_report(const TwoVariables& data, std::string_view title, long double r,
                           std::string_view undefined_reason, const ActionInput& input, FittedLine fit);

}  // namespace velmora::association
