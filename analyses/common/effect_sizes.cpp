// Effect sizes and their intervals. The standardised mean differences are
// t/√(effective n) for their test's t, so their interval is the interval of
// the noncentrality δ of that t (the δ with P(T ≤ t) = 0.975 and 0.025)
// scaled the same way; Hedges' g scales d and its limits by J(df). The
// share of variance η² takes the λ with P(F ≤ F_obs) = 0.975 and 0.025 to
// λ/(λ + N), J. H. Steiger, Psychological Methods 9 (2004) 164–182.
#include "analyses/common/effect_sizes.h"

#include <cmath>

#include "analyses/common/report_blocks.h"
#include "numeric/distributions.h"
#include "numeric/noncentral.h"

namespace velmora::effects {

namespace {

// Reason texts shared by several estimators.
constexpr const char* kZeroSd = "标准差为0";
constexpr const char* kNoDf = "自由度为0";

// An estimate carrying only a reason; its value and limits keep their defaults.
Estimate undefined(const char* reason) {
    Estimate e;
    e.reason = reason;
    return e;
}

// d = t/scale where t is the test's t on df degrees of freedom.
Estimate from_t(long double d, long double scale, long double df) {
    // The limits are the noncentralities δ at which the observed t sits at cumulative probability
    // 0.975 (lower limit) and 0.025 (upper limit). Dividing by scale maps them back to d units. If
    // either δ is not finite, the point value is kept and only the interval is marked.
    Estimate e;
    e.value = d;
    const long double t = d * scale;
    const double low = nct_delta_lower(static_cast<double>(df), static_cast<double>(t), 0.975);
    const double high = nct_delta_lower(static_cast<double>(df), static_cast<double>(t), 0.025);
    if (!std::isfinite(low) || !std::isfinite(high)) {
        e.interval_reason = "区间无法计算";
        return e;
    }
    e.low = low / scale;
    e.high = high / scale;
    return e;
}

// J(df) = Γ(df/2)/(√(df/2)·Γ((df−1)/2)), through the log-gamma difference
// so that a df of millions does not overflow.
long double small_sample_correction(long double df) {
    return std::exp(lngam(static_cast<double>(df / 2)) - lngam(static_cast<double>((df - 1) / 2))) /
           std::sqrt(df / 2);
}

// Checked in this order: no interval at all gives a blank cell, an undefined estimate gives "-",
// and a failed interval gives its reason.
std::string interval_text(const Estimate& e, const Decimals& dec) {
    if (!e.has_interval) return std::string(report::blank_cell);
    if (!e.reason.empty()) return "-";
    if (!e.interval_reason.empty()) return report::undefined(e.interval_reason);
    return "(" + test_text(dec, e.low) + ", " + test_text(dec, e.high) + ")";
}

std::string value_text(const Estimate& e, const Decimals& dec) {
    if (!e.reason.empty() || !std::isfinite(e.value)) return report::undefined(e.reason);
    return test_text(dec, e.value);
}

}  // namespace

Estimate cohens_d(long double n1, long double mean1, long double sd1, long double n2, long double mean2,
                  long double sd2) {
    const long double df = n1 + n2 - 2;
    if (df <= 0) return undefined(kNoDf);
    const long double pooled = std::sqrt(((n1 - 1) * sd1 * sd1 + (n2 - 1) * sd2 * sd2) / df);
    if (!(pooled > 0)) return undefined("合并标准差为0");
    return from_t((mean1 - mean2) / pooled, std::sqrt(n1 * n2 / (n1 + n2)), df);
}

// An undefined d is returned as it is. df < 2 is refused because (df − 1)/2 would reach 0, where
// log-gamma has no finite value. At df = 18, J ≈ 0.958, so g is about 4 % smaller than d, and its
// limits shrink by the same factor.
Estimate hedges_g(const Estimate& d, long double n1, long double n2) {
    if (!d.reason.empty()) return d;
    const long double df = n1 + n2 - 2;
    if (df < 2) return undefined("自由度过小");
    const long double j = small_sample_correction(df);
    Estimate g = d;
    g.value = j * d.value;
    g.low = j * d.low;
    g.high = j * d.high;
    return g;
}

// The one-sample case: t = d·√n on n − 1 degrees of freedom. Example: n = 25, mean − mu0 = 1 and
// sd = 2 give d = 0.5 and t = 2.5.
Estimate standardised_mean(long double n, long double mean, long double mu0, long double sd) {
    if (n - 1 <= 0) return undefined(kNoDf);
    if (!(sd > 0)) return undefined(kZeroSd);
    return from_t((mean - mu0) / sd, std::sqrt(n), n - 1);
}

// N = df1 + df2 + 1 is the total count of a one-way layout. Each λ limit maps to λ/(λ + N), so the
// interval stays inside [0, 1). An infinite F, from a zero error mean square, leaves the point
// value but no interval.
Estimate eta_squared(long double ss_effect, long double ss_total, long double f, int df1, int df2) {
    if (df1 <= 0) return undefined(kNoDf);
    if (!(ss_total > 0)) return undefined("总变异为0");
    Estimate e;
    e.value = ss_effect / ss_total;
    if (df2 <= 0) {
        e.interval_reason = "误差自由度为0";
    } else if (!std::isfinite(f)) {
        e.interval_reason = "误差均方为0";
    } else {
        const long double n = static_cast<long double>(df1) + df2 + 1;
        const double x = static_cast<double>(f);
        const double low = ncf_lambda_lower(df1, df2, x, 0.975);
        const double high = ncf_lambda_lower(df1, df2, x, 0.025);
        if (!std::isfinite(low) || !std::isfinite(high)) {
            e.interval_reason = "区间无法计算";
        } else {
            e.low = low / (low + n);
            e.high = high / (high + n);
        }
    }
    return e;
}

// (SS_effect − df1·MSE)/(SS_total + MSE). This is negative when F < 1, and no interval is
// computed.
Estimate omega_squared(long double ss_effect, long double ss_total, long double ms_error, int df1, int df2) {
    Estimate e = df1 <= 0                        ? undefined(kNoDf)
                 : df2 <= 0                      ? undefined("误差自由度为0")
                 : !(ss_total + ms_error > 0)    ? undefined("总变异为0")
                                                 : Estimate{};
    if (e.reason.empty()) e.value = (ss_effect - df1 * ms_error) / (ss_total + ms_error);
    e.has_interval = false;
    return e;
}

// When ss_within is 0, f comes out infinite and eta_squared reports a zero error mean square. When
// df2 ≤ 0, eta_squared refuses before using f.
std::vector<Row> one_way_rows(long double ss_between, long double ss_within, int df1, int df2) {
    const long double ms_error = ss_within / df2;
    const long double f = (ss_between / df1) / ms_error;
    return {{"η²", eta_squared(ss_between, ss_between + ss_within, f, df1, df2)},
            {"ω²", omega_squared(ss_between, ss_between + ss_within, ms_error, df1, df2)}};
}

// r = |z|/√n. Example: z = −2.5 with n = 25 gives r = 0.5.
Estimate rank_r(long double z, long double n) {
    Estimate e = !std::isfinite(z) ? undefined("Z无法计算") : !(n > 0) ? undefined("样本量为0") : Estimate{};
    if (e.reason.empty()) e.value = std::fabs(z) / std::sqrt(n);
    e.has_interval = false;
    return e;
}

// Three columns per row: the label, the formatted value, and the formatted interval.
report::Table effect_table(const std::vector<Row>& rows, const Decimals& dec) {
    report::Table table(3);
    table.title("效应量").cells({std::string(report::blank_cell), "估计值", "95%置信区间"});
    for (const Row& row : rows) table.cells(row.label, {value_text(row.estimate, dec), interval_text(row.estimate, dec)});
    return table;
}

// The first row of cells is `names`, and each following row is a label followed by one cell per
// estimate, so `names` is expected to have one entry more than `estimates`, its first heading the
// label column.
report::Table effect_columns_table(const std::vector<std::string>& names, const std::string& label,
                                   const std::vector<Estimate>& estimates, const Decimals& dec) {
    std::vector<std::string> values, intervals;
    for (const Estimate& e : estimates) {
        values.push_back(value_text(e, dec));
        intervals.push_back(interval_text(e, dec));
    }
    report::Table table(static_cast<int>(names.size()));
    table.title("效应量").cells(names).cells(label, values).cells("95%置信区间", intervals);
    return table;
}

}  // namespace velmora::effects
