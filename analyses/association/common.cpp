#include "analyses/association/common.h"

#include <algorithm>
#include <cmath>

#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora::association {

std::optional<RawColumns> usable_columns(const ActionInput& input) {
    const GridModel* grid = input.grid("SGrid3");
    if (grid == nullptr || input.chooser == nullptr) return std::nullopt;
    RawColumns raw{grid, grid3toarr(*grid, *input.chooser, ReadMode::PerColumn)};
    if (raw.table.columns.empty() || raw.table.n < 2) return std::nullopt;
    return raw;
}

bool usable(const RawColumns& raw, int column) {
    return std::any_of(raw.table.columns.begin(), raw.table.columns.end(),
                       [column](const NumericColumn& c) { return c.column == column; });
}

Outcome nothing_to_show() {
    Outcome out;
    out.cleared_first = true;
    out.view = Outcome::View::Clear;
    return out;
}

Outcome finish(report::Document& document, int breaks, const ActionInput& input) {
    std::string note = input.example_note + "<br>";
    return show(document.finish(breaks, note), input);
}

Outcome finish_without_note(report::Document& document) {
    std::string no_note;
    Outcome out;
    out.cleared_first = true;
    out.view = Outcome::View::Show;
    out.document = document.finish(0, no_note);
    return out;
}

std::string axis_name(std::string_view axis, const GridModel& grid, int column) {
    const std::string_view name = grid.cell(1, column);
    std::string text(axis);
    text += ':';
    if (name.empty()) return text + "变量C" + std::to_string(column);
    return text + report::escape(name);
}

std::string count_text(long long n) { return std::to_string(n); }

std::string plain_text(long double x) { return std::isfinite(x) ? FloatToStr(x) : "-"; }

bool constant(const ColumnSummary& column) { return column.min == column.max; }

namespace {

std::string statistic_label(Statistic statistic) {
    switch (statistic) {
        case Statistic::Size: return "样本量";
        case Statistic::Sum: return "合计";
        case Statistic::Minimum: return "最小值";
        case Statistic::Maximum: return "最大值";
        case Statistic::Mean: return "平均数";
        case Statistic::SquaredDeviations: return "离均差平方和";
        case Statistic::Variance: return "方差";
        case Statistic::Deviation: return "标准差";
    }
    return "";
}

// A constant column's spread is exactly 0, not the rounding noise of its
// summed mean.
std::string statistic_text(Statistic statistic, const ColumnSummary& c, const Decimals& dec) {
    const long double spread = constant(c) ? 0.0L : 1.0L;
    switch (statistic) {
        case Statistic::Size: return count_text(c.n);
        case Statistic::Sum: return plain_text(c.sum);
        case Statistic::Minimum: return plain_text(c.min);
        case Statistic::Maximum: return plain_text(c.max);
        case Statistic::Mean: return RoundFloatStr(dec.proc_dec, c.mean);
        case Statistic::SquaredDeviations: return RoundFloatStr(dec.proc_dec, spread * c.ss);
        case Statistic::Variance: return RoundFloatStr(dec.proc_dec, spread * c.variance);
        case Statistic::Deviation: return RoundFloatStr(dec.proc_dec, spread * c.sd);
    }
    return "";
}

}  // namespace

std::string descriptive_block(const std::vector<std::string>& names,
                              const std::vector<ColumnSummary>& columns,
                              std::initializer_list<Statistic> statistics, const Decimals& dec) {
    std::string block = report::title_row("描述性统计量", static_cast<int>(names.size()) + 1);
    std::vector<std::string> heads{"&nbsp;"};
    heads.insert(heads.end(), names.begin(), names.end());
    block += report::row(heads);
    for (const Statistic statistic : statistics) {
        std::vector<std::string> cells{statistic_label(statistic)};
        for (const ColumnSummary& column : columns) cells.push_back(statistic_text(statistic, column, dec));
        block += report::row(cells);
    }
    return block;
}

}  // namespace velmora::association
