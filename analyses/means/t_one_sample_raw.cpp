// One-sample t test of each selected column against a typed population mean.
// A column's P comes from its t already rounded to test_dec, so the P agrees
// with the t the report prints.
#include <limits>

#include "analyses/charts/figures.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/effect_sizes.h"
#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "analyses/common/inputs.h"
#include "analyses/means/mean_tests.h"
#include "analyses/means/statistics.h"
#include "numeric/rounding.h"

namespace velmora::means {

namespace {

// NaN marks "no value"; the default ColumnTest holds it in both fields.
constexpr long double none = std::numeric_limits<long double>::quiet_NaN();

struct ColumnTest {
    long double t = none;  // rounded to test_dec; NaN for a constant column
    long double p = none;  // rounded to p_dec
};

// A constant column returns the default NaN pair without computing t, because its standard
// deviation is zero.
ColumnTest column_test(const ColumnSummary& column, long double mu0, const Decimals& dec) {
    if (constant(column)) return {};
    ColumnTest test;
    test.t = RoundFloat(dec.test_dec, one_sample_t(column.mean, mu0, column.sd, column.n));
    // The P uses the already rounded t: with test_dec 2, t = 2.34567 becomes 2.35, and the P is
    // taken for 2.35 with n − 1 degrees of freedom. With n = 1, df is 0 and t_p gives NaN.
    test.p = report::rounded_p(dec.p_dec, t_p(column.n - 1, test.t));
    return test;
}

}  // namespace

Outcome one_sample_t_raw(const ActionInput& input) {
    const auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return too_few_values(ReadMode::PerColumn);
    // The columns are checked before the typed mean is read, so a lack of data is reported ahead
    // of a bad entry.
    const Inputs in(input, "jstjy");
    if (!in.ok()) return stop(in.message());
    const long double mu0 = in.real("tjyEdit1");

    const Decimals& dec = input.dec;
    const ColumnSummaries& summary = data->summary;
    std::vector<std::string> df, mu, t, p;
    std::vector<long double> rounded;
    std::vector<effects::Estimate> sizes;
    for (const auto& column : summary.columns) {
        sizes.push_back(effects::standardised_mean(column.n, column.mean, mu0, sd_of(column)));
        const ColumnTest test = column_test(column, mu0, dec);
        df.push_back(count_text(column.n - 1));
        mu.push_back(typed_text(mu0));
        t.push_back(test_text(dec, test.t));
        p.push_back(report::p_text(dec.p_dec, test.p));
        // The numeric P is kept in step with the printed texts so that significance_per_column can
        // mark each column.
        rounded.push_back(test.p);
    }

    // There is one label column plus one column per selected data column.
    report::Table table(static_cast<int>(summary.columns.size()) + 1);
    descriptive_block(table, summary, dec);
    table.title("单样本t检验")
        .cells(names_cells(summary))
        .cells("自由度", df)
        .cells("总体均数μ", mu)
        .cells("t", t)
        .cells("P(双侧)", p)
        .rows(report::significance_per_column(rounded));
    report::Document doc(input.style);
    doc << table.closed(2) << effects::effect_columns_table(names_cells(summary), "Cohen's d", sizes, dec);
    return charts::with_figure(show(doc, 2, input), charts::with_qq_plots(charts::columns_box_plot(*data), *data));
}

}  // namespace velmora::means
