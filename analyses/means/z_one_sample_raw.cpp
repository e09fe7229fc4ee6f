// One-sample z test of each selected column against a typed population mean.
// With the population standard deviation known every column gets z and P;
// with it unknown (left empty or 0) the report gives no P and sends the reader
// to the t test, printing the t each column would have.

#include "analyses/means/common.h"
#include "analyses/means/mean_tests.h"
#include "analyses/means/statistics.h"
#include "report/html.h"

namespace velmora::means {

namespace {

constexpr int large_sample = 30;

std::vector<std::string> repeated(const char* label, const std::string& value, std::size_t k) {
    std::vector<std::string> cells{label};
    cells.insert(cells.end(), k, value);
    return cells;
}

std::string known_sigma_rows(const Tcalcarr& summary, long double mu0, long double sigma,
                             const Decimals& dec) {
    const int columns = static_cast<int>(summary.columns.size()) + 1;
    std::vector<std::string> z{"z"}, p{"P(双侧)"};
    std::vector<long double> rounded;
    for (const auto& column : summary.columns) {
        const long double value = one_sample_t(column.mean, mu0, sigma, column.n);
        const long double rp = report::rounded_p(dec.p_dec, z_p(value));
        z.push_back(test_text(dec, value));
        p.push_back(report::p_text(dec.p_dec, rp));
        rounded.push_back(rp);
    }
    return report::title_row("总体均数和总体标准差已知", columns) + report::row(z) + report::row(p) +
           report::significance_per_column(rounded);
}

std::string t_advice(const ColumnSummary& column, long double mu0, const Decimals& dec) {
    if (constant(column)) return "-";
    std::string advice = column.n < large_sample ? "小样本建议使用t检验" : "参考t检验";
    advice += report::line_break;
    advice += "t=" + test_text(dec, one_sample_t(column.mean, mu0, column.sd, column.n));
    return advice;
}

std::string unknown_sigma_rows(const Tcalcarr& summary, long double mu0, const Decimals& dec) {
    const int columns = static_cast<int>(summary.columns.size()) + 1;
    std::vector<std::string> z{"z"};
    for (const auto& column : summary.columns) z.push_back(t_advice(column, mu0, dec));
    return report::title_row("总体均数已知，总体标准差未知", columns) + report::row(z);
}

}  // namespace

Outcome one_sample_z_raw(const ActionInput& input) {
    const auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return too_few_values(ReadMode::PerColumn);
    if (input.text("zjyEdit1").empty()) return stop("请输入总体均数");
    const auto mu0 = read_real(input, "zjyEdit1");
    if (!mu0) return stop("请输入有效平均数");
    long double sigma = 0;  // unknown
    if (!input.text("zjyEdit2").empty()) {
        const auto typed = read_real(input, "zjyEdit2");
        if (!typed) return stop("请输入有效标准差");
        if (*typed < 0) return stop("总体标准差不能为负数");
        sigma = *typed;
    }

    const Decimals& dec = input.dec;
    const Tcalcarr& summary = data->summary;
    const std::size_t k = summary.columns.size();
    const int columns = static_cast<int>(k) + 1;
    report::Document doc(input.style);
    doc << report::table_open_99 << descriptive_block(summary, dec)
        << report::title_row("单样本Z检验", columns) << report::row(names_cells(summary))
        << report::row(repeated("总体均数μ", typed_text(*mu0), k))
        << report::row(repeated("总体标准差σ", sigma == 0 ? "-" : typed_text(sigma), k))
        << (sigma == 0 ? unknown_sigma_rows(summary, *mu0, dec)
                       : known_sigma_rows(summary, *mu0, sigma, dec));
    return show(doc, 2, input);
}

}  // namespace velmora::means
