// Student's t tests from typed summary values: two independent samples
// (pooled variance) and one sample against a population mean.
#include <algorithm>
#include <climits>

#include "analyses/means/common.h"
#include "analyses/means/mean_tests.h"
#include "analyses/means/statistics.h"
#include "report/html.h"

namespace velmora {

namespace {

using means::count_text;
using means::typed_text;

constexpr const char* zero_df = "自由度为0,不能计算t检验。";

Outcome two_sample_report(const means::TwoSummaries& s, const ActionInput& input) {
    const Decimals& dec = input.dec;
    const long long df = static_cast<long long>(s.n1) + s.n2 - 2;
    const long double t = means::pooled_t(s.n1, s.mean1, s.sd1, s.n2, s.mean2, s.sd2);
    // Past the range of an int the t distribution is the normal one to every
    // printed digit.
    const int nu = static_cast<int>(std::min<long long>(df, INT_MAX));
    const long double p = report::rounded_p(dec.p_dec, means::t_p(nu, t));

    report::Document doc(input.style);
    doc << report::table_open_99 << report::title_row("描述性统计量", 3)
        << report::row({"&nbsp;", "样本1", "样本2"})
        << report::row({"样本量", count_text(s.n1), count_text(s.n2)})
        << report::row({"平均数", typed_text(s.mean1), typed_text(s.mean2)})
        << report::row({"标准差", typed_text(s.sd1), typed_text(s.sd2)})
        << report::title_row("独立样本t检验", 3)
        // A pooled variance of 0 (a sample of size 1 beside a constant one)
        // leaves t undefined.
        << report::span_row("t", report::fixed(dec.test_dec, t, "合并方差为0"), 3)
        << report::span_row("自由度", count_text(df), 3)
        << report::span_row("P(双侧)", report::p_text(dec.p_dec, p), 3)
        << report::significance_rows(p, 3);
    return show(doc, 2, input);
}

}  // namespace

Outcome jsdlybtjy(const ActionInput& input) {
    const auto read = means::read_two_summaries(input, "tjydlyb");
    if (const auto* message = std::get_if<std::string>(&read)) return stop(*message);
    const auto& s = std::get<means::TwoSummaries>(read);
    if (static_cast<long long>(s.n1) + s.n2 == 2) return stop(zero_df);
    return two_sample_report(s, input);
}

Outcome jsdybtjy(const ActionInput& input) {
    const auto mu0 = read_real(input, "tjydybEdit1");
    if (!mu0) return stop("请输入有效总体均数");
    const auto n = read_integer<int>(input, "tjydybEdit2");
    if (!n) return stop("请输入有效样本量");
    const auto mean = read_real(input, "tjydybEdit3");
    if (!mean) return stop("请输入有效样本均数");
    const auto sd = read_real(input, "tjydybEdit4");
    if (!sd) return stop("请输入有效样本标准差");
    if (*n == 0) return stop("样本量不能为0");
    if (*n < 0) return stop("样本量不能为负数");
    if (*sd < 0) return stop("标准差不能为负数");
    if (*sd == 0) return stop("标准差不能为0");
    if (*n == 1) return stop(zero_df);

    const Decimals& dec = input.dec;
    const int df = *n - 1;
    const long double t = means::one_sample_t(*mean, *mu0, *sd, *n);
    const long double p = report::rounded_p(dec.p_dec, means::t_p(df, t));

    report::Document doc(input.style);
    doc << report::line_break << report::table_open_99 << report::title_row("单样本t检验")
        << report::row("自由度", count_text(df)) << report::row("总体均数", typed_text(*mu0))
        << report::row("样本量", count_text(*n)) << report::row("样本均数", typed_text(*mean))
        << report::row("样本标准差", typed_text(*sd))
        << report::row("t", means::test_text(dec, t))
        << report::row("P(双侧)", report::p_text(dec.p_dec, p)) << report::significance_rows(p, 2);
    return show(doc, 2, input);
}

}  // namespace velmora
