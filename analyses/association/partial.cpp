// Partial correlation of X and Y with one or two control variables: the
// zero-order matrix with each coefficient's t test, then the first-order
// coefficient r_XY·Z = (r_XY − r_XZ·r_YZ) / √((1 − r_XZ²)(1 − r_YZ²)),
// applied twice for two controls (r_XY·Z1Z2 from the coefficients given Z1).
#include <algorithm>
#include <cmath>

#include "analyses/charts/figures.h"
#include "analyses/association/association.h"
#include "analyses/association/correlation.h"
#include "analyses/common/report_blocks.h"
#include "data/complete_rows.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/levels.h"

namespace velmora::association {

namespace {

using Matrix = std::vector<std::vector<long double>>;

// The order X, Y, Z1, Z2 in columns is the index order that zero_order and partial_coefficient
// rely on. The two messages depend on whether a second control is used.
struct Variables {
    std::vector<int> columns;  // X, Y, Z1 and Z2 when it is used
    const char* different_message;
    const char* too_few_message;
};

// The fourth selector is optional: when named_column returns 0 for it, there is one control, and
// the three-column messages are chosen.
Variables named_variables(const ActionInput& input) {
    const Inputs in(input, "jsxgfx");
    Variables v;
    v.columns = {named_column(in, "xgfxComboBox1"), named_column(in, "xgfxComboBox2"),
                 named_column(in, "xgfxComboBox3")};
    const int second = named_column(in, "xgfxComboBox4");
    if (second != 0) v.columns.push_back(second);
    v.different_message = second != 0 ? "请选择不同计算列" : "请选择三个不同计算列";
    v.too_few_message = second != 0 ? "请输入至少4列数据" : "请输入至少3列数据";
    return v;
}

// Takes a copy, so sorting leaves the X, Y, Z order of the caller intact. After the sort,
// duplicates are neighbours: for example, {3, 5, 3} becomes {3, 3, 5}, and the result is false.
bool all_different(std::vector<int> columns) {
    std::sort(columns.begin(), columns.end());
    return std::adjacent_find(columns.begin(), columns.end()) == columns.end();
}

// Builds a symmetric matrix with 1 on the diagonal, computed from the complete rows only. Row and
// column i follow the order of Variables::columns.
Matrix zero_order(const NumericColumns& pairs) {
    const std::size_t k = pairs.columns.size();
    Matrix r(k, std::vector<long double>(k, 1.0L));
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = i + 1; j < k; ++j)
            r[i][j] = r[j][i] = correlation(pairs.columns[i].values, pairs.columns[j].values);
    return r;
}

// For example, with all three coefficients at 0.5: (0.5 − 0.25) / √(0.75·0.75) ≈ 0.333. A control
// correlating ±1 with X or Y makes the denominator zero, and partial_cells reports the resulting
// NaN as undefined.
long double first_order(long double r_xy, long double r_xz, long double r_yz) {
    return (r_xy - r_xz * r_yz) / std::sqrt((1 - r_xz * r_xz) * (1 - r_yz * r_yz));
}

// Index 2 is Z1 and index 3 is Z2, so x_z2 and y_z2 are r_XZ2·Z1 and r_YZ2·Z1, and the last call
// removes Z2 from r_XY·Z1.
long double partial_coefficient(const Matrix& r) {
    if (r.size() == 3) return first_order(r[0][1], r[0][2], r[1][2]);
    const long double xy = first_order(r[0][1], r[0][2], r[1][2]);
    const long double x_z2 = first_order(r[0][3], r[0][2], r[3][2]);
    const long double y_z2 = first_order(r[1][3], r[1][2], r[3][2]);
    return first_order(xy, x_z2, y_z2);
}

// Returns NaN instead of calling t2p when no degrees of freedom remain or when t is infinite or
// NaN.
long double t_p(int df, long double t) {
    if (df < 1 || !std::isfinite(t)) return std::numeric_limits<long double>::quiet_NaN();
    return t2p(df, static_cast<double>(t));
}

// r, df and P of one zero-order coefficient; a coefficient rounding to ±1
// has nothing left to test.
std::vector<std::string> zero_order_cells(long double r, int n, const Decimals& dec) {
    // The t test uses the displayed, rounded r, so the P agrees with the r in the table. For
    // example, r = 0.6 with df = 9 gives t = 0.6 / √(0.64/9) = 2.25.
    const long double rounded = RoundFloat(dec.test_dec, r);
    const std::string r_text = RoundFloatStr(dec.test_dec, rounded);
    const int df = n - 2;
    if (df < 1) return {r_text, count_text(df), report::undefined(report::kNoDegreesOfFreedom)};
    // A rounded ±1 would put zero in the t denominator, so these cells are shown the way the
    // diagonal is.
    if (std::fabs(rounded) == 1) return {r_text, "0", "."};
    const long double p = t_p(df, rounded / std::sqrt((1 - rounded * rounded) / df));
    return {r_text, count_text(df), report::p_text(dec.p_dec, p)};
}

std::string zero_order_table(const Matrix& r, const std::vector<std::string>& names, int n,
                             const Decimals& dec) {
    report::Table table(names.size() == 3 ? 12 : 15);
    // The header is in two rows: each variable name spans its three columns, then each variable
    // has its coefficient, df and P subheads.
    table.title("相关性").rows(report::spanned_row(report::blank_cell, names, 3));
    std::vector<std::string> heads{std::string(report::blank_cell)};
    for (std::size_t i = 0; i < names.size(); ++i) heads.insert(heads.end(), {"相关系数", "自由度", "P"});
    table.cells(heads);
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::vector<std::string> cells;
        for (std::size_t j = 0; j < names.size(); ++j) {
            // A variable against itself is shown as a fixed 1, df 0 and a dot, with no test.
            const auto three = i == j ? std::vector<std::string>{RoundFloatStr(dec.test_dec, 1), "0", "."}
                                      : zero_order_cells(r[i][j], n, dec);
            cells.insert(cells.end(), three.begin(), three.end());
        }
        table.cells(names[i], cells);
    }
    return table.closed(1);
}

