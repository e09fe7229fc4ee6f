#include "analyses/charts/figures.h"
#include "analyses/association/correlation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "analyses/common/report_blocks.h"
#include "data/chooser.h"
#include "data/complete_rows.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::association {

namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

long double mean_of(std::span<const double> values) {
    long double sum = 0.0L;
    for (const double v : values) sum += v;
    return sum / static_cast<long double>(values.size());
}

// A P value and why it is NaN when it is.
struct PValue {
    long double p = kNaN;
    std::string_view reason;
};

// t from the coefficient rounded to test_dec, itself rounded before its P.
// A coefficient that rounds to ±1 leaves no error to test against: P is 0.
PValue correlation_p(long double rounded_r, int n, const Decimals& dec, std::string_view reason) {
    const int df = n - 2;
    if (std::isnan(rounded_r)) return {kNaN, reason};
    if (df < 1) return {kNaN, "n=2"};
    if (std::fabs(rounded_r) == 1) return {0.0L, {}};
    const long double t = RoundFloat(dec.test_dec, rounded_r / std::sqrt((1 - rounded_r * rounded_r) / df));
    return {report::rounded_p(dec.p_dec, t2p(df, static_cast<double>(t))), {}};
}

// Fisher's z of the rounded coefficient, the limits at proc_dec.
std::string interval_text(long double rounded_r, int n, const Decimals& dec, std::string_view reason) {
    const std::string head = "总体相关系数ρ的95%置信区间";
    if (std::isnan(rounded_r)) return head + report::undefined(reason);
    if (n <= 3) return head + report::undefined("n≤3");
    long double lower = rounded_r, upper = rounded_r;
    if (std::fabs(rounded_r) < 1) {
        const long double z = arctanh(static_cast<double>(rounded_r));
        const long double c = std::fabs(invnorm(0.025)) / std::sqrt(static_cast<long double>(n - 3));
        lower = RoundFloat(dec.proc_dec, tanh(static_cast<double>(z - c)));
        upper = RoundFloat(dec.proc_dec, tanh(static_cast<double>(z + c)));
    }
    return head + "(" + typed_text(lower) + "," + typed_text(upper) + ")";
}

// The checks before the deviations, in their order; nothing when all pass.
// A variable whose column is not ticked (or holds fewer than two numbers)
// has no values: beside one that has, the counts differ; with neither,
// both deviations are 0.
std::optional<Outcome> refusal(const ActionInput& input, int x, int y) {
    const auto raw = raw_columns(input, ReadMode::PerColumn);
    if (!raw) return cleared_silently();
    if (x == y) return stop(kSameColumnMessage);
    const bool has_x = usable(*raw, x), has_y = usable(*raw, y);
    if (has_x != has_y) return stop(kCountMessage);
    if (!has_x) return stop(kZeroDeviationMessage);
    return std::nullopt;
}

// Below 1e8 the value times 1e10 is a whole number of at most 18 digits,
// exact in extended precision; from 1e8 on neighbouring doubles lie more
// than 1e-10 apart, so every value is its own key.
long double tie_key(double x) {
    if (std::fabs(x) >= 1e8) return x;
    return std::round(static_cast<long double>(x) * 1e10L);
}

// For ascending neighbours: values more than 2e-10 apart round apart, so
// only close ones need their keys.
bool ties(double lower, double upper) {
    if (upper == lower) return true;
    if (upper - lower > 2e-10) return false;
    return tie_key(lower) == tie_key(upper);
}

}  // namespace

int named_column(const Inputs& in, std::string_view combo) {
    return combo == "xgfxComboBox4" ? in.index(combo) : in.index(combo) + 1;
}

NumericColumns complete_rows(const GridModel& grid, const std::vector<int>& columns) {
    ColumnChooser chooser;
    chooser.entries.clear();
    for (const int c : columns) chooser.entries.push_back({c, true});
    return selected_columns(grid, chooser, ReadMode::CompleteRows);
}

