// Multiple linear regression of the last ticked column on the others, with
// the F test of the whole equation and R². The coefficients come from
// Householder QR on the centred columns rather than from the normal
// equations, which square the condition of ill-conditioned data (NIST
// Longley, Wampler) and lose half the digits; the residual sum of squares
// is summed from the residuals, so an exact fit is recognised as one.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "analyses/charts/figures.h"
#include "analyses/association/association.h"
#include "analyses/association/common.h"
#include "analyses/association/correlation.h"
#include "analyses/common/report_blocks.h"
#include "data/complete_rows.h"
#include "numeric/distributions.h"
#include "numeric/linalg.h"
#include "numeric/rounding.h"

namespace velmora::association {

namespace {

constexpr report::Verdicts kEquationVerdicts{"回归方程具有统计学意义", "回归方程不具有统计学意义"};

// A predictor whose part not explained by the others is below this share of
// its own size cannot be told from a combination of them: typed values
// carry 15 to 17 significant digits.
constexpr long double kNegligibleShare = 1e-13L;

struct Fit {
    std::vector<long double> b;  // b₁ … b_p
    long double b0 = 0, ssr = 0, sse = 0, sst = 0;
};

std::vector<long double> centred(const std::vector<double>& values, long double mean) {
    std::vector<long double> c(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) c[i] = values[i] - mean;
    return c;
}

long double dot(const std::vector<long double>& a, const std::vector<long double>& b) {
    long double sum = 0.0L;
    for (std::size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
    return sum;
}

long double norm_of(const std::vector<double>& values) {
    long double sum = 0.0L;
    for (const double v : values) sum += static_cast<long double>(v) * v;
    return std::sqrt(sum);
}

// Y is the last column. Nothing when the predictors are collinear. The
// residuals are summed from the data, not from the centred copies, which
// the decomposition takes over.
std::optional<Fit> fit_plane(const NumericColumns& table, const ColumnSummaries& summary) {
    const std::size_t p = table.columns.size() - 1;
    const std::vector<double>& y_values = table.columns[p].values;
    const long double y_mean = summary.columns[p].mean;
    const std::vector<long double> y = centred(y_values, y_mean);
    std::vector<std::vector<long double>> x(p);
    std::vector<long double> negligible(p), lxy(p);
    for (std::size_t j = 0; j < p; ++j) {
        x[j] = centred(table.columns[j].values, summary.columns[j].mean);
        negligible[j] = kNegligibleShare * norm_of(table.columns[j].values);
        lxy[j] = dot(x[j], y);
    }
    auto b = householder_least_squares(std::move(x), y, negligible);
    if (!b) return std::nullopt;

    Fit fit;
    fit.b = std::move(*b);
    fit.b0 = y_mean;
    for (std::size_t j = 0; j < p; ++j) {
        fit.b0 -= fit.b[j] * summary.columns[j].mean;
        fit.ssr += fit.b[j] * lxy[j];
    }
    for (std::size_t i = 0; i < y.size(); ++i) {
        long double residual = y[i];
        for (std::size_t j = 0; j < p; ++j)
            residual -= fit.b[j] * (table.columns[j].values[i] - summary.columns[j].mean);
        fit.sse += residual * residual;
        fit.sst += y[i] * y[i];
    }
    return fit;
}

// "Y=b₀+b₁X₁-b₂X₂…" with b₀ rounded as plain text.
std::string equation(const Fit& fit, const Decimals& dec) {
    std::string text = "Y=" + typed_text(RoundFloat(dec.test_dec, fit.b0));
    for (std::size_t j = 0; j < fit.b.size(); ++j) {
        const long double b = fit.b[j];
        if (b > 0)
            text += "+" + RoundFloatStr(dec.test_dec, b);
        else if (b < 0)
            text += "-" + typed_text(std::fabs(RoundFloat(dec.test_dec, b)));
        else
            text += "+0";
        text += "X<sub>" + std::to_string(j + 1) + "</sub>";
    }
    return text;
}

// "X1:name" … for the predictors, "Y:name" for the response.
ColumnSummaries named_variables(ColumnSummaries summary) {
    for (std::size_t j = 0; j + 1 < summary.columns.size(); ++j)
        summary.columns[j].name = "X" + std::to_string(j + 1) + ":" + summary.columns[j].name;
    summary.columns.back().name = "Y:" + summary.columns.back().name;
    return summary;
}

// Residuals against fitted values, with the line of zero residual: the
// picture that shows a curve or a funnel the equation misses.
report::Figure residual_figure(const NumericColumns& table, const Fit& fit, const std::string& y_name) {
    const std::size_t k = table.columns.size() - 1;
    std::vector<double> fitted, residuals;
    for (int i = 0; i < table.n; ++i) {
        long double y_hat = fit.b0;
        for (std::size_t j = 0; j < k; ++j) y_hat += fit.b[j] * table.columns[j].values[i];
        fitted.push_back(static_cast<double>(y_hat));
        residuals.push_back(static_cast<double>(table.columns[k].values[i] - y_hat));
    }
    report::Chart chart = charts::scatter(fitted, residuals, y_name + "预测值", "残差");
    chart.title = "残差图";
    const auto [low, high] = std::minmax_element(fitted.begin(), fitted.end());
    chart.curves.push_back({"残差=0", {{*low, 0}, {*high, 0}}});
    return charts::figure_of(std::move(chart));
}

}  // namespace

Outcome multiple_regression(const ActionInput& input) {
    const auto raw = raw_columns(input, ReadMode::PerColumn);
    if (!raw) return cleared_silently();
    if (raw->table.columns.size() < 2) return stop("请选择两个以上计算列");
    // The variables pair by grid row: rows where one of them is blank or
    // not a number are left out, and the report says how many.
    const GridModel& grid = *input.grid("SGrid3");
    std::vector<int> columns;
    for (const NumericColumn& column : raw->table.columns) columns.push_back(column.column);
    const NumericColumns table = complete_rows(grid, columns);
    if (table.n < 2) return too_few_values_cleared(ReadMode::CompleteRows);
    const ColumnSummaries summary = column_summaries(grid, table);

    const int k = static_cast<int>(table.columns.size());
    const int p = k - 1, df = table.n - k;
    // Centred, n rows span at most n − 1 directions.
    const std::optional<Fit> fit = table.n > p ? fit_plane(table, summary) : std::nullopt;
    if (!fit) return stop(kSingularMatrixMessage);
    if (df == 0 || constant(summary.columns.back())) return stop("不满足计算条件，不能计算回归分析");

    const Decimals& dec = input.dec;
    const bool exact = fit->sse <= kExactFitShare * fit->sst;
    const std::string_view reason = exact ? kExactFitReason : "";
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double f = exact ? nan : RoundFloat(dec.test_dec, (fit->ssr / p) / (fit->sse / df));
    const long double p_value = report::rounded_p(dec.p_dec, f2p(p, df, static_cast<double>(f)));
    const long double r2 = exact ? 1.0L : fit->ssr / fit->sst;

    report::Table report_table(k + 1);
    regression_descriptives(report_table, named_variables(summary), dec);
    left_out_rows_note(report_table, incomplete_rows(grid, columns));
    report_table.title("多元线性回归分析")
        .title(equation(*fit, dec))
        .title("F检验")
        .row("自由度", count_text(p) + "，" + count_text(df))
        .row("统计量F", report::fixed(dec.test_dec, f, reason))
        .row("P(双侧)", report::fixed(dec.p_dec, p_value, reason))
        .rows(report::significance_rows(p_value, report_table.columns(), kEquationVerdicts))
        .title("决定系数")
        .row("R<sup>2</sup>", report::fixed(dec.test_dec, r2, reason));
    report::Document doc(input.style);
    doc << report_table;
    return charts::with_figure(finish(doc, 1, input), residual_figure(table, *fit, summary.columns.back().name));
}

}  // namespace velmora::association
