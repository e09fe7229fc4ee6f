// Kruskal-Wallis H test of k groups of ranked data, corrected for the ties
// of the grades: H = 12/(N(N + 1))·Σ R_j²/n_j − 3(N + 1), H_c = H / (1 −
// Σ(t³ − t)/(N³ − N)), referred to chi-square with k − 1 degrees of freedom.
#include <cmath>
#include <limits>

#include "analyses/charts/figures.h"
#include "analyses/rank/actions.h"
#include "analyses/rank/common.h"
#include "analyses/rank/grades.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::rank {

namespace {

// Returns NaN in two cases. The first is a group whose size is not above zero, including NaN,
// which would divide by it. The second is a correction of zero or less, which happens when every
// observation is in one grade, since then the tie sum equals N³ − N.
long double corrected_h(const GradeRanks& ranks) {
    const long double n = ranks.total;
    long double s = 0;
    for (std::size_t j = 0; j < ranks.sizes.size(); ++j) {
        if (!(ranks.sizes[j] > 0)) return std::numeric_limits<long double>::quiet_NaN();
        s += ranks.rank_sums[j] * ranks.rank_sums[j] / ranks.sizes[j];
    }
    const long double h = 12 / (n * (n + 1)) * s - 3 * (n + 1);
    // With N = 10 in grades of 4 and 6, the tie sum is 60 + 210 = 270 and N³ − N = 990, so the
    // correction is 1 − 270/990 ≈ 0.727.
    const long double correction = 1 - ranks.ties / (n * n * n - n);
    if (!(correction > 0)) return std::numeric_limits<long double>::quiet_NaN();
    return h / correction;
}

}  // namespace

Outcome kruskal_wallis(const ActionInput& input) {
    const auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return too_few_values(ReadMode::PerColumn);
    const auto& columns = data->table.columns;
    // grade_ranks reads every column at each grade index up to the first column's length, so the
    // columns must match in length before it runs.
    if (columns.size() < 2) return stop("请选择多个计算列");
    for (std::size_t j = 1; j < columns.size(); ++j)
        if (columns[j].values.size() != columns[j - 1].values.size()) return stop("计算列行数不一致");
    const std::vector<std::string> notices = chooser_notice(input);

    const GradeRanks ranks = grade_ranks(columns);
    const Decimals& dec = input.dec;
    const int k = static_cast<int>(columns.size());
    const long double corrected = corrected_h(ranks);
    // H is rounded before P is taken, so the P belongs to the chi-square value shown. A non-finite
    // H gives a NaN P without calling kf2p.
    const long double h = RoundFloat(dec.test_dec, corrected);
    const long double p = std::isfinite(h) ? report::rounded_p(dec.p_dec, kf2p(k - 1, h))
                                           : std::numeric_limits<long double>::quiet_NaN();
    // Computed whatever the result; the H and chi-square rows receive it together with values that
    // may be NaN.
    const char* reason = undefined_reason(ranks);
    std::vector<std::string> sums;
    for (const long double r : ranks.rank_sums) sums.push_back(typed_text(r));

    report::Table table(k + 1);
    table.title("频数表或等级资料Kruskal-Wallis H 检验")
        .cells(names_cells(data->summary))
        .cells("秩和", sums)
        .row("H", rounded_plain(dec.test_dec, corrected, reason))
        .title("近似卡方检验")
        .row("卡方值", report::fixed(dec.test_dec, h, reason))
        .row("自由度", count_text(k - 1))
        .row("P", report::p_text(dec.p_dec, p))
        .significance(p);
    report::Document doc(input.style);
    doc << table;
    // Notices gathered before the calculation are placed ahead of the finished document, which
    // carries a chart of grade percentages.
    return after_notices(notices, charts::with_figure(finish(doc, 2, 0, input),
                                                      charts::figure_of(charts::grade_percentages(*data))));
}

}  // namespace velmora::rank