// Two ticked columns with two complete rows pass every check before the
// deviations, so the usual case reads its two columns once.
std::variant<TwoVariables, Outcome> two_variables(const ActionInput& input) {
    const GridModel* grid = input.grid("SGrid3");
    if (grid == nullptr || input.chooser == nullptr) return cleared_silently();
    const Inputs in(input, "jsxgfx");
    const int x = named_column(in, "xgfxComboBox1");
    const int y = named_column(in, "xgfxComboBox2");
    const bool ticked = x != y && isChecked(*input.chooser, x) && isChecked(*input.chooser, y);
    NumericColumns pairs;
    if (ticked) pairs = complete_rows(*grid, {x, y});
    if (!ticked || pairs.n < 2)
        if (auto refused = refusal(input, x, y)) return std::move(*refused);

    TwoVariables data;
    data.summary = column_summaries(*grid, pairs);
    if (constant(data.summary.columns[0]) || constant(data.summary.columns[1]))
        return stop(kZeroDeviationMessage);
    data.x_name = data.summary.columns[0].name;
    data.y_name = data.summary.columns[1].name;
    data.summary.columns[0].name = axis_name("X", *grid, x);
    data.summary.columns[1].name = axis_name("Y", *grid, y);
    data.left_out = incomplete_rows(*grid, {x, y});
    data.x = std::move(pairs.columns[0].values);
    data.y = std::move(pairs.columns[1].values);
    return data;
}

report::Figure correlation_figure(const ActionInput& input, const TwoVariables& data, FittedLine fit) {
    // Only more than two ticked columns can make a matrix: the usual pair
    // reads no column again.
    const bool several = checkedColumns(*input.chooser).size() > 2;
    const auto raw = several ? raw_columns(input, ReadMode::PerColumn) : std::nullopt;
    if (!raw || raw->table.columns.size() <= 2)
        return charts::figure_of(fit == FittedLine::Line
                                     ? charts::scatter_with_line(data.x, data.y, data.x_name, data.y_name, false)
                                     : charts::scatter(data.x, data.y, data.x_name, data.y_name));
    std::vector<int> ticked;
    std::vector<std::string> names;
    for (const ColumnSummary& column : raw->summary.columns) {
        ticked.push_back(column.column);
        names.push_back(column.name);
    }
    return charts::scatter_matrix(names, complete_rows(*input.grid("SGrid3"), ticked));
}

long double correlation(std::span<const double> x, std::span<const double> y) {
    const long double mx = mean_of(x), my = mean_of(y);
    long double sxy = 0.0L, sxx = 0.0L, syy = 0.0L;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const long double dx = x[i] - mx, dy = y[i] - my;
        sxy += dx * dy;
        sxx += dx * dx;
        syy += dy * dy;
    }
    if (sxx == 0 || syy == 0) return kNaN;
    return sxy / (std::sqrt(sxx) * std::sqrt(syy));
}

TieGroups tie_groups(std::span<const double> values) {
    std::vector<std::pair<double, std::uint32_t>> order(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) order[i] = {values[i], static_cast<std::uint32_t>(i)};
    std::sort(order.begin(), order.end());
    TieGroups groups;
    groups.group.resize(values.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || !ties(order[i - 1].first, order[i].first)) groups.size.push_back(0);
        ++groups.size.back();
        groups.group[order[i].second] = static_cast<std::uint32_t>(groups.size.size() - 1);
    }
    return groups;
}

Outcome correlation_report(const TwoVariables& data, std::string_view title, long double r,
                           std::string_view undefined_reason, const ActionInput& input, FittedLine fit) {
    const Decimals& dec = input.dec;
    const int n = static_cast<int>(data.x.size());
    const long double rounded_r = RoundFloat(dec.test_dec, r);
    const PValue p = correlation_p(rounded_r, n, dec, undefined_reason);
    report::Table table(3);
    descriptive_block(table, data.summary, dec);
    left_out_rows_note(table, data.left_out);
    table.title(title)
        .row("相关系数r", report::fixed(dec.test_dec, rounded_r, undefined_reason))
        .title("相关系数的显著性检验")
        .row("H0:", "ρ=0,没有线性相关关系")
        .row("P(双侧)", report::fixed(dec.p_dec, p.p, p.reason))
        .rows(report::significance_rows(p.p, table.columns(), kCorrelationVerdicts))
        .title(interval_text(rounded_r, n, dec, undefined_reason));
    report::Document doc(input.style);
    doc << table;
    return charts::with_figure(finish(doc, 1, input), correlation_figure(input, data, fit));
}

}  // namespace velmora::association
