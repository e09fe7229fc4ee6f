// Bartlett's test of equal variances: M = Σ(n_i − 1)·ln(s_p²/s_i²) with the
// pooled variance s_p², divided by 1 + (Σ 1/(n_i − 1) − 1/Σ(n_i − 1))/(3(k − 1))
// and referred to chi-square with k − 1 degrees of freedom.
#include <cmath>

#include "analyses/charts/figures.h"
#include "analyses/rank/actions.h"
#include "analyses/rank/common.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::rank {

Outcome bartlett(const ActionInput& input) {
    const auto data = raw_columns(input, ReadMode::PerColumn);
    // Unreadable input ends the action with the output cleared and no message.
    if (!data) return cleared_silently();
    const auto& columns = data->summary.columns;
    const int k = static_cast<int>(columns.size());
    if (k < 2) return stop("请选择两个及以上计算列");
    const std::vector<std::string> notices = chooser_notice(input);

    // Sums (n−1)s², Σ(n−1) and Σ1/(n−1) in one pass. Example: two columns of n = 5 with variances
    // 2 and 4 give pooled 24/8 = 3, M = 4·ln(1.5) + 4·ln(0.75) ≈ 0.471, correction 1 + (0.5 −
    // 0.125)/3 = 1.125, and chi-square ≈ 0.419 on 1 df.
    long double pooled = 0, df = 0, reciprocals = 0;
    for (const auto& column : columns) {
        pooled += (column.n - 1) * variance_of(column);
        df += column.n - 1;
        reciprocals += 1.0L / (column.n - 1);
    }
    pooled /= df;
    long double m = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const long double variance = variance_of(columns[i]);
        // A zero variance would make ln(pooled/variance) infinite, so the column, numbered from 1,
        // is reported instead, after any chooser notices.
        if (variance == 0) return after_notices(notices, stop(zero_variance_message(i + 1)));
        m += (columns[i].n - 1) * std::log(pooled / variance);
    }

    const Decimals& dec = input.dec;
    // Chi-square is rounded first, so the P is that of the printed value.
    const long double chi2 = RoundFloat(dec.test_dec, m / (1 + (reciprocals - 1 / df) / (3 * (k - 1))));
    const long double p = report::rounded_p(dec.p_dec, kf2p(k - 1, chi2));

    report::Table table(k + 1);
    variance_descriptives(table, data->summary, dec);
    table.title("Bartlett检验")
        .title("近似卡方检验")
        .row("卡方值", test_text(dec, chi2))
        .row("自由度", count_text(k - 1))
        .row("P", report::p_text(dec.p_dec, p))
        .rows(report::significance_rows_10(p, k + 1));
    report::Document doc(input.style);
    doc << table;
    // The columns' box plot is attached to the finished document, and the notices are placed
    // before the result.
    return after_notices(notices, charts::with_figure(finish(doc, 1, 1, input),
                                                      charts::figure_of(charts::columns_box_plot(*data))));
}

}  // namespace velmora::rank
