#include "analyses/rank/common.h"

#include <cmath>
#include <limits>

#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::rank {

namespace {

constexpr long double none = std::numeric_limits<long double>::quiet_NaN();

template <class Text>
std::string cells_row(const char* label, const Tcalcarr& data, Text text) {
    std::vector<std::string> cells{label};
    for (std::size_t k = 0; k < data.columns.size(); ++k) cells.push_back(text(k, data.columns[k]));
    return report::row(cells);
}

// Heading, names, size and extremes: the rows both descriptive tables open with.
std::string descriptive_head(const Tcalcarr& data) {
    std::string block = report::title_row("描述性统计量", static_cast<int>(data.columns.size()) + 1);
    block += report::row(names_cells(data));
    block += cells_row("样本量", data, [](std::size_t, const auto& c) { return plain(c.n); });
    block += cells_row("最小值", data, [](std::size_t, const auto& c) { return plain(c.min); });
    block += cells_row("最大值", data, [](std::size_t, const auto& c) { return plain(c.max); });
    return block;
}

}  // namespace

std::optional<RawData> raw_columns(const ActionInput& input, ReadMode mode) {
    const GridModel* grid = input.grid("SGrid3");
    if (grid == nullptr || input.chooser == nullptr) return std::nullopt;
    RawData data{grid3toarr(*grid, *input.chooser, mode), {}};
    if (data.table.columns.empty() || data.table.n < 2) return std::nullopt;
    data.summary = calcarr1(*grid, data.table);
    return data;
}

bool constant(const ColumnSummary& column) { return column.min == column.max; }

long double variance_of(const ColumnSummary& column) { return constant(column) ? 0 : column.variance; }

std::string plain(long double x) { return std::isfinite(x) ? FloatToStr(x) : "-"; }

std::vector<std::string> names_cells(const Tcalcarr& data) {
    std::vector<std::string> cells{"&nbsp;"};
    for (const auto& column : data.columns) cells.push_back(report::escape(column.name));
    return cells;
}

std::string rank_descriptives(const Tcalcarr& data, const std::vector<long double>& medians,
                              const Decimals& dec) {
    const auto proc = [&dec](long double x) { return RoundFloatStr(dec.proc_dec, x); };
    return descriptive_head(data) +
           cells_row("中位数", data, [&](std::size_t k, const auto&) { return proc(medians[k]); }) +
           cells_row("平均数", data, [&](std::size_t, const auto& c) { return proc(c.mean); }) +
           cells_row("标准差", data, [&](std::size_t, const auto& c) { return proc(constant(c) ? 0 : c.sd); });
}

std::string variance_descriptives(const Tcalcarr& data, const Decimals& dec) {
    const auto proc = [&dec](long double x) { return RoundFloatStr(dec.proc_dec, x); };
    return descriptive_head(data) +
           cells_row("平均数", data, [&](std::size_t, const auto& c) { return proc(c.mean); }) +
           cells_row("方差", data, [&](std::size_t, const auto& c) { return proc(variance_of(c)); }) +
           cells_row("标准差", data, [&](std::size_t, const auto& c) { return proc(std::sqrt(variance_of(c))); });
}

NormalTest normal_test(long double z, const Decimals& dec) {
    if (!std::isfinite(z)) return {none, none};
    const long double rounded = RoundFloat(dec.test_dec, z);
    return {rounded, report::rounded_p(dec.p_dec, z2p(static_cast<double>(rounded)))};
}

std::string z_block(const NormalTest& test, const Decimals& dec, std::string_view reason, int columns) {
    return report::title_row("近似Z检验", columns) +
           report::span_row("z", report::fixed(dec.test_dec, test.z, reason), columns) +
           report::span_row("P(双侧)", report::p_text(dec.p_dec, test.p), columns) +
           report::significance_rows(test.p, columns);
}

std::string zero_variance_message(std::size_t position) {
    return "第" + std::to_string(position) + "选择列的方差为0，不能计算。";
}

Outcome cleared_silently() {
    Outcome out;
    out.cleared_first = true;
    out.view = Outcome::View::Clear;
    return out;
}

Outcome after_notices(std::vector<std::string> notices, Outcome outcome) {
    notices.insert(notices.end(), outcome.messages.begin(), outcome.messages.end());
    outcome.messages = std::move(notices);
    return outcome;
}

std::vector<std::string> chooser_notice(const ActionInput& input) {
    if (auto notice = checkcheck(*input.grid("SGrid3"), *input.chooser)) return {*notice};
    return {};
}

Outcome finish(report::Document& document, int before, int after, const ActionInput& input) {
    std::string tail = input.example_note;
    for (int i = 0; i < after; ++i) tail += "<br>";
    return show(document.finish(before, tail), input);
}

}  // namespace velmora::rank
