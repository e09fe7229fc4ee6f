#include "analyses/means/common.h"

#include <climits>
#include <cmath>
#include <limits>

#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora::means {

Outcome stop(std::string message) {
    Outcome outcome;
    outcome.cleared_first = true;
    outcome.view = Outcome::View::Clear;
    outcome.messages.push_back(std::move(message));
    return outcome;
}

Outcome show(std::string document, const ActionInput& input) {
    Outcome outcome;
    outcome.cleared_first = true;
    outcome.view = Outcome::View::Show;
    outcome.document = std::move(document);
    outcome.example_note_used = !input.example_note.empty();
    return outcome;
}

std::optional<long double> read_real(const ActionInput& input, const std::string& control) {
    const auto value = TryStrToFloat(input.text(control));
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> read_integer(const ActionInput& input, const std::string& control) {
    const auto value = TryStrToInt(input.text(control));
    if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

std::variant<TwoSummaries, std::string> read_two_summaries(const ActionInput& input,
                                                           const std::string& page) {
    const auto edit = [&page](int i) { return page + "Edit" + std::to_string(i); };
    const auto n1 = read_integer(input, edit(1));
    if (!n1) return "请输入有效样本1样本量";
    const auto mean1 = read_real(input, edit(2));
    if (!mean1) return "请输入有效样本1平均数";
    const auto sd1 = read_real(input, edit(3));
    if (!sd1) return "请输入有效样本1标准差";
    const auto n2 = read_integer(input, edit(4));
    if (!n2) return "请输入有效样本2样本量";
    const auto mean2 = read_real(input, edit(5));
    if (!mean2) return "请输入有效样本2平均数";
    const auto sd2 = read_real(input, edit(6));
    if (!sd2) return "请输入有效样本2标准差";
    if (*n1 == 0 || *n2 == 0) return "样本量不能为0";
    if (*n1 < 0 || *n2 < 0) return "样本量不能为负数";
    if (*sd1 < 0 || *sd2 < 0) return "标准差不能为负数";
    if (*sd1 == 0 && *sd2 == 0) return "标准差不能为0";
    return TwoSummaries{*n1, *mean1, *sd1, *n2, *mean2, *sd2};
}

std::string count_text(long long n) { return std::to_string(n); }

std::string typed_text(long double x) { return std::isfinite(x) ? FloatToStr(x) : "-"; }

std::string proc_text(const Decimals& dec, long double x) {
    return std::isfinite(x) ? RoundFloatStr(dec.proc_dec, x) : "-";
}

std::string test_text(const Decimals& dec, long double x) {
    return std::isfinite(x) ? RoundFloatStr(dec.test_dec, x) : "-";
}

long double rounded_p(const Decimals& dec, long double p) {
    return std::isfinite(p) ? RoundFloat(dec.p_dec, p) : std::numeric_limits<long double>::quiet_NaN();
}

std::string p_text(const Decimals& dec, long double rounded) {
    return std::isfinite(rounded) ? RoundFloatStr(dec.p_dec, rounded) : "-";
}

std::string significance_per_column(const std::vector<long double>& rounded) {
    std::string rows;
    for (const std::string_view alpha : {"0.05", "0.01"}) {
        std::vector<std::string> cells{report::alpha_label(alpha)};
        for (const long double p : rounded) cells.push_back(report::significance_html(p, alpha));
        rows += report::row(cells);
    }
    return rows;
}

std::optional<RawData> raw_columns(const ActionInput& input, ReadMode mode) {
    const GridModel* grid = input.grid("SGrid3");
    if (grid == nullptr || input.chooser == nullptr) return std::nullopt;
    RawData data{grid3toarr(*grid, *input.chooser, mode), {}};
    if (data.table.columns.empty() || data.table.n < 2) return std::nullopt;
    data.summary = calcarr1(*grid, data.table);
    return data;
}

bool constant(const ColumnSummary& column) { return column.min == column.max; }

std::vector<std::string> names_cells(const Tcalcarr& data) {
    std::vector<std::string> cells{"&nbsp;"};
    for (const auto& column : data.columns) cells.push_back(report::escape(column.name));
    return cells;
}

namespace {

template <class Text>
std::vector<std::string> cells(const char* label, const Tcalcarr& data, Text text) {
    std::vector<std::string> row{label};
    for (const auto& column : data.columns) row.push_back(text(column));
    return row;
}

}  // namespace

std::string descriptive_block(const Tcalcarr& data, const Decimals& dec) {
    const int columns = static_cast<int>(data.columns.size()) + 1;
    std::string block = report::title_row("描述性统计量", columns);
    block += report::row(names_cells(data));
    block += report::row(cells("样本量", data, [](const auto& c) { return count_text(c.n); }));
    block += report::row(cells("最小值", data, [](const auto& c) { return typed_text(c.min); }));
    block += report::row(cells("最大值", data, [](const auto& c) { return typed_text(c.max); }));
    block += report::row(
        cells("平均数", data, [&dec](const auto& c) { return proc_text(dec, c.mean); }));
    block += report::row(cells("标准差", data, [&dec](const auto& c) {
        return proc_text(dec, constant(c) ? 0.0L : c.sd);
    }));
    return block;
}

}  // namespace velmora::means
