// What the four comparison tables share: a pair's rounded t, its label and
// printed statistic, and Bonferroni's level, also used by the repeated-
// measures design.
#include <cmath>

#include "analyses/means/comparisons.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/html.h"
#include "report/levels.h"

namespace velmora::means {

// n is long double, so 1 / a.n divides in floating point. With n 8 and 8 and MSE 2, se = √(0.25·2)
// ≈ 0.707. An MSE of 0 makes se 0, and the division gives a non-finite t that statistic_text
// reports.
long double rounded_pair_t(const GroupMean& a, const GroupMean& b, ErrorTerm error, const Decimals& dec) {
    const long double se = std::sqrt((1 / a.n + 1 / b.n) * error.mse);
    return RoundFloat(dec.test_dec, (a.mean - b.mean) / se);
}

std::string pair_label(const std::string& a, const std::string& b) { return a + "-" + b; }

std::string statistic_text(long double rounded, ErrorTerm error) {
    if (std::isfinite(rounded)) return FloatToStr(rounded);
    return report::undefined(error.df < 1 ? "误差自由度为0" : "误差均方为0");
}

BonferroniLevel bonferroni_level(int groups) {
    // For 4 groups, m = 24/(2·2) = 6 pairs and α' = 0.05/6 ≈ 0.0083.
    const long double m = fac(groups) / (fac(2) * fac(groups - 2));
    return {m, 0.05L / m};
}

std::string bonferroni_label(BonferroniLevel level, const Decimals& dec) {
    // exact holds when rounding α' at the label's decimals leaves it equal to 0.05/m; m = 5 gives
    // 0.01, which prints with "=".
    const bool exact = RoundFloat(report::level_decimals(dec.test_dec, level.alpha), level.alpha) == 0.05L / level.m;
    return "α=0.05/" + FloatToStr(level.m) + (exact ? "=" : "≈") + report::level_text(dec.test_dec, level.alpha);
}

std::string bonferroni_verdict(long double rounded_p, BonferroniLevel level, const Decimals& dec) {
    // A NaN P, which comes from an undefined t, gets a dash instead of a verdict.
    if (std::isnan(rounded_p)) return "-";
    const std::string alpha = report::level_text(dec.test_dec, level.alpha);
    if (rounded_p > level.alpha) return "P>" + alpha;
    if (rounded_p == level.alpha) return "P=" + alpha;
    return "P&lt;" + alpha;
}

}  // namespace velmora::means
