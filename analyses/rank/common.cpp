/*
 * Builds the blocks shared by the rank-sum reports: the descriptive table with medians, the
 * rounded z and its two-sided P, the z block, and the effect-size table after the main one.
 * Undefined z propagates as NaN into both z and P, so z_block can print the given reason in place
 * of a number.
 */
#include "analyses/rank/common.h"

#include <cmath>
#include <limits>

#include "analyses/common/effect_sizes.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::rank {

namespace {

// NaN marks an undefined z and P, which the report prints as undefined text rather than as a
// number.
constexpr long double none = std::numeric_limits<long double>::quiet_NaN();

// One cell per column, `text(k, column)` for the k-th.
template <class Text>
std::vector<std::string> per_column_at(const ColumnSummaries& data, Text text) {
    std::vector<std::string> cells;
    for (std::size_t k = 0; k < data.columns.size(); ++k) cells.push_back(text(k, data.columns[k]));
    return cells;
}

}  // namespace

void rank_descriptives(report::Table& table, const ColumnSummaries& data, const std::vector<long double>& medians,
                       const Decimals& dec) {
    descriptive_head(table, data);
    // Medians are read by column position, so the vector needs one entry per column in the same
    // order.
    table.cells("中位数", per_column_at(data, [&](std::size_t k, const auto&) { return proc_text(dec, medians[k]); }))
        .cells("平均数", per_column(data, [&](const auto& c) { return proc_text(dec, c.mean); }))
        .cells("标准差", per_column(data, [&](const auto& c) { return proc_text(dec, sd_of(c)); }));
}

NormalTest normal_test(long double z, const Decimals& dec) {
    // An infinite or NaN z leaves both values NaN.
    if (!std::isfinite(z)) return {none, none};
    const long double rounded = RoundFloat(dec.test_dec, z);
    // P is taken from the rounded z, so the printed z and P agree; z2p takes a double.
    return {rounded, report::rounded_p(dec.p_dec, z2p(static_cast<double>(rounded)))};
}

void z_block(report::Table& table, const NormalTest& test, const Decimals& dec, std::string_view reason) {
    table.title("近似Z检验")
        .row("z", report::fixed(dec.test_dec, test.z, reason))
        .row("P(双侧)", report::p_text(dec.p_dec, test.p))
        .significance(test.p);
}

void r_after(report::Document& document, const report::Table& table, const NormalTest& test, long double n,
             const Decimals& dec) {
    // The test table is closed before the effect table; r uses the rounded z held in the test.
    document << table.closed(2) << effects::effect_table({{"r", effects::rank_r(test.z, n)}}, dec);
}

}  // namespace velmora::rank
