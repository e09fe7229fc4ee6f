// Wilcoxon signed-rank test of two paired columns, read by complete rows:
// the differences first column minus second.
#include <utility>

#include "analyses/charts/figures.h"
#include "analyses/rank/actions.h"
#include "analyses/rank/ranks.h"
#include "analyses/rank/exact_report.h"
#include "analyses/rank/signed_rank.h"
#include "data/complete_rows.h"

namespace velmora::rank {

Outcome wilcoxon_paired(const ActionInput& input) {
    auto data = raw_columns(input, ReadMode::CompleteRows);
    if (!data) return too_few_values(ReadMode::CompleteRows);
    auto& columns = data->table.columns;
    if (columns.size() != 2) return stop("请选择两个计算列");
    // The figure is built from the columns before their values are moved into the medians below.
    const report::Figure figure = charts::figure_of(charts::columns_box_plot(*data, true));
    // Complete rows: both columns hold the same rows, in grid order.
    std::vector<double>& x = columns[0].values;
    std::vector<double>& y = columns[1].values;

    std::vector<double> differences;
    differences.reserve(x.size());
    // Both columns hold only complete rows, so y has as many values as x and pairs line up by
    // index. Each difference is x − y rounded as the test ranks it.
    for (std::size_t i = 0; i < x.size(); ++i) differences.push_back(rounded_difference(x[i], y[i]));
    const Decimals& dec = input.dec;
    const SignedRankTest test = signed_rank_test(differences, dec);

    report::Table table(3);
    // Only the values are moved out. The column indexes read on the next line are separate members
    // and stay intact.
    rank_descriptives(table, data->summary, {median(std::move(x)), median(std::move(y))}, dec);
    // Lists the grid rows of the two chosen columns that were left out because a cell was missing.
    left_out_rows_note(table, incomplete_rows(*input.grid("SGrid3"), {columns[0].column, columns[1].column}));
    table.title("配对样本秩和检验")
        .row("T(+)", typed_text(test.plus))
        .row("T(-)", typed_text(test.minus))
        .row("T", typed_text(test.t));
    z_block(table, test.z, dec, kAllDifferencesZero);
    permutation_rows(table, test.exact, dec, kSignedRankWords);
    report::Document doc(input.style);
    // As in the one-sample test, the size counts all pairs, including those whose difference is
    // zero.
    r_after(doc, table, test.z, static_cast<long double>(differences.size()), dec);
    return charts::with_figure(finish(doc, 3, 1, input), figure);
}

}  // namespace velmora::rank
