// z tests from typed summary values: two independent samples with their
// sample standard deviations, and one sample against a population whose mean
// and standard deviation are known.
#include "analyses/means/common.h"
#include "analyses/means/mean_tests.h"
#include "analyses/means/statistics.h"
#include "report/html.h"

namespace velmora {

using means::count_text;
using means::typed_text;

Outcome jsdlybzjy(const ActionInput& input) {
    const auto read = means::read_two_summaries(input, "zjydlyb");
    if (const auto* message = std::get_if<std::string>(&read)) return stop(*message);
    const auto& s = std::get<means::TwoSummaries>(read);

    const Decimals& dec = input.dec;
    const long double z = means::separate_variance_t(s.n1, s.mean1, s.sd1, s.n2, s.mean2, s.sd2);
    const long double p = report::rounded_p(dec.p_dec, means::z_p(z));

    report::Document doc(input.style);
    doc << report::table_open_99 << report::title_row("描述性统计量", 3)
        << report::row({"&nbsp;", "样本1", "样本2"})
        << report::row({"样本量", count_text(s.n1), count_text(s.n2)})
        << report::row({"平均数", means::proc_text(dec, s.mean1), means::proc_text(dec, s.mean2)})
        << report::row({"标准差", means::proc_text(dec, s.sd1), means::proc_text(dec, s.sd2)})
        << report::title_row("独立样本Z检验", 3) << report::span_row("z", means::test_text(dec, z), 3)
        << report::span_row("P(双侧)", report::p_text(dec.p_dec, p), 3)
        << report::significance_rows(p, 3);
    return show(doc, 2, input);
}

Outcome jsdybzjy(const ActionInput& input) {
    const auto mu0 = read_real(input, "zjydybEdit1");
    if (!mu0) return stop("请输入有效总体均数");
    const auto sigma = read_real(input, "zjydybEdit2");
    if (!sigma) return stop("请输入有效总体标准差");
    const auto n = read_integer<int>(input, "zjydybEdit3");
    if (!n) return stop("请输入有效样本量");
    const auto mean = read_real(input, "zjydybEdit4");
    if (!mean) return stop("请输入有效样本均数");
    if (*n == 0) return stop("样本量不能为0");
    if (*n < 0) return stop("样本量不能为负数");
    if (*sigma < 0) return stop("总体标准差不能为负数");
    if (*sigma == 0) return stop("标准差不能为0");

    const Decimals& dec = input.dec;
    const long double z = means::one_sample_t(*mean, *mu0, *sigma, *n);
    const long double p = report::rounded_p(dec.p_dec, means::z_p(z));

    report::Document doc(input.style);
    doc << report::line_break << report::table_open_99 << report::title_row("单样本Z检验")
        << report::row("总体均数", typed_text(*mu0)) << report::row("总体标准差", typed_text(*sigma))
        << report::row("样本量", count_text(*n)) << report::row("样本均数", typed_text(*mean))
        << report::row("z", means::test_text(dec, z))
        << report::row("P(双侧)", report::p_text(dec.p_dec, p)) << report::significance_rows(p, 2);
    return show(doc, 2, input);
}

}  // namespace velmora
