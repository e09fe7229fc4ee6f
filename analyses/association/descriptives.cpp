// Descriptive statistics of every ticked column: one report column per data
// column, one row per statistic the title page's check boxes ask for.
// Medians, quartiles and the trimmed mean come from selection; only the
// modes need the column sorted, and when they are asked for the selections
// run on the sorted copy, where each is a quick pass.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "analyses/association/association.h"
#include "analyses/association/common.h"
#include "numeric/column_summary.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora {

namespace {

using association::plain_text;

struct Quartiles {
    long double lower = 0, upper = 0;
};

// One data column with what several rows share.
struct Column {
    const ColumnSummary& summary;
    const std::vector<double>& values;  // sorted when the modes are asked for
    long double sd;       // exactly 0 for a constant column
    Quartiles quartiles;  // when their rows are asked for
};

// Each half without the middle value of an odd count; the median of a half
// of h values sits at ranks (h−1)/2 and h/2 within it.
Quartiles quartiles(const std::vector<double>& values) {
    const std::size_t n = values.size();
    const std::size_t h = n % 2 == 1 ? (n - 1) / 2 : n / 2;
    const std::size_t a = (h - 1) / 2, b = h / 2;
    const std::size_t ranks[] = {a, b, n - h + a, n - h + b};
    const std::vector<double> found = order_statistics(values, ranks);
    return {(static_cast<long double>(found[0]) + found[1]) / 2,
            (static_cast<long double>(found[2]) + found[3]) / 2};
}

std::string trimmed_text(const Column& c, const Decimals& dec) {
    const std::size_t n = c.values.size();
    if (n < 3) return "-";
    if (n < 40) return RoundFloatStr(dec.proc_dec, trimmed_mean(c.values, 1));
    const auto cut = static_cast<std::size_t>(0.05 * static_cast<double>(n));
    return RoundFloatStr(dec.proc_dec, trimmed_mean(c.values, cut)) + "(前后截5%)";
}

std::string interval_text(const Column& c, const Decimals& dec) {
    const long double t = std::fabs(invt(c.summary.n - 1, 0.025));
    const long double half = t * c.sd / std::sqrt(static_cast<long double>(c.summary.n));
    return "(" + plain_text(RoundFloat(dec.proc_dec, c.summary.mean - half)) + ", " +
           plain_text(RoundFloat(dec.proc_dec, c.summary.mean + half)) + ")";
}

std::string harmonic_text(const Column& c, const Decimals& dec) {
    const auto mean = harmonic_mean(c.values);
    return mean ? report::fixed(dec.proc_dec, *mean, "倒数之和为0") : "-";
}

struct Row {
    const char* box;
    const char* label;
    std::function<std::string(const Column&)> text;
};

std::vector<Row> column_rows(const Decimals& dec) {
    const auto proc = [&dec](long double x) { return RoundFloatStr(dec.proc_dec, x); };
    const char* basic = "msjbCheckBox1";
    return {
        {basic, "样本量", [](const Column& c) { return association::count_text(c.summary.n); }},
        {basic, "合计",
         [&](const Column& c) { return plain_text(RoundFloat(dec.proc_dec, c.summary.sum)); }},
        {basic, "最小值", [](const Column& c) { return plain_text(c.summary.min); }},
        {basic, "最大值", [](const Column& c) { return plain_text(c.summary.max); }},
        {basic, "平均数", [=](const Column& c) { return proc(c.summary.mean); }},
        {"mszxqjCheckBox1", "平均数95%CI", [&](const Column& c) { return interval_text(c, dec); }},
        {basic, "几何平均数", [=](const Column& c) {
             const auto mean = geometric_mean(c.values);
             return mean ? proc(*mean) : "-";
         }},
        {basic, "调和平均数", [&](const Column& c) { return harmonic_text(c, dec); }},
        {"msjwjzCheckBox1", "截尾均值", [&](const Column& c) { return trimmed_text(c, dec); }},
        {basic, "方差", [=](const Column& c) { return proc(c.sd * c.sd); }},
        {basic, "标准差", [=](const Column& c) { return proc(c.sd); }},
        {"msjcCheckBox1", "极差",
         [](const Column& c) { return plain_text(c.summary.max - c.summary.min); }},
        {"msbzwCheckBox1", "标准误",
         [=](const Column& c) { return proc(c.sd / std::sqrt(static_cast<long double>(c.summary.n))); }},
        {"msbyxsCheckBox1", "变异系数", [](const Column& c) {
             return c.summary.mean == 0 ? std::string("-")
                                        : RoundFloatStr(2, 100 * c.sd / c.summary.mean);
         }},
        {"mszwsCheckBox1", "中位数", [=](const Column& c) { return proc(median(c.values)); }},
        {"mssfwCheckBox1", "下四分位数", [=](const Column& c) { return proc(c.quartiles.lower); }},
        {"mssfwCheckBox1", "上四分位数", [=](const Column& c) { return proc(c.quartiles.upper); }},
        {"mssfwCheckBox1", "四分位间距",
         [=](const Column& c) { return proc(c.quartiles.upper - c.quartiles.lower); }},
        {"mszsCheckBox1", "众数", [](const Column& c) { return mode_text(c.values); }},
    };
}

// Every box starts checked, so one the page does not name counts as checked.
bool checked(const ActionInput& input, const char* box) { return input.text(box) != "0"; }

std::string totals_rows(const Tcalcarr& summary, int width, const Decimals& dec) {
    const long double mean = summary.grand_sum / summary.total_n;
    return report::span_row("总样本量", association::count_text(summary.total_n), width) +
           report::span_row("总合计", RoundFloatStr(dec.proc_dec, summary.grand_sum), width) +
           report::span_row("总平均数", RoundFloatStr(dec.proc_dec, mean), width);
}

}  // namespace

Outcome jsjbtjl(const ActionInput& input) {
    auto raw = association::usable_columns(input);
    if (!raw) return association::nothing_to_show();
    const Tcalcarr summary = calcarr1(*raw->grid, raw->table);
    const Decimals& dec = input.dec;

    NumericColumns& table = raw->table;
    const bool modes = checked(input, "mszsCheckBox1");
    std::vector<Column> columns;
    std::vector<std::string> names;
    for (std::size_t k = 0; k < summary.columns.size(); ++k) {
        const ColumnSummary& s = summary.columns[k];
        std::vector<double>& values = table.columns[k].values;
        if (modes) std::sort(values.begin(), values.end());
        columns.push_back({s, values, association::constant(s) ? 0.0L : s.sd,
                           checked(input, "mssfwCheckBox1") ? quartiles(values) : Quartiles{}});
        names.push_back(report::escape(s.name));
    }

    const int width = static_cast<int>(columns.size()) + 1;
    report::Document doc(input.style);
    std::vector<std::string> heads{"&nbsp;"};
    heads.insert(heads.end(), names.begin(), names.end());
    doc << report::table_open_99 << report::title_row("描述性统计量", width) << report::row(heads);
    for (const Row& row : column_rows(dec)) {
        if (!checked(input, row.box)) continue;
        std::vector<std::string> cells{row.label};
        for (const Column& c : columns) cells.push_back(row.text(c));
        doc << report::row(cells);
    }
    if (checked(input, "mszybCheckBox1")) doc << totals_rows(summary, width, dec);
    return association::finish_without_note(doc);
}

}  // namespace velmora
