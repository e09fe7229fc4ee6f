// z tests from typed summary values: two independent samples with their
// sample standard deviations, and one sample against a population whose mean
// and standard deviation are known.
#include "analyses/common/action_kit.h"
#include "analyses/common/inputs.h"
#include "analyses/common/report_blocks.h"
#include "analyses/means/mean_tests.h"
#include "analyses/means/mean_tests_common.h"
#include "analyses/means/statistics.h"
#include "analyses/means/summaries.h"

namespace velmora {

// The z uses each sample's own standard deviation. No small-sample warning is given on this form.
Outcome z_two_samples_summary(const ActionInput& input) {
    const auto read = means::two_summaries(input, "jsdlybzjy", "zjydlyb");
    if (const auto* message = std::get_if<std::string>(&read)) return stop(*message);
    const auto& s = std::get<means::TwoSummaries>(read);

    const Decimals& dec = input.dec;
    const long double z = means::separate_variance_t(s.n1, s.mean1, s.sd1, s.n2, s.mean2, s.sd2);
    const long double p = report::rounded_p(dec.p_dec, means::z_p(z));

    report::Table table(3);
    // The summary values are printed with proc_text and the chosen decimals, not as typed.
    means::summaries_block(table, s, [&dec](long double x) { return proc_text(dec, x); });
    table.title("独立样本Z检验").row("z", test_text(dec, z));
    return means::p_report(table, p, input);
}

// The edit order differs from the t form: 2 is σ, 3 is n, 4 is the mean.
Outcome z_one_sample_summary(const ActionInput& input) {
    const Inputs in(input, "jsdybzjy");
    if (!in.ok()) return stop(in.message());
    const long double mu0 = in.real("zjydybEdit1"), sigma = in.real("zjydybEdit2");
    const long double mean = in.real("zjydybEdit4");
    const int n = static_cast<int>(in.integer("zjydybEdit3"));
    if (n == 0) return stop("样本量不能为0");
    if (n < 0) return stop("样本量不能为负数");
    if (sigma < 0) return stop("总体标准差不能为负数");
    // There is no degrees-of-freedom check, so n = 1 is accepted; z needs only σ > 0 and n > 0.
    if (sigma == 0) return stop("标准差不能为0");

    const Decimals& dec = input.dec;
    // The known σ takes the place of the sample deviation: z = (mean − μ0) / (σ / √n).
    const long double z = means::one_sample_t(mean, mu0, sigma, n);
    const long double p = report::rounded_p(dec.p_dec, means::z_p(z));

    report::Table table;
    table.title("单样本Z检验")
        .row("总体均数", typed_text(mu0))
        .row("总体标准差", typed_text(sigma))
        .row("样本量", count_text(n))
        .row("样本均数", typed_text(mean))
        .row("z", test_text(dec, z));
    // Unlike the t forms, no effect-size table is passed.
    return means::p_report(table, p, input, true);
}

}  // namespace velmora
