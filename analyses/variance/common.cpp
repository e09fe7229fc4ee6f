/*
 * Holds the steps that Bartlett's and Levene's tests share. read_groups reads the selected columns
 * and returns either the groups or the outcome that ends the test. variance_descriptives writes
 * mean, variance and standard deviation rows after the common head, using variance_of.
 * homogeneity_report appends P and its verdicts, then finishes the document with the groups' box
 * plot, with the chooser's notices before it. read_groups runs first, and its zero-variance check
 * guards the later divisions by each column's variance.
 */
#include "analyses/variance/common.h"

#include <cmath>

#include "analyses/charts/figures.h"

namespace velmora::variance {

// A column for which constant() holds gives exactly 0, whatever column.variance stores, so
// read_groups' equality test against 0 catches it.
long double variance_of(const ColumnSummary& column) { return constant(column) ? 0 : column.variance; }

void variance_descriptives(report::Table& table, const ColumnSummaries& data, const Decimals& dec) {
    descriptive_head(table, data);
    table.cells("平均数", per_column(data, [&](const auto& c) { return proc_text(dec, c.mean); }))
        .cells("方差", per_column(data, [&](const auto& c) { return proc_text(dec, variance_of(c)); }))
        .cells("标准差", per_column(data, [&](const auto& c) { return proc_text(dec, std::sqrt(variance_of(c))); }));
}

std::variant<Groups, Outcome> read_groups(const ActionInput& input) {
    auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return cleared_silently();
    if (data->summary.columns.size() < 2) return stop("请选择两个及以上计算列");
    Groups groups{std::move(*data), chooser_notice(input)};
    const auto& columns = groups.data.summary.columns;
    // Only the first zero-variance column is named, by its 1-based place among the selected
    // columns: the third one gives "第3选择列的方差为0，不能计算。".
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (variance_of(columns[i]) == 0) {
            const std::string position = std::to_string(i + 1);
            return after_notices(groups.notices, stop("第" + position + "选择列的方差为0，不能计算。"));
        }
    return groups;
}

// The table gets its P row and the rows of significance_rows_10 before it joins the document, so
// these rows close the test's table.
Outcome homogeneity_report(report::Table& table, long double p, const Groups& groups, const ActionInput& input) {
    table.row("P", report::p_text(input.dec.p_dec, p)).rows(report::significance_rows_10(p, table.columns()));
    report::Document doc(input.style);
    doc << table;
    const report::Figure box_plot = charts::figure_of(charts::columns_box_plot(groups.data));
    return after_notices(groups.notices, charts::with_figure(finish(doc, 1, 1, input), box_plot));
}

}  // namespace velmora::variance
