/*
 * Holds the pieces the analysis-of-variance designs share. centred shifts every value by one of
 * the data's own values, and the designs then take sums and squares of those deviations.
 * group_means, the descriptive table, proc_cell and f_test turn the results into report rows.
 * ticked_comparisons appends the post-hoc tables in a fixed order and gives nullopt when Dunnett's
 * control is invalid. anova_figure builds the chart shown beside the report.
 */
#include "analyses/charts/figures.h"
#include "analyses/means/anova_common.h"

#include <cmath>
#include <limits>

#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora::means {

Centred centred(const NumericColumns& table) {
    Centred data;
    for (const NumericColumn& column : table.columns) {
        // The origin comes from the first column's first value. If that column is empty, the
        // origin stays 0 for every column. For example, values 1e12+1 and 1e12+3 become 0 and 2.
        if (data.columns.empty() && !column.values.empty()) data.origin = column.values.front();
        std::vector<long double> deviations;
        deviations.reserve(column.values.size());
        for (double x : column.values) deviations.push_back(x - data.origin);
        data.columns.push_back(std::move(deviations));
    }
    return data;
}

long double sum_of(const std::vector<long double>& values) {
    long double sum = 0;
    for (long double x : values) sum += x;
    return sum;
}

// sum_d would be 0 for an exact mean, so subtracting sum_d²/N removes the error from a rounded
// mean. For example, values 1, 2, 4 with mean 2.3 give sum_d = 0.1 and sum_d2 = 4.67, and 4.67 −
// 0.01/3 = 4.6667 = 42/9, the exact value.
long double squares_about(const std::vector<long double>& values, long double mean) {
    long double sum_d = 0, sum_d2 = 0;
    for (long double x : values) {
        const long double d = x - mean;
        sum_d += d;
        sum_d2 += d * d;
    }
    // The clamp keeps rounding from producing a slightly negative sum of squares.
    return std::max(0.0L, sum_d2 - sum_d * sum_d / values.size());
}

// Pairs summary.columns[k] with data.columns[k] by index, so both must list the columns in the
// same order.
std::vector<GroupMean> group_means(const ColumnSummaries& summary, const Centred& data) {
    std::vector<GroupMean> groups;
    for (std::size_t k = 0; k < summary.columns.size(); ++k) {
        const ColumnSummary& column = summary.columns[k];
        const auto& values = data.columns[k];
        groups.push_back({column.column, report::escape(column.name), static_cast<long double>(values.size()),
                          sum_of(values) / values.size()});
    }
    return groups;
}

std::string anova_descriptive_table(const ColumnSummaries& summary, const Decimals& dec) {
    const auto proc = [&dec](long double x) { return proc_text(dec, x); };
    report::Table table(static_cast<int>(summary.columns.size()) + 1);
    table.title("描述性统计量")
        .cells(names_cells(summary))
        .cells("样本量", per_column(summary, [](const ColumnSummary& c) { return count_text(c.n); }))
        .cells("合计", per_column(summary, [](const ColumnSummary& c) { return typed_text(c.sum); }))
        .cells("最小值", per_column(summary, [](const ColumnSummary& c) { return typed_text(c.min); }))
        .cells("最大值", per_column(summary, [](const ColumnSummary& c) { return typed_text(c.max); }))
        .cells("平均数", per_column(summary, [&](const ColumnSummary& c) { return proc(c.mean); }))
        .cells("方差", per_column(summary, [&](const ColumnSummary& c) { return proc(sd_of(c) * sd_of(c)); }))
        .cells("标准差", per_column(summary, [&](const ColumnSummary& c) { return proc(sd_of(c)); }));
    return table.closed(1);
}

std::string proc_cell(long double value, const Decimals& dec) {
    return report::fixed(dec.proc_dec, value, "自由度为0");
}

std::string f_label(int df1, int df2) {
    return "F(" + std::to_string(df1) + "," + std::to_string(df2) + ")";
}

void f_test(report::Table& table, const std::string& label, long double f, int df1, int df2, const Decimals& dec) {
    // The F test is defined only with a finite F and two positive degrees of freedom. Otherwise P
    // is NaN.
    const bool defined = std::isfinite(f) && df1 > 0 && df2 > 0;
    const long double p =
        defined ? report::rounded_p(dec.p_dec, f2p(df1, df2, static_cast<double>(f)))
                : std::numeric_limits<long double>::quiet_NaN();
    // A positive error df means the non-finite F came from a zero error mean square.
    const std::string reason = df2 > 0 ? "误差均方为0" : "误差自由度为0";
    table.row(label, defined ? test_text(dec, f) : report::undefined(reason))
        .row("P", report::p_text(dec.p_dec, p))
        .significance(p);
}

std::optional<std::string> ticked_comparisons(const Inputs& options, const std::vector<GroupMean>& groups,
                                              ErrorTerm error, const Decimals& dec) {
    std::string tables;
    if (options.checked("lsdCheckBox1")) tables += lsd_table(groups, error, dec);
    if (options.checked("dunCheckBox1")) {
        const auto dunnett = dunnett_table(groups, error, dec, options.item("fcfxComboBox1"));
        // A Dunnett failure discards the LSD table that may already have been built.
        if (!dunnett) return std::nullopt;
        tables += *dunnett;
    }
    if (options.checked("snkCheckBox1")) tables += snk_table(groups, error, dec);
    if (options.checked("bonCheckBox1")) tables += bonferroni_table(groups, error, dec);
    return tables;
}

report::Figure anova_figure(const RawData& raw, bool with_means) {
    report::Figure figure = charts::figure_of(charts::columns_box_plot(raw));
    // The means chart is placed as a second chart, and the figure is laid out in two columns.
    if (with_means) {
        figure.charts.push_back(charts::mean_bars(raw.summary.columns));
        figure.columns = 2;
    }
    return figure;
}

}  // namespace velmora::means
