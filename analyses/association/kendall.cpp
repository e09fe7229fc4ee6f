// Kendall's tau-b with its large-sample z test (no tie correction in the
// variance). Pairs are counted in O(n log n) by Knight's method (W. R.
// Knight, "A computer method for calculating Kendall's tau with ungrouped
// data", JASA 61, 1966): sort by x then y, count the exchanges a merge sort of
// the y values makes (the discordant pairs), and take the concordant ones
// from the total less the ties. Each value is replaced by the number of its
// tie group (values agreeing to 10 decimal places), so the pair comparisons
// and the tie sums see the same ties and tau-b stays within [−1, 1].
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "analyses/association/association.h"
#include "analyses/association/correlation.h"
#include "analyses/charts/figures.h"
#include "analyses/common/report_blocks.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::association {

namespace {

struct PairCounts {
    std::int64_t pairs = 0;        // n(n − 1)/2
    std::int64_t tied_x = 0;       // T_x
    std::int64_t tied_y = 0;       // T_y
    std::int64_t difference = 0;   // concordant − discordant
};

std::int64_t pairs_in(std::int64_t run) { return run * (run - 1) / 2; }

std::int64_t tied_pairs(const TieGroups& groups) {
    std::int64_t sum = 0;
    for (const std::uint32_t size : groups.size) sum += pairs_in(size);
    return sum;
}

// Sorts v ascending and returns the number of pairs i < j with v[i] > v[j].
std::int64_t sort_counting_exchanges(std::vector<std::uint32_t>& v) {
    std::vector<std::uint32_t> merged(v.size());
    std::int64_t exchanges = 0;
    for (std::size_t width = 1; width < v.size(); width *= 2) {
        for (std::size_t lo = 0; lo < v.size(); lo += 2 * width) {
            const std::size_t mid = std::min(lo + width, v.size());
            const std::size_t hi = std::min(lo + 2 * width, v.size());
            std::size_t i = lo, j = mid, out = lo;
            while (i < mid && j < hi) {
                if (v[j] < v[i]) {
                    exchanges += static_cast<std::int64_t>(mid - i);
                    merged[out++] = v[j++];
                } else {
                    merged[out++] = v[i++];
                }
            }
            while (i < mid) merged[out++] = v[i++];
            while (j < hi) merged[out++] = v[j++];
        }
        std::swap(v, merged);
    }
    return exchanges;
}

// Each observation as its x group in the high half and its y group in the
// low half of one integer, so that sorting the integers sorts by x, then y.
PairCounts count_pairs(const std::vector<double>& x, const std::vector<double>& y) {
    const TieGroups gx = tie_groups(x), gy = tie_groups(y);
    const std::size_t n = x.size();
    std::vector<std::uint64_t> keys(n);
    for (std::size_t i = 0; i < n; ++i) keys[i] = std::uint64_t{gx.group[i]} << 32 | gy.group[i];
    std::sort(keys.begin(), keys.end());

    std::int64_t tied_both = 0, run = 1;
    for (std::size_t i = 1; i <= n; ++i) {
        if (i < n && keys[i] == keys[i - 1]) {
            ++run;
        } else {
            tied_both += pairs_in(run);
            run = 1;
        }
    }
    std::vector<std::uint32_t> ys(n);
    for (std::size_t i = 0; i < n; ++i) ys[i] = static_cast<std::uint32_t>(keys[i]);
    const std::int64_t discordant = sort_counting_exchanges(ys);

    PairCounts counts;
    counts.pairs = pairs_in(static_cast<std::int64_t>(n));
    counts.tied_x = tied_pairs(gx);
    counts.tied_y = tied_pairs(gy);
    const std::int64_t concordant = counts.pairs - counts.tied_x - counts.tied_y + tied_both - discordant;
    counts.difference = concordant - discordant;
    return counts;
}

long double tau_b(const PairCounts& c) {
    const long double denominator = std::sqrt(static_cast<long double>(c.pairs - c.tied_x)) *
                                    std::sqrt(static_cast<long double>(c.pairs - c.tied_y));
    if (denominator == 0) return std::numeric_limits<long double>::quiet_NaN();
    return static_cast<long double>(c.difference) / denominator;
}

}  // namespace

Outcome kendall(const ActionInput& input) {
    auto checked = two_variables(input);
    if (auto* ended = std::get_if<Outcome>(&checked)) return std::move(*ended);
    const TwoVariables& data = std::get<TwoVariables>(checked);
    const Decimals& dec = input.dec;

    const long double n = static_cast<long double>(data.x.size());
    const long double tau = RoundFloat(dec.test_dec, tau_b(count_pairs(data.x, data.y)));
    const long double z = RoundFloat(dec.test_dec, tau * std::sqrt(9 * n * (n - 1) / (4 * n + 10)));
    const long double p = report::rounded_p(dec.p_dec, z2p(static_cast<double>(z)));
    const std::string_view reason = "全部为同值对";

    report::Table table(3);
    descriptive_block(table, data.summary, dec);
    left_out_rows_note(table, data.left_out);
    table.title("Kendall相关分析")
        .row("相关系数r", report::fixed(dec.test_dec, tau, reason))
        .title("相关系数的显著性检验")
        .row("H0:", "ρ=0,没有线性相关关系")
        .row("P(双侧)", report::fixed(dec.p_dec, p, reason))
        .rows(report::significance_rows(p, table.columns(), kCorrelationVerdicts));
    report::Document doc(input.style);
    doc << table;
    return charts::with_figure(finish(doc, 1, input), correlation_figure(input, data, FittedLine::None));
}

}  // namespace velmora::association
