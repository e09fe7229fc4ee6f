#pragma once
// Effect sizes with their two-sided 95 % intervals, and the table "效应量"
// that follows a test's report: standardised mean differences for the t
// tests (intervals from the noncentral t), shares of variance for the
// analyses of variance (intervals from the noncentral F), r for the rank
// tests.
#include <string>
#include <vector>

#include "report/html.h"
#include "settings/decimals.h"

namespace velmora::effects {

struct Estimate;
struct Row;

// A value and its interval; `reason` says why the data leave the value (or
// only the interval) undefined, empty when all of it is defined.
struct Estimate {
    long double value = 0;
    long double low = 0, high = 0;
    bool has_interval = true;
    std::string reason;         // the value is undefined
    std::string interval_reason;  // only the interval is undefined
};

struct Row {
    std::string label;
    Estimate estimate;
};

// Cohen's d of two independent samples: the mean difference over the pooled
// standard deviation.
Estimate cohens_d(long double n1, long double mean1, long double sd1, long double n2, long double mean2,
                  long double sd2);
// Hedges' g: d times the exact small-sample correction J(df), df = n1+n2−2.
Estimate hedges_g(const Estimate& d, long double n1, long double n2);
// (mean − mu0)/sd of one sample of n, or of n paired differences against 0
// (Cohen's dz).
Estimate standardised_mean(long double n, long double mean, long double mu0, long double sd);

// η² = SS_effect/SS_total with the interval λ/(λ + df1 + df2 + 1) from the
// noncentral F at the observed F (Steiger 2004), its lower end 0 where F
// lies below it; with a partial share, SS_effect/(SS_effect + SS_error).
Estimate eta_squared(long double ss_effect, long double ss_total, long double f, int df1, int df2);
// ω² = (SS_effect − df1·MS_error)/(SS_total + MS_error), without interval.
Estimate omega_squared(long double ss_effect, long double ss_total, long double ms_error, int df1, int df2);

// The rows of a one-way analysis of variance: "η²" with its interval and
// "ω²", from the between and within sums of squares.
std::vector<Row> one_way_rows(long double ss_between, long double ss_within, int df1, int df2);

// r = |Z|/√N, without interval.
Estimate rank_r(long double z, long double n);

// The table "效应量": one row per estimate, label, value at test_dec and the
// interval "(lower, upper)" at test_dec (an empty cell for a value that has
// none).
report::Table effect_table(const std::vector<Row>& rows, const Decimals& dec);
// The same for several columns side by side: the names row `names` (the
// corner first), then `label` with one value per column and "95%置信区间"
// with one interval per column.
report::Table effect_columns_table(const std::vector<std::string>& names, const std::string& label,
                                   const std::vector<Estimate>& estimates, const Decimals& dec);

}  // namespace velmora::effects
