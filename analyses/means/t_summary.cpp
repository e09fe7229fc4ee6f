// Student's t tests from typed summary values: two independent samples
// (pooled variance) and one sample against a population mean.
#include <algorithm>
#include <climits>

#include "analyses/common/action_kit.h"
#include "analyses/common/effect_sizes.h"
#include "analyses/common/inputs.h"
#include "analyses/common/report_blocks.h"
#include "analyses/means/mean_tests.h"
#include "analyses/means/mean_tests_common.h"
#include "analyses/means/statistics.h"
#include "analyses/means/summaries.h"

namespace velmora {

namespace {

// Both summary forms share this message when the degrees of freedom would be 0.
constexpr const char* zero_df = "自由度为0,不能计算t检验。";

// The caller has already checked the summaries and made sure n1 + n2 > 2.
Outcome two_sample_report(const means::TwoSummaries& s, const ActionInput& input) {
    const Decimals& dec = input.dec;
    // The sum is taken in long long so that two sizes near INT_MAX cannot overflow int before 2 is
    // subtracted.
    const long long df = static_cast<long long>(s.n1) + s.n2 - 2;
    const long double t = means::pooled_t(s.n1, s.mean1, s.sd1, s.n2, s.mean2, s.sd2);
    // Past the range of an int the t distribution is the normal one to every
    // printed digit.
    const int nu = static_cast<int>(std::min<long long>(df, INT_MAX));
    const long double p = report::rounded_p(dec.p_dec, means::t_p(nu, t));

    report::Table table(3);
    // The summary values are printed with typed_text, as they were entered.
    means::summaries_block(table, s, typed_text);
    table.title("独立样本t检验")
        // A pooled variance of 0 (a sample of size 1 beside a constant one)
        // leaves t undefined.
        .row("t", report::fixed(dec.test_dec, t, "合并方差为0"))
        .row("自由度", count_text(df));
    const effects::Estimate d = effects::cohens_d(s.n1, s.mean1, s.sd1, s.n2, s.mean2, s.sd2);
    const report::Table sizes =
        effects::effect_table({{"Cohen's d", d}, {"Hedges' g", effects::hedges_g(d, s.n1, s.n2)}}, dec);
    return means::p_report(table, p, input, false, &sizes);
}

}  // namespace

Outcome t_two_samples_summary(const ActionInput& input) {
    const auto read = means::two_summaries(input, "jsdlybtjy", "tjydlyb");
    if (const auto* message = std::get_if<std::string>(&read)) return stop(*message);
    const auto& s = std::get<means::TwoSummaries>(read);
    // After two_summaries each size is at least 1, so a total of 2 means both samples have size 1
    // and df = 0.
    if (static_cast<long long>(s.n1) + s.n2 == 2) return stop(zero_df);
    return two_sample_report(s, input);
}

// The edits are not read in number order: 1 is μ0, 2 is n, 3 is the mean, 4 is the standard
// deviation.
Outcome t_one_sample_summary(const ActionInput& input) {
    const Inputs in(input, "jsdybtjy");
    if (!in.ok()) return stop(in.message());
    const long double mu0 = in.real("tjydybEdit1"), mean = in.real("tjydybEdit3");
    const long double sd = in.real("tjydybEdit4");
    const int n = static_cast<int>(in.integer("tjydybEdit2"));
    // The checks run in this order, and the first one that fails is the only message shown. n = 1
    // is refused last, after the deviation checks.
    if (n == 0) return stop("样本量不能为0");
    if (n < 0) return stop("样本量不能为负数");
    if (sd < 0) return stop("标准差不能为负数");
    if (sd == 0) return stop("标准差不能为0");
    if (n == 1) return stop(zero_df);

    const Decimals& dec = input.dec;
    const int df = n - 1;
    // For example, mean 12, μ0 10, sd 4, n 16 give t = 2 / (4/4) = 2 with df 15.
    const long double t = means::one_sample_t(mean, mu0, sd, n);
    const long double p = report::rounded_p(dec.p_dec, means::t_p(df, t));

    report::Table table;
    table.title("单样本t检验")
        .row("自由度", count_text(df))
        .row("总体均数", typed_text(mu0))
        .row("样本量", count_text(n))
        .row("样本均数", typed_text(mean))
        .row("样本标准差", typed_text(sd))
        .row("t", test_text(dec, t));
    const report::Table sizes =
        effects::effect_table({{"Cohen's d", effects::standardised_mean(n, mean, mu0, sd)}}, dec);
    return means::p_report(table, p, input, true, &sizes);
}

}  // namespace velmora
