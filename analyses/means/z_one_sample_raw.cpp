// One-sample z test of each selected column against a typed population mean.
// With the population standard deviation known every column gets z and P;
// with it unknown (left empty or 0) the report gives no P and sends the reader
// to the t test, printing the t each column would have.
#include "analyses/charts/figures.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/inputs.h"
#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "analyses/means/mean_tests.h"
#include "analyses/means/statistics.h"

namespace velmora::means {

namespace {

// Below this many observations the advice names the t test as preferred for small samples.
constexpr int large_sample = 30;

// z is the one-sample formula with the known σ in place of the sample deviation. Its P comes from
// the normal distribution, using z as computed and not first rounded.
void known_sigma_rows(report::Table& table, const ColumnSummaries& summary, long double mu0,
                      long double sigma, const Decimals& dec) {
    std::vector<std::string> z, p;
    std::vector<long double> rounded;
    for (const auto& column : summary.columns) {
        // For example, mean 52, μ0 50, σ 10, n 25 give z = 2 / (10/5) = 1.
        const long double value = one_sample_t(column.mean, mu0, sigma, column.n);
        const long double rp = report::rounded_p(dec.p_dec, z_p(value));
        z.push_back(test_text(dec, value));
        p.push_back(report::p_text(dec.p_dec, rp));
        rounded.push_back(rp);
    }
    table.title("总体均数和总体标准差已知")
        .cells("z", z)
        .cells("P(双侧)", p)
        .rows(report::significance_per_column(rounded));
}

// A constant column gets "-" because its t has a zero standard error. Any other column gets the
// advice text, then on a new line its t computed with the sample sd. No P is given.
std::string t_advice(const ColumnSummary& column, long double mu0, const Decimals& dec) {
    if (constant(column)) return "-";
    std::string advice = column.n < large_sample ? "小样本建议使用t检验" : "参考t检验";
    advice += report::line_break;
    advice += "t=" + test_text(dec, one_sample_t(column.mean, mu0, column.sd, column.n));
    return advice;
}

// The row keeps the label "z", though its cells hold the t advice.
void unknown_sigma_rows(report::Table& table, const ColumnSummaries& summary, long double mu0,
                        const Decimals& dec) {
    std::vector<std::string> z;
    for (const auto& column : summary.columns) z.push_back(t_advice(column, mu0, dec));
    table.title("总体均数已知，总体标准差未知").cells("z", z);
}

}  // namespace

Outcome one_sample_z_raw(const ActionInput& input) {
    const auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return too_few_values(ReadMode::PerColumn);
    const Inputs in(input, "jszjy");
    if (!in.ok()) return stop(in.message());
    const long double mu0 = in.real("zjyEdit1");
    const long double sigma = in.real("zjyEdit2");  // 0: unknown
    // Only a negative σ is refused; 0 selects the unknown-σ rows below.
    if (sigma < 0) return stop("总体标准差不能为负数");

    const Decimals& dec = input.dec;
    const ColumnSummaries& summary = data->summary;
    const std::size_t k = summary.columns.size();
    report::Table table(static_cast<int>(k) + 1);
    descriptive_block(table, summary, dec);
    table.title("单样本Z检验")
        .cells(names_cells(summary))
        .cells("总体均数μ", std::vector<std::string>(k, typed_text(mu0)))
        .cells("总体标准差σ", std::vector<std::string>(k, sigma == 0 ? "-" : typed_text(sigma)));
    if (sigma == 0)
        unknown_sigma_rows(table, summary, mu0, dec);
    else
        known_sigma_rows(table, summary, mu0, sigma, dec);
    report::Document doc(input.style);
    doc << table;
    return charts::with_figure(show(doc, 2, input), charts::figure_of(charts::columns_box_plot(*data)));
}

}  // namespace velmora::means
