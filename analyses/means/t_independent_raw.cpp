// Two independent samples from two selected columns: Student's t with the
// pooled variance, and always beside it the separate-variance t' with
// Satterthwaite's degrees of freedom; the reader chooses between them.
#include "analyses/charts/figures.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/effect_sizes.h"
#include "analyses/common/report_blocks.h"
#include "analyses/means/mean_tests.h"
#include "analyses/means/mean_tests_common.h"
#include "analyses/means/statistics.h"
#include "numeric/rounding.h"

namespace velmora::means {

namespace {

// df' is printed as a whole number and the P is computed with the very
// number printed.
int whole_df(long double df) { return static_cast<int>(TryStrToInt(RoundFloatStr(0, df)).value_or(0)); }

}  // namespace

Outcome independent_t_raw(const ActionInput& input) {
    auto read = two_columns(input, ReadMode::PerColumn, "标准差=0,不能计算t检验。");
    if (auto* ended = std::get_if<Outcome>(&read)) return std::move(*ended);
    const RawData& data = std::get<RawData>(read);

    const Decimals& dec = input.dec;
    const ColumnSummary& a = data.summary.columns[0];
    const ColumnSummary& b = data.summary.columns[1];
    const int df = a.n + b.n - 2;
    const long double t = pooled_t(a.n, a.mean, sd_of(a), b.n, b.mean, sd_of(b));
    const long double p = report::rounded_p(dec.p_dec, t_p(df, t));
    const int df2 = whole_df(satterthwaite_df(a.n, sd_of(a), b.n, sd_of(b)));
    const long double t2 = separate_variance_t(a.n, a.mean, sd_of(a), b.n, b.mean, sd_of(b));
    const long double p2 = report::rounded_p(dec.p_dec, t_p(df2, t2));

    report::Table table(3);
    descriptive_block(table, data.summary, dec);
    table.title("独立样本t检验")
        .row("自由度", count_text(df))
        .row("t", test_text(dec, t))
        .row("P(双侧)", report::p_text(dec.p_dec, p))
        .significance(p)
        .title("t'检验(Satterthwaite近似法)")
        .row("自由度", count_text(df2))
        .row("t'", test_text(dec, t2));
    const effects::Estimate d = effects::cohens_d(a.n, a.mean, sd_of(a), b.n, b.mean, sd_of(b));
    const report::Table sizes =
        effects::effect_table({{"Cohen's d", d}, {"Hedges' g", effects::hedges_g(d, a.n, b.n)}}, dec);
    return charts::with_figure(p_report(table, p2, input, false, &sizes),
                               charts::with_qq_plots(charts::columns_box_plot(data), data));
}

}  // namespace velmora::means
