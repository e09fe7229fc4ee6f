// Weighted Kappa of two raters on an ordered scale (Cohen 1968) with linear
// or quadratic disagreement scores, and its large-sample standard error
// after Fleiss, Cohen & Everitt (1969), which gives the interval.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "analyses/agreement/agreement.h"
#include "analyses/agreement/common.h"
#include "report/html.h"

namespace velmora::agreement {

namespace {

enum class Scores { Linear, Quadratic };

// Disagreement of categories i and j (positions 0..k-1) on a scale of k.
long double disagreement(Scores scores, std::size_t i, std::size_t j, std::size_t k) {
    // The distance between positions scaled by k − 1, so it needs k ≥ 2; with k = 4, cells 1 and 2
    // give 1/3 (linear) or 1/9 (quadratic), and cells 0 and 3 give 1.
    const long double step = std::fabs(static_cast<long double>(i) - static_cast<long double>(j)) /
                             static_cast<long double>(k - 1);
    return scores == Scores::Linear ? step : step * step;
}

struct Weights {
    std::size_t k = 0;
    std::vector<long double> d;  // disagreement scores, i·k + j
    std::vector<long double> w;  // agreement weights 1 − d/Dmax
};

Weights weights(Scores scores, std::size_t k) {
    Weights result{k, std::vector<long double>(k * k), std::vector<long double>(k * k)};
    // Starting at DBL_MIN keeps the division below from dividing by 0; with k ≥ 2 the corner cells
    // give d = 1, so d_max ends at 1 and w = 1 − d.
    long double d_max = DBL_MIN;
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) {
            result.d[i * k + j] = disagreement(scores, i, j, k);
            d_max = std::max(d_max, result.d[i * k + j]);
        }
    // The diagonal gets weight 1 and the two corners get 0.
    for (std::size_t c = 0; c < k * k; ++c) result.w[c] = 1 - result.d[c] / d_max;
    return result;
}

struct WeightedKappa {
    long double expected = kNaN;  // Σ p(i.)·p(.j)·d(i,j)
    long double kappa = kNaN;
    long double se = kNaN;
};

// Fleiss, Cohen & Everitt's variance; a sum of squares minus a square, so a
// rounding error below zero is zero.
long double standard_error(const CrossTable& t, const Weights& wt, long double kappa) {
    const std::size_t k = t.k;
    // row_mean[i] is Σj p(.j)·w(i,j) and col_mean[j] is Σi p(i.)·w(i,j); pe is the chance
    // agreement in weights, not the expected disagreement kept in WeightedKappa.
    std::vector<long double> row_mean(k, 0), col_mean(k, 0);
    long double pe = 0;
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) {
            const long double w = wt.w[i * k + j];
            pe += t.rows[i] * t.cols[j] * w;
            row_mean[i] += t.cols[j] * w;
            col_mean[j] += t.rows[i] * w;
        }
    long double sum = 0;
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) {
            // Each cell's weight, less the weighted margins scaled by 1 − κ.
            const long double e = wt.w[i * k + j] - (row_mean[i] + col_mean[j]) * (1 - kappa);
            sum += t.p(i, j) * e * e;
        }
    const long double centre = kappa - pe * (1 - kappa);
    const long double variance = std::max(0.0L, sum - centre * centre);
    return std::sqrt(variance / t.total) / (1 - pe);
}

WeightedKappa estimate(const CrossTable& t, Scores scores) {
    WeightedKappa r;
    // An undefined table leaves every field NaN; reason then reports the table's own message.
    if (!t.undefined.empty()) return r;
    const Weights wt = weights(scores, t.k);
    long double observed = 0, expected = 0;
    for (std::size_t i = 0; i < t.k; ++i)
        for (std::size_t j = 0; j < t.k; ++j) {
            // Both sums use disagreement scores, so κ = 1 − observed/expected; with expected 0.4
            // and observed 0.1, κ = 0.75.
            observed += t.p(i, j) * wt.d[i * t.k + j];
            expected += t.rows[i] * t.cols[j] * wt.d[i * t.k + j];
        }
    r.expected = expected;
    // Expected disagreement is 0 only when both raters put all their mass on one shared category;
    // κ and se then stay NaN.
    if (expected == 0) return r;
    r.kappa = 1 - observed / expected;
    r.se = standard_error(t, wt, r.kappa);
    return r;
}

// The checks follow estimate's order: the table's reason first, then zero expected disagreement,
// otherwise the generic message.
std::string_view reason(const CrossTable& t, const WeightedKappa& r) {
    if (!t.undefined.empty()) return t.undefined;
    if (r.expected == 0) return "期望不一致度为0";
    return kNotComputable;
}

Outcome weighted_kappa(const ActionInput& input, Scores scores, std::string_view title) {
    const CrossTableRead read = read_cross_table(input);
    if (!read.table) return read.end;
    const WeightedKappa r = estimate(*read.table, scores);
    const std::string_view why = reason(*read.table, r);
    const int d = input.dec.test_dec;
    // The half-width of the 95% interval, κ ± z·se.
    const long double half = z_975() * r.se;

    report::Table table;
    table.title(title)
        .row("Kappa值", value_text(d, r.kappa, why))
        .row("标准误", value_text(d, r.se, why))
        .row("95% CI", interval_text(d, r.kappa - half, r.kappa + half, why));
    report::Document doc(input.style);
    doc << table;
    return finish(doc, 2, input);
}

}  // namespace

// Linear scores |i − j|/(k − 1).
Outcome linear_weighted_kappa(const ActionInput& input) {
    return weighted_kappa(input, Scores::Linear, "加权Kappa系数(线性)");
}

// Quadratic scores, the square of the linear ones.
Outcome quadratic_weighted_kappa(const ActionInput& input) {
    return weighted_kappa(input, Scores::Quadratic, "加权Kappa系数(二次)");
}

}  // namespace velmora::agreement
