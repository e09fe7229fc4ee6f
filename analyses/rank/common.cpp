#include "analyses/rank/common.h"

#include <cmath>
#include <limits>

#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::rank {

namespace {

constexpr long double none = std::numeric_limits<long double>::quiet_NaN();

template <class Text>
std::vector<std::string> per_column(const Tcalcarr& data, Text text) {
    std::vector<std::string> cells;
    for (std::size_t k = 0; k < data.columns.size(); ++k) cells.push_back(text(k, data.columns[k]));
    return cells;
}

// Heading, names, size and extremes: the rows both descriptive tables open with.
void descriptive_head(report::Table& table, const Tcalcarr& data) {
    table.title("描述性统计量")
        .cells(names_cells(data))
        .cells("样本量", per_column(data, [](std::size_t, const auto& c) { return count_text(c.n); }))
        .cells("最小值", per_column(data, [](std::size_t, const auto& c) { return typed_text(c.min); }))
        .cells("最大值", per_column(data, [](std::size_t, const auto& c) { return typed_text(c.max); }));
}

}  // namespace

long double variance_of(const ColumnSummary& column) { return constant(column) ? 0 : column.variance; }

void rank_descriptives(report::Table& table, const Tcalcarr& data, const std::vector<long double>& medians,
                       const Decimals& dec) {
    descriptive_head(table, data);
    table.cells("中位数", per_column(data, [&](std::size_t k, const auto&) { return proc_text(dec, medians[k]); }))
        .cells("平均数", per_column(data, [&](std::size_t, const auto& c) { return proc_text(dec, c.mean); }))
        .cells("标准差", per_column(data, [&](std::size_t, const auto& c) { return proc_text(dec, sd_of(c)); }));
}

void variance_descriptives(report::Table& table, const Tcalcarr& data, const Decimals& dec) {
    descriptive_head(table, data);
    table.cells("平均数", per_column(data, [&](std::size_t, const auto& c) { return proc_text(dec, c.mean); }))
        .cells("方差", per_column(data, [&](std::size_t, const auto& c) { return proc_text(dec, variance_of(c)); }))
        .cells("标准差", per_column(data, [&](std::size_t, const auto& c) {
            return proc_text(dec, std::sqrt(variance_of(c)));
        }));
}

NormalTest normal_test(long double z, const Decimals& dec) {
    if (!std::isfinite(z)) return {none, none};
    const long double rounded = RoundFloat(dec.test_dec, z);
    return {rounded, report::rounded_p(dec.p_dec, z2p(static_cast<double>(rounded)))};
}

void z_block(report::Table& table, const NormalTest& test, const Decimals& dec, std::string_view reason) {
    table.title("近似Z检验")
        .row("z", report::fixed(dec.test_dec, test.z, reason))
        .row("P(双侧)", report::p_text(dec.p_dec, test.p))
        .significance(test.p);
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
