#include "analyses/rank/common.h"

#include <cmath>
#include <limits>

#include "analyses/charts/figures.h"
#include "analyses/common/effect_sizes.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::rank {

namespace {

constexpr long double none = std::numeric_limits<long double>::quiet_NaN();

template <class Text>
std::vector<std::string> per_column(const ColumnSummaries& data, Text text) {
    std::vector<std::string> cells;
    for (std::size_t k = 0; k < data.columns.size(); ++k) cells.push_back(text(k, data.columns[k]));
    return cells;
}

// Heading, names, size and extremes: the rows both descriptive tables open with.
void descriptive_head(report::Table& table, const ColumnSummaries& data) {
    table.title("描述性统计量")
        .cells(names_cells(data))
        .cells("样本量", per_column(data, [](std::size_t, const auto& c) { return count_text(c.n); }))
        .cells("最小值", per_column(data, [](std::size_t, const auto& c) { return typed_text(c.min); }))
        .cells("最大值", per_column(data, [](std::size_t, const auto& c) { return typed_text(c.max); }));
}

}  // namespace

long double variance_of(const ColumnSummary& column) { return constant(column) ? 0 : column.variance; }

void rank_descriptives(report::Table& table, const ColumnSummaries& data, const std::vector<long double>& medians,
                       const Decimals& dec) {
    descriptive_head(table, data);
    table.cells("中位数", per_column(data, [&](std::size_t k, const auto&) { return proc_text(dec, medians[k]); }))
        .cells("平均数", per_column(data, [&](std::size_t, const auto& c) { return proc_text(dec, c.mean); }))
        .cells("标准差", per_column(data, [&](std::size_t, const auto& c) { return proc_text(dec, sd_of(c)); }));
}

void variance_descriptives(report::Table& table, const ColumnSummaries& data, const Decimals& dec) {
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

Outcome after_notices(std::vector<std::string> notices, Outcome outcome) {
    notices.insert(notices.end(), outcome.messages.begin(), outcome.messages.end());
    outcome.messages = std::move(notices);
    return outcome;
}

std::vector<std::string> chooser_notice(const ActionInput& input) {
    if (auto notice = unselected_data_notice(*input.grid("SGrid3"), *input.chooser)) return {*notice};
    return {};
}

void r_after(report::Document& document, const report::Table& table, const NormalTest& test, long double n,
             const Decimals& dec) {
    document << table.closed(2) << effects::effect_table({{"r", effects::rank_r(test.z, n)}}, dec);
}

Outcome finish(report::Document& document, int before, int after, const ActionInput& input) {
    std::string tail = input.example_note;
    for (int i = 0; i < after; ++i) tail += "<br>";
    return show(document.finish(before, tail), input);
}

std::variant<Groups, Outcome> read_groups(const ActionInput& input) {
    auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return cleared_silently();
    if (data->summary.columns.size() < 2) return stop("请选择两个及以上计算列");
    Groups groups{std::move(*data), chooser_notice(input)};
    const auto& columns = groups.data.summary.columns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (variance_of(columns[i]) == 0) {
            const std::string position = std::to_string(i + 1);
            return after_notices(groups.notices, stop("第" + position + "选择列的方差为0，不能计算。"));
        }
    return groups;
}

Outcome homogeneity_report(report::Table& table, long double p, const Groups& groups, const ActionInput& input) {
    table.row("P", report::p_text(input.dec.p_dec, p)).rows(report::significance_rows_10(p, table.columns()));
    report::Document doc(input.style);
    doc << table;
    const report::Figure box_plot = charts::figure_of(charts::columns_box_plot(groups.data));
    return after_notices(groups.notices, charts::with_figure(finish(doc, 1, 1, input), box_plot));
}

}  // namespace velmora::rank
