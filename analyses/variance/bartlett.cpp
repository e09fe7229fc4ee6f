// Bartlett's test of equal variances: M = Σ(n_i − 1)·ln(s_p²/s_i²) with the
// pooled variance s_p², divided by 1 + (Σ 1/(n_i − 1) − 1/Σ(n_i − 1))/(3(k − 1))
// and referred to chi-square with k − 1 degrees of freedom.
#include <cmath>

#include "analyses/variance/variance.h"
#include "analyses/variance/common.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::variance {

Outcome bartlett(const ActionInput& input) {
    auto read = read_groups(input);
    if (auto* ended = std::get_if<Outcome>(&read)) return std::move(*ended);
    const Groups& groups = std::get<Groups>(read);
    const auto& columns = groups.data.summary.columns;
    const int k = static_cast<int>(columns.size());

    long double pooled = 0, df = 0, reciprocals = 0;
    for (const auto& column : columns) {
        pooled += (column.n - 1) * variance_of(column);
        df += column.n - 1;
        reciprocals += 1.0L / (column.n - 1);
    }
    pooled /= df;
    long double m = 0;
    for (const auto& column : columns) m += (column.n - 1) * std::log(pooled / variance_of(column));

    const Decimals& dec = input.dec;
    const long double chi2 = RoundFloat(dec.test_dec, m / (1 + (reciprocals - 1 / df) / (3 * (k - 1))));
    const long double p = report::rounded_p(dec.p_dec, kf2p(k - 1, chi2));

    report::Table table(k + 1);
    variance_descriptives(table, groups.data.summary, dec);
    table.title("Bartlett检验")
        .title("近似卡方检验")
        .row("卡方值", test_text(dec, chi2))
        .row("自由度", count_text(k - 1));
    return homogeneity_report(table, p, groups, input);
}

}  // namespace velmora::variance
