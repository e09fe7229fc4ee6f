#include "analyses/means/anova_common.h"

#include <cmath>
#include <limits>

#include "analyses/means/common.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora::means {

Centred centred(const NumericColumns& table) {
    Centred data;
    for (const NumericColumn& column : table.columns) {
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

long double squares_about(const std::vector<long double>& values, long double mean) {
    long double sum_d = 0, sum_d2 = 0;
    for (long double x : values) {
        const long double d = x - mean;
        sum_d += d;
        sum_d2 += d * d;
    }
    return std::max(0.0L, sum_d2 - sum_d * sum_d / values.size());
}

std::vector<GroupMean> group_means(const Tcalcarr& summary, const Centred& data) {
    std::vector<GroupMean> groups;
    for (std::size_t k = 0; k < summary.columns.size(); ++k) {
        const ColumnSummary& column = summary.columns[k];
        const auto& values = data.columns[k];
        groups.push_back({column.column, report::escape(column.name), static_cast<long double>(values.size()),
                          sum_of(values) / values.size()});
    }
    return groups;
}

namespace {

template <class Text>
std::string summary_row(const char* label, const Tcalcarr& summary, Text text) {
    std::vector<std::string> cells{label};
    for (const ColumnSummary& column : summary.columns) cells.push_back(text(column));
    return report::row(cells);
}

}  // namespace

std::string anova_descriptive_table(const Tcalcarr& summary, const Decimals& dec) {
    const auto general = [](long double x) { return typed_text(x); };
    const auto proc = [&dec](long double x) { return proc_text(dec, x); };
    return report::table_open_99 +
           report::title_row("描述性统计量", static_cast<int>(summary.columns.size()) + 1) +
           report::row(names_cells(summary)) +
           summary_row("样本量", summary, [](const ColumnSummary& c) { return count_text(c.n); }) +
           summary_row("合计", summary, [&](const ColumnSummary& c) { return general(c.sum); }) +
           summary_row("最小值", summary, [&](const ColumnSummary& c) { return general(c.min); }) +
           summary_row("最大值", summary, [&](const ColumnSummary& c) { return general(c.max); }) +
           summary_row("平均数", summary, [&](const ColumnSummary& c) { return proc(c.mean); }) +
           summary_row("方差", summary, [&](const ColumnSummary& c) { return proc(sd_of(c) * sd_of(c)); }) +
           summary_row("标准差", summary, [&](const ColumnSummary& c) { return proc(sd_of(c)); }) +
           report::table_close(1);
}

std::string count_row(const std::string& label, long long value) { return report::row(label, count_text(value)); }

std::string proc_row(const std::string& label, long double value, const Decimals& dec) {
    return report::row(label, report::fixed(dec.proc_dec, value, "自由度为0"));
}

std::string f_label(int df1, int df2) {
    return "F(" + std::to_string(df1) + "," + std::to_string(df2) + ")";
}

std::string f_test_rows(const std::string& label, long double f, int df1, int df2, const Decimals& dec) {
    const bool defined = std::isfinite(f) && df1 > 0 && df2 > 0;
    const long double p =
        defined ? report::rounded_p(dec.p_dec, f2p(df1, df2, static_cast<double>(f)))
                : std::numeric_limits<long double>::quiet_NaN();
    const std::string reason = df2 > 0 ? "误差均方为0" : "误差自由度为0";
    return report::row(label, defined ? test_text(dec, f) : report::undefined(reason)) +
           report::row("P", report::p_text(dec.p_dec, p)) + report::significance_rows(p);
}

std::optional<std::string> ticked_comparisons(const ActionInput& input, const std::vector<GroupMean>& groups,
                                              ErrorTerm error) {
    const Decimals& dec = input.dec;
    std::string tables;
    if (input.text("lsdCheckBox1") == "1") tables += lsd_table(groups, error, dec);
    if (input.text("dunCheckBox1") == "1") {
        const auto dunnett = dunnett_table(groups, error, dec, input.text("fcfxComboBox1"));
        if (!dunnett) return std::nullopt;
        tables += *dunnett;
    }
    if (input.text("snkCheckBox1") == "1") tables += snk_table(groups, error, dec);
    if (input.text("bonCheckBox1") == "1") tables += bonferroni_table(groups, error, dec);
    return tables;
}

}  // namespace velmora::means
