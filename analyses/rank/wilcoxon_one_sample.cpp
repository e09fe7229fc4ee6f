// Wilcoxon signed-rank test of one column against a typed test value: the
// differences value minus test value.
#include "analyses/rank/actions.h"
#include "analyses/rank/ranks.h"
#include "analyses/rank/signed_rank.h"

namespace velmora::rank {

Outcome wilcoxon_one_sample(const ActionInput& input) {
    const auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return {};
    if (data->table.columns.size() != 1) return stop("请选择一个计算列");
    const auto mu0 = read_real(input, "zhjyEdit1");
    if (!mu0) return stop("请输入有效检验值");

    const std::vector<double>& x = data->table.columns[0].values;
    const double test_value = static_cast<double>(*mu0);
    std::vector<double> differences(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) differences[i] = rounded_difference(x[i], test_value);
    const Decimals& dec = input.dec;
    const SignedRankTest test = signed_rank_test(differences, dec);

    report::Document doc(input.style);
    doc << report::table_open_99 << rank_descriptives(data->summary, {median(x)}, dec)
        << report::title_row("单样本秩和检验") << report::row("检验值", plain(test_value))
        << report::row("T", plain(test.t)) << z_block(test.z, dec, kAllDifferencesZero, 2);
    return finish(doc, 2, 1, input);
}

}  // namespace velmora::rank
