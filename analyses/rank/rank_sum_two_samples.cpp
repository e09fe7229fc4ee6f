// Wilcoxon rank-sum (Mann-Whitney) test of two independent samples: the two
// columns ranked together with midranks for ties, T the rank sum of the
// smaller sample (of the smaller sum when the sizes are equal), and the
// tie-corrected normal approximation without continuity correction.
// Each column is sorted once; the medians of the descriptive table come from
// the same sorted columns.
#include <algorithm>
#include <utility>

#include "analyses/charts/figures.h"
#include "analyses/rank/actions.h"
#include "analyses/rank/common.h"
#include "analyses/rank/exact_rank.h"
#include "analyses/rank/exact_report.h"
#include "analyses/rank/ranks.h"
#include "numeric/rounding.h"

namespace velmora::rank {

namespace {

struct Statistic {
    long double t = 0;  // the rank sum tested
    long double m = 0;  // the size of its sample
};

Statistic wilcoxon_t(const RankSums& sums, long double n1, long double n2) {
    if (n1 < n2) return {sums.first, n1};
    if (n1 > n2) return {sums.second, n2};
    return {std::min(sums.first, sums.second), n1};
}

// The smaller of the two Mann-Whitney counts U1 = n1·n2 + n1(n1 + 1)/2 − R1
// and U2 = n1·n2 − U1, whatever the sizes.
long double mann_whitney_u(const RankSums& sums, long double n1, long double n2) {
    const long double u1 = n1 * n2 + n1 * (n1 + 1) / 2 - sums.first;
    return std::min(u1, n1 * n2 - u1);
}

}  // namespace

Outcome rank_sum_two_samples(const ActionInput& input) {
    auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return too_few_values(ReadMode::PerColumn);
    if (data->table.columns.size() != 2) return stop("请选择两个计算列");

    const report::Figure figure = charts::figure_of(charts::columns_box_plot(*data));
    const Decimals& dec = input.dec;
    const std::vector<double> first = sorted(std::move(data->table.columns[0].values));
    const std::vector<double> second = sorted(std::move(data->table.columns[1].values));
    const long double n1 = first.size(), n2 = second.size();
    const RankSums sums = merged_rank_sums(first, second);
    const Statistic t = wilcoxon_t(sums, n1, n2);
    const NormalTest z = normal_test(rank_sum_z(t.t, t.m, n1, n2, sums.ties), dec);

    report::Table table(3);
    rank_descriptives(table, data->summary, {median_of_sorted(first), median_of_sorted(second)}, dec);
    table.title("独立样本秩和检验")
        .cells(names_cells(data->summary))
        .cells("秩和", {typed_text(sums.first), typed_text(sums.second)})
        .row("Wilcoxon T", typed_text(RoundFloat(dec.test_dec, t.t)))
        .row("Mann-whitney U", typed_text(RoundFloat(dec.test_dec, mann_whitney_u(sums, n1, n2))));
    z_block(table, z, dec, "全部数值相同");
    permutation_rows(table, rank_sum_exact(tie_groups(first, second)), dec, kRankSumWords);
    report::Document doc(input.style);
    r_after(doc, table, z, n1 + n2, dec);
    return charts::with_figure(finish(doc, 2, 1, input), figure);
}

}  // namespace velmora::rank