// r_p, df and P. With one control the t statistic takes the rounded r_p,
// with two the unrounded one.
std::vector<std::string> partial_cells(long double r_p, int controls, int n, const Decimals& dec) {
    // For example, 15 complete rows with one control give df = 12.
    const int df = n - 2 - controls;
    const long double rounded = RoundFloat(dec.test_dec, r_p);
    const std::string_view reason = "控制变量与X或Y完全相关";
    const bool perfect = std::fabs(rounded) == 1;
    // A perfect coefficient is printed as plain text rather than as a fixed-decimal figure.
    const std::string r_text = perfect ? typed_text(rounded) : report::fixed(dec.test_dec, rounded, reason);
    // With no degrees of freedom left the coefficient is ±1 whatever the
    // data: nothing is tested, so the P is no P at all, never 0.
    if (df < 1) return {r_text, count_text(df), report::undefined(report::kNoDegreesOfFreedom)};
    if (perfect) return {r_text, count_text(df), "0"};
    const long double r_t = controls == 1 ? rounded : r_p;
    // For example, r = 0.5 with df = 12 gives t = 0.5·√(12/0.75) = 2.
    const long double p = t_p(df, r_t * std::sqrt(df / (1 - r_t * r_t)));
    // A NaN r_p, from a control perfectly correlated with X or Y, gives an undefined P with the
    // same reason as the r cell.
    return {r_text, count_text(df), std::isnan(r_p) ? report::undefined(reason) : report::p_text(dec.p_dec, p)};
}

report::Table partial_table(long double r_p, const std::vector<std::string>& names, int n,
                            const Decimals& dec) {
    const int controls = static_cast<int>(names.size()) - 2;
    std::string title = "相关性（控制变量：" + names[2];
    if (controls == 2) title += "," + names[3];
    title += "）";
    const std::vector<std::string> cells = partial_cells(r_p, controls, n, dec);
    const std::vector<std::string> self{"1", "0", "."};
    // The X row is the self cells followed by the partial cells, and the Y row is the reverse,
    // mirroring a symmetric 2×2 layout.
    std::vector<std::string> x_row = self, y_row = cells;
    x_row.insert(x_row.end(), cells.begin(), cells.end());
    y_row.insert(y_row.end(), self.begin(), self.end());
    report::Table table(8);
    table.title(title)
        .rows(report::spanned_row(report::blank_cell, {names[0], names[1]}, 3))
        .cells(report::blank_cell, {"相关系数", "自由度", "P", "相关系数", "自由度", "P"})
        .cells(names[0], x_row)
        .cells(names[1], y_row);
    return table;
}

}  // namespace

Outcome partial_correlation(const ActionInput& input) {
    const auto raw = raw_columns(input, ReadMode::PerColumn);
    if (!raw) return cleared_silently();
    const Variables named = named_variables(input);
    // Repeated selections are rejected before any count is checked, so the user sees the
    // same-column message first.
    if (!all_different(named.columns)) return stop(named.different_message);
    if (raw->table.columns.size() < named.columns.size()) return stop(named.too_few_message);
    // Counts the named columns that hold usable data. None at all gives the zero-deviation stop,
    // and only some gives the unequal-counts stop.
    const auto present = std::count_if(named.columns.begin(), named.columns.end(),
                                       [&](int c) { return usable(*raw, c); });
    if (present == 0) return stop(kZeroDeviationMessage);
    if (present < std::ssize(named.columns)) return stop("列数值数量不相同");

    const GridModel& grid = *input.grid("SGrid3");
    // Rows are paired across the named columns in X, Y, Z order. A row with a blank or non-numeric
    // cell in any of them is dropped, and the number dropped is noted in the descriptives.
    const NumericColumns pairs = complete_rows(grid, named.columns);
    const ColumnSummaries summary = column_summaries(grid, pairs);
    // A column can become constant only after rows are dropped, so this check runs on the paired
    // data.
    if (std::any_of(summary.columns.begin(), summary.columns.end(), constant))
        return stop(kZeroDeviationMessage);

    std::vector<std::string> names;
    for (const ColumnSummary& column : summary.columns) names.push_back(report::escape(column.name));
    const Matrix r = zero_order(pairs);
    report::Table descriptives(static_cast<int>(names.size()) + 1);
    descriptive_block(descriptives, summary, input.dec);
    left_out_rows_note(descriptives, incomplete_rows(grid, named.columns));
    report::Document doc(input.style);
    // The tables come in this order: descriptives, then the zero-order matrix, then the partial
    // coefficient.
    doc << descriptives.closed(1) << zero_order_table(r, names, pairs.n, input.dec)
        << partial_table(partial_coefficient(r), names, pairs.n, input.dec);
    // The chart takes the plain names, while the HTML tables above use the escaped ones.
    std::vector<std::string> plain;
    for (const ColumnSummary& column : summary.columns) plain.push_back(column.name);
    return charts::with_figure(finish(doc, 2, input), charts::scatter_matrix(plain, pairs));
}

}  // namespace velmora::association
