// Descriptive statistics of every ticked column: one report column per data
// column, one row per statistic the title page's check boxes ask for.
// Medians, quartiles and the trimmed mean come from selection; only the
// modes need the column sorted, and when they are asked for the selections
// run on the sorted copy, where each is a quick pass.
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "analyses/charts/figures.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/inputs.h"
#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "numeric/column_summary.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "analyses/descriptives/descriptives.h"
#include "analyses/descriptives/shapiro_wilk.h"
#include "report/html.h"

namespace velmora {

namespace {

// One data column with what several rows share.
struct Column {
    // Refers into raw's summaries and value vectors, so a Column is valid only while raw is alive
    // and its vectors are not reallocated.
    const ColumnSummary& summary;
    const std::vector<double>& values;  // sorted when the modes are asked for
    long double sd;       // exactly 0 for a constant column
    // Default-constructed when the quartile box is unticked; its three rows are then not printed.
    Quartiles quartiles;  // when their rows are asked for
};

std::string trimmed_text(const Column& c, const Decimals& dec) {
    const std::size_t n = c.values.size();
    // Fewer than three values print "-" instead of a trimmed mean.
    if (n < 3) return "-";
    // Below 40 values the trim argument is 1; from 40 on it is 5 % of n rounded down, e.g. n = 57
    // gives 2, and the text marks the 5 % cut.
    if (n < 40) return RoundFloatStr(dec.proc_dec, trimmed_mean(c.values, 1));
    const auto cut = static_cast<std::size_t>(0.05 * static_cast<double>(n));
    return RoundFloatStr(dec.proc_dec, trimmed_mean(c.values, cut)) + "(前后截5%)";
}

std::string interval_text(const Column& c, const Decimals& dec) {
    // The t quantile at 0.025 with n−1 degrees of freedom, taken as a magnitude whichever tail
    // invt returns; for n = 25 it is about 2.064.
    const long double t = std::fabs(invt(c.summary.n - 1, 0.025));
    // Half-width t·sd/√n; a constant column gives an interval of zero width.
    const long double half = t * c.sd / std::sqrt(static_cast<long double>(c.summary.n));
    return "(" + typed_text(RoundFloat(dec.proc_dec, c.summary.mean - half)) + ", " +
           typed_text(RoundFloat(dec.proc_dec, c.summary.mean + half)) + ")";
}

std::string harmonic_text(const Column& c, const Decimals& dec) {
    const auto mean = harmonic_mean(c.values);
    // No harmonic mean prints "-"; otherwise report::fixed rounds it at proc_dec, with the reason
    // "倒数之和为0" for a value it finds undefined.
    return mean ? report::fixed(dec.proc_dec, *mean, "倒数之和为0") : "-";
}

struct Row {
    // The check box whose tick prints this row; several rows share one box, e.g. all three
    // quartile rows.
    const char* box;
    const char* label;
    std::function<std::string(const Column&)> text;
};

std::vector<Row> column_rows(const Decimals& dec) {
    // These lambdas, and the row lambdas that capture by reference, reach dec, so the returned
    // rows may be used only while dec lives.
    const auto proc = [&dec](long double x) { return RoundFloatStr(dec.proc_dec, x); };
    const char* basic = "msjbCheckBox1";
    // The order of this list is the row order of the table.
    return {
        {basic, "样本量", [](const Column& c) { return count_text(c.summary.n); }},
        {basic, "合计",
         [&](const Column& c) { return typed_text(RoundFloat(dec.proc_dec, c.summary.sum)); }},
        {basic, "最小值", [](const Column& c) { return typed_text(c.summary.min); }},
        {basic, "最大值", [](const Column& c) { return typed_text(c.summary.max); }},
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
         [](const Column& c) { return typed_text(c.summary.max - c.summary.min); }},
        {"msbzwCheckBox1", "标准误",
         [=](const Column& c) { return proc(c.sd / std::sqrt(static_cast<long double>(c.summary.n))); }},
        {"msbyxsCheckBox1", "变异系数", [](const Column& c) {
             // A zero mean leaves the coefficient undefined; otherwise it is 100·sd/mean at two
             // decimals, e.g. sd 0.9 and mean 4.5 give 20.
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

void totals_rows(report::Table& table, const ColumnSummaries& summary, const Decimals& dec) {
    // The grand mean pools every value of every column, so columns of unequal size weigh by their
    // size rather than as equal column means.
    const long double mean = summary.grand_sum / summary.total_n;
    table.row("总样本量", count_text(summary.total_n))
        .row("总合计", RoundFloatStr(dec.proc_dec, summary.grand_sum))
        .row("总平均数", RoundFloatStr(dec.proc_dec, mean));
}

// Each column's histogram with its normal curve, then the box plots of all
// the columns side by side.
report::Figure descriptive_figure(const RawData& raw) {
    report::Figure figure;
    const auto& columns = raw.summary.columns;
    // The title is given the number of panels wanted: two per column plus the one box plot.
    figure.title = "直方图、正态Q-Q图与箱式图" + charts::panels_shown(2 * columns.size() + 1);
    // Adds a column's pair only while the pair and the box plot still fit below kMaxPanels, so the
    // box plot is always appended and the total stays within the limit.
    for (std::size_t k = 0; k < columns.size() && figure.charts.size() + 2 < charts::kMaxPanels; ++k) {
        figure.charts.push_back(
            charts::histogram_with_normal(columns[k].name, raw.table.columns[k].values, columns[k].mean, sd_of(columns[k])));
        figure.charts.push_back(charts::normal_qq(columns[k].name, raw.table.columns[k].values));
    }
    figure.charts.push_back(charts::columns_box_plot(raw));
    // Four panels or fewer, e.g. one column's three, are laid out two wide; more are laid out
    // three wide.
    figure.columns = figure.charts.size() <= 4 ? 2 : 3;
    return figure;
}

// Ends the report with "</table>" and no example note: a pending note waits
// for the next report.
Outcome finish_without_note(report::Document& document) {
    std::string no_note;
    Outcome out;
    out.cleared_first = true;
    out.view = Outcome::View::Show;
    out.document = document.finish(0, no_note);
    return out;
}

}  // namespace

Outcome descriptive_statistics(const ActionInput& input) {
    auto raw = raw_columns(input, ReadMode::PerColumn);
    // With no usable data the view is cleared and nothing is reported.
    if (!raw) return cleared_silently();
    const Inputs in(input, "jsjbtjl");
    const ColumnSummaries& summary = raw->summary;
    const Decimals& dec = input.dec;

    std::vector<Column> columns;
    for (std::size_t k = 0; k < summary.columns.size(); ++k) {
        const ColumnSummary& s = summary.columns[k];
        std::vector<double>& values = raw->table.columns[k].values;
        // Sorting happens in place, before the Column takes its reference, so the quartiles,
        // median, modes, normality test and figures all read the sorted vector.
        if (in.checked("mszsCheckBox1")) std::sort(values.begin(), values.end());
        // Quartiles are computed only when their box is ticked.
        columns.push_back({s, values, sd_of(s), in.checked("mssfwCheckBox1") ? quartiles(values) : Quartiles{}});
    }

    report::Table table(static_cast<int>(columns.size()) + 1);
    table.title("描述性统计量").cells(names_cells(summary));
    for (const Row& row : column_rows(dec)) {
        // A row is printed only when its box is ticked; its cells follow the data columns in
        // order.
        if (!in.checked(row.box)) continue;
        std::vector<std::string> cells;
        for (const Column& c : columns) cells.push_back(row.text(c));
        table.cells(row.label, cells);
    }
    // The totals rows follow the per-column rows only when their box is ticked.
    if (in.checked("mszybCheckBox1")) totals_rows(table, summary, dec);
    std::vector<std::span<const double>> values;
    // The spans view the same vectors the Column rows used, without copying them, for the
    // normality table.
    for (const Column& c : columns) values.emplace_back(c.values);
    report::Document doc(input.style);
    // The normality table follows the descriptive table in the same document, and the figure is
    // attached after the document is finished.
    doc << table.closed(2) << descriptives::shapiro_wilk_table(summary, values, dec);
    return charts::with_figure(finish_without_note(doc), descriptive_figure(*raw));
}

}  // namespace velmora
