// Paired t test on two selected columns, read by complete rows: the
// differences first column minus second.
#include <algorithm>
#include <cmath>

#include "analyses/charts/figures.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/effect_sizes.h"
#include "analyses/common/report_blocks.h"
#include "data/complete_rows.h"
#include "analyses/means/mean_tests.h"
#include "analyses/means/mean_tests_common.h"
#include "analyses/means/statistics.h"

namespace velmora::means {

namespace {

// n is held as long double so every later division stays in long double arithmetic.
struct Differences {
    long double n = 0, mean = 0, sd = 0;
    bool all_equal = true;
};

// Deviations are taken about the mean (two passes), so equal differences
// give a standard deviation of exactly 0 and never a negative variance.
Differences differences(const NumericColumn& first, const NumericColumn& second) {
    // Only pairs up to the shorter column are used.
    const std::size_t n = std::min(first.values.size(), second.values.size());
    Differences d;
    d.n = static_cast<long double>(n);
    const auto diff = [&](std::size_t r) {
        return static_cast<long double>(first.values[r]) - second.values[r];
    };
    long double sum = 0;
    for (std::size_t r = 0; r < n; ++r) {
        sum += diff(r);
        // Every difference is compared with the first one. With no rows the loop never runs,
        // all_equal stays true, and the caller stops before the mean is used.
        if (diff(r) != diff(0)) d.all_equal = false;
    }
    d.mean = sum / d.n;
    long double squares = 0;
    for (std::size_t r = 0; r < n; ++r) squares += (diff(r) - d.mean) * (diff(r) - d.mean);
    // Forcing exactly 0 keeps rounding residue out of equal differences. For differences 1, 2, 3:
    // mean 2, squares 2, sd = sqrt(2/2) = 1.
    d.sd = d.all_equal ? 0 : std::sqrt(squares / (d.n - 1));
    return d;
}

}  // namespace

Outcome paired_t_raw(const ActionInput& input) {
    auto read = two_columns(input, ReadMode::CompleteRows, "标准差=0,不能计算t检验。");
    if (auto* ended = std::get_if<Outcome>(&read)) return std::move(*ended);
    const RawData& data = std::get<RawData>(read);
    const Differences d = differences(data.table.columns[0], data.table.columns[1]);
    // This stops whenever every difference is the same, for example a constant shift between the
    // columns, not only when the columns are identical, because the standard deviation would be
    // zero.
    if (d.all_equal) return stop("两列不能完全相同。");

    const Decimals& dec = input.dec;
    const int df = static_cast<int>(d.n) - 1;
    // This is a one-sample t of the differences against 0, with standard error sd / √n.
    const long double t = one_sample_t(d.mean, 0, d.sd, d.n);
    const long double p = report::rounded_p(dec.p_dec, t_p(df, t));

    report::Table table(3);
    descriptive_block(table, data.summary, dec);
    // The note lists the rows of SGrid3 left out because one of the two selected columns is empty
    // there.
    left_out_rows_note(table, incomplete_rows(*input.grid("SGrid3"), {data.table.columns[0].column,
                                                                     data.table.columns[1].column}));
    table.title("配对样本t检验")
        .row("自由度", count_text(df))
        .row("t", test_text(dec, t));
    const report::Table sizes =
        effects::effect_table({{"Cohen's dz", effects::standardised_mean(d.n, d.mean, 0, d.sd)}}, dec);
    report::Figure figure = charts::figure_of(charts::columns_box_plot(data, true));
    std::vector<double> diffs;
    const auto& first = data.table.columns[0].values;
    const auto& second = data.table.columns[1].values;
    // The differences are recomputed in double for the Q–Q plot, in the same first-minus-second
    // order.
    for (std::size_t r = 0; r < std::min(first.size(), second.size()); ++r) diffs.push_back(first[r] - second[r]);
    figure.charts.push_back(charts::normal_qq("差值", std::move(diffs)));
    figure.columns = 2;
    return charts::with_figure(p_report(table, p, input, false, &sizes), figure);
}

}  // namespace velmora::means
