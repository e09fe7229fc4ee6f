// Simple linear regression of Y on X by least squares: b = Lxy / Lxx,
// a = ȳ − b·x̄, with the F and t tests of β = 0, the 95% interval of β and
// the coefficient of determination. The residual sum of squares is summed
// from the residuals themselves, so an exact fit is recognised as one.
#include <cmath>
#include <limits>
#include <utility>

#include "analyses/charts/figures.h"
#include "analyses/association/association.h"
#include "analyses/association/common.h"
#include "analyses/association/correlation.h"
#include "analyses/common/inputs.h"
#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "data/complete_rows.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::association {

namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr report::Verdicts kLineVerdicts{"线性关系显著", "线性关系不显著"};

struct Line {
    long double a = kNaN, b = kNaN;
    long double lxx = 0, ssr = 0, sse = 0, sst = 0;
};

Line fit_line(const std::vector<double>& x, const std::vector<double>& y, long double mean_x,
              long double mean_y) {
    Line line;
    long double lxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        lxy += (x[i] - mean_x) * (y[i] - mean_y);
        line.lxx += (x[i] - mean_x) * (x[i] - mean_x);
    }
    line.b = lxy / line.lxx;
    line.a = mean_y - line.b * mean_x;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const long double fitted = line.a + line.b * x[i];
        line.ssr += (fitted - mean_y) * (fitted - mean_y);
        line.sse += (y[i] - fitted) * (y[i] - fitted);
        line.sst += (y[i] - mean_y) * (y[i] - mean_y);
    }
    return line;
}

// What the tests print; NaN where the data leave a value undefined, and why.
struct Tests {
    long double f = kNaN, t = kNaN, p_f = kNaN, p_t = kNaN;
    long double lower = kNaN, upper = kNaN;
    long double r2 = kNaN;
    std::string_view reason;
};

// F and t are rounded to test_dec before their P; the limits of β too.
Tests line_tests(const Line& line, int n, const Decimals& dec) {
    const int df = n - 2;
    Tests tests;
    if (df < 1 || line.sse <= kExactFitShare * line.sst) {
        tests.reason = kExactFitReason;
        tests.r2 = 1;
        return tests;
    }
    const long double mse = line.sse / df;
    tests.f = RoundFloat(dec.test_dec, line.ssr / mse);
    tests.p_f = report::rounded_p(dec.p_dec, f2p(1, df, static_cast<double>(tests.f)));
    const long double se_b = std::sqrt(mse) / std::sqrt(line.lxx);
    tests.t = RoundFloat(dec.test_dec, line.b / se_b);
    tests.p_t = report::rounded_p(dec.p_dec, t2p(df, static_cast<double>(tests.t)));
    const long double q = std::fabs(invt(df, 0.025));
    tests.lower = RoundFloat(dec.test_dec, line.b - q * se_b);
    tests.upper = RoundFloat(dec.test_dec, line.b + q * se_b);
    tests.r2 = line.ssr / (line.sse + line.ssr);
    return tests;
}

// "Y=a+bX", or "Y=a-bX" with b's own sign; no equation for a slope of 0.
void equation_row(report::Table& table, const Line& line, const Decimals& dec) {
    if (std::isnan(line.b) || line.b == 0) return;
    const std::string a = RoundFloatStr(dec.test_dec, line.a);
    const std::string b = RoundFloatStr(dec.test_dec, line.b);
    table.row("回归方程", "Y=" + a + (line.b > 0 ? "+" : "") + b + "X");
}

void test_rows(report::Table& table, const Tests& tests, int n, const Decimals& dec) {
    const std::string df = count_text(n - 2);
    const auto test = [&](long double v) { return report::fixed(dec.test_dec, v, tests.reason); };
    const auto p = [&](long double v) { return report::fixed(dec.p_dec, v, tests.reason); };
    std::string interval = "总体回归系数β的95%置信区间";
    interval += std::isnan(tests.lower) ? report::undefined(tests.reason)
                                        : "(" + typed_text(tests.lower) + "," + typed_text(tests.upper) + ")";
    table.title("回归方程的假设检验")
        .title("H0:β1=0,线性关系不显著")
        .cells({"H0:", "F检验", "t检验"})
        .cells("自由度", {"1，" + df, df})
        .cells("统计量", {test(tests.f), test(tests.t)})
        .cells("P(双侧)", {p(tests.p_f), p(tests.p_t)})
        .rows(report::significance_per_column({tests.p_f, tests.p_t}, kLineVerdicts))
        .title(interval)
        .title("决定系数")
        .row("R<sup>2</sup>", report::fixed(dec.test_dec, tests.r2, tests.reason));
}

}  // namespace

Outcome simple_regression(const ActionInput& input) {
    const auto raw = raw_columns(input, ReadMode::PerColumn);
    if (!raw) return cleared_silently();
    if (raw->table.columns.size() != 2) return stop("请选择两个计算列");
    // X and Y pair by grid row: rows where either is blank or not a number
    // are left out, and the report says how many.
    const GridModel& grid = *input.grid("SGrid3");
    const std::vector<int> columns{raw->table.columns[0].column, raw->table.columns[1].column};
    const NumericColumns pairs = complete_rows(grid, columns);
    if (pairs.n < 2) return too_few_values_cleared(ReadMode::CompleteRows);
    const ColumnSummaries summary = column_summaries(grid, pairs);
    std::size_t ix = 0, iy = 1;
    if (Inputs(input, "jshgfx").checked("hgfxCheckBox1")) std::swap(ix, iy);
    ColumnSummaries named;
    named.columns = {summary.columns[ix], summary.columns[iy]};
    ColumnSummary& sx = named.columns[0];
    ColumnSummary& sy = named.columns[1];
    sx.name = axis_name("X", grid, sx.column);
    sy.name = axis_name("Y", grid, sy.column);
    const Decimals& dec = input.dec;

    Line line;
    Tests tests;
    if (constant(sx)) {
        tests.reason = "X为常数";
    } else if (constant(sy)) {
        line.a = sy.mean;
        line.b = 0;
        tests.reason = "Y为常数";
    } else {
        line = fit_line(pairs.columns[ix].values, pairs.columns[iy].values, sx.mean, sy.mean);
        tests = line_tests(line, sx.n, dec);
    }
    const std::string_view coefficient_reason = constant(sx) ? tests.reason : "";

    report::Table table(3);
    regression_descriptives(table, named, dec);
    left_out_rows_note(table, incomplete_rows(grid, columns));
    table.title("一元线性回归分析")
        .row("a", report::fixed(dec.test_dec, line.a, coefficient_reason))
        .row("b", report::fixed(dec.test_dec, line.b, coefficient_reason));
    equation_row(table, line, dec);
    test_rows(table, tests, sx.n, dec);
    report::Document doc(input.style);
    doc << table;
    return charts::with_figure(
        finish(doc, 1, input),
        charts::figure_of(charts::scatter_with_line(pairs.columns[ix].values, pairs.columns[iy].values,
                                                    summary.columns[ix].name, summary.columns[iy].name, true)));
}

}  // namespace velmora::association
