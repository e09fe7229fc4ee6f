// Wilcoxon rank-sum test of two groups of ranked data: T the rank sum of the
// smaller group (of the first when the sizes are equal), tested with the
// tie-corrected normal approximation of the raw-data test.
#include "analyses/charts/figures.h"
#include "analyses/rank/actions.h"
#include "analyses/rank/common.h"
#include "analyses/rank/exact_rank.h"
#include "analyses/rank/exact_report.h"
#include "analyses/rank/grades.h"
#include "analyses/rank/ranks.h"
#include "numeric/rounding.h"

namespace velmora::rank {

Outcome ranked_two_groups(const ActionInput& input) {
    const auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return too_few_values(ReadMode::PerColumn);
    const auto& columns = data->table.columns;
    if (columns.size() != 2) return stop("请选择两个计算列");
    if (columns[0].values.size() != columns[1].values.size()) return stop("两个计算列行数不一致");

    const GradeRanks ranks = grade_ranks(columns);
    const long double n1 = ranks.sizes[0], n2 = ranks.sizes[1];
    const bool first = n2 >= n1;
    const long double t = first ? ranks.rank_sums[0] : ranks.rank_sums[1];
    const long double m = first ? n1 : n2;
    const Decimals& dec = input.dec;
    const NormalTest z = normal_test(rank_sum_z(t, m, n1, n2, ranks.ties), dec);

    report::Table table(2);
    table.title("等级资料秩和检验")
        .row("T", RoundFloatStr(dec.test_dec, t))
        .row("n1", typed_text(m))
        .row("n2", typed_text(first ? n2 : n1));
    z_block(table, z, dec, undefined_reason(ranks));
    const auto groups = grade_tie_groups(columns[0].values, columns[1].values);
    PermutationWords words = kRankSumWords;
    words.undefined = groups ? undefined_reason(ranks) : kCountsNotWhole;
    permutation_rows(table, groups ? rank_sum_exact(*groups) : PermutationP{}, dec, words);
    report::Document doc(input.style);
    r_after(doc, table, z, n1 + n2, dec);
    return charts::with_figure(finish(doc, 2, 1, input), charts::figure_of(charts::grade_percentages(*data)));
}

}  // namespace velmora::rank
