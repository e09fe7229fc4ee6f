// Wilcoxon signed-rank test of one column against a typed test value: the
// differences value minus test value.
#include <utility>

#include "analyses/charts/figures.h"
#include "analyses/common/inputs.h"
#include "analyses/rank/actions.h"
#include "analyses/rank/ranks.h"
#include "analyses/rank/exact_report.h"
#include "analyses/rank/signed_rank.h"

namespace velmora::rank {

Outcome wilcoxon_one_sample(const ActionInput& input) {
    auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return too_few_values(ReadMode::PerColumn);
    if (data->table.columns.size() != 1) return stop("请选择一个计算列");
    const Inputs in(input, "jszhjy");
    if (!in.ok()) return stop(in.message());

    // The figure is built before the column's values are moved into median below, which leaves x
    // in an unspecified state.
    const report::Figure figure = charts::figure_of(charts::columns_box_plot(*data));
    std::vector<double>& x = data->table.columns[0].values;
    const double test_value = static_cast<double>(in.real("zhjyEdit1"));
    std::vector<double> differences;
    differences.reserve(x.size());
    // Zero differences are kept here; signed_rank_test ranks only the positive and negative ones,
    // so each zero drops out of the ranks.
    for (const double value : x) differences.push_back(rounded_difference(value, test_value));
    const Decimals& dec = input.dec;
    const SignedRankTest test = signed_rank_test(differences, dec);

    report::Table table(2);
    // Moving x hands the vector to median, which reorders its copy; x is not read again after this
    // line.
    rank_descriptives(table, data->summary, {median(std::move(x))}, dec);
    table.title("单样本秩和检验").row("检验值", typed_text(test_value)).row("T", typed_text(test.t));
    z_block(table, test.z, dec, kAllDifferencesZero);
    permutation_rows(table, test.exact, dec, kSignedRankWords);
    report::Document doc(input.style);
    // The size passed on counts every difference, zeros included, not the n′ of nonzero
    // differences the test ranks.
    r_after(doc, table, test.z, static_cast<long double>(differences.size()), dec);
    return charts::with_figure(finish(doc, 2, 1, input), figure);
}

}  // namespace velmora::rank
