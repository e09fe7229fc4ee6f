#include <cmath>

#include "analyses/categorical/texts.h"
#include "analyses/categorical/fourfold.h"
#include "numeric/rounding.h"

namespace velmora {

namespace {

using report::undefined;

// exp(log_ratio ± half_width) rounded and written "lower-upper" without
// trailing zeros: 0.4674-9.2858, 0.5-2.
std::string interval(int test_dec, long double log_ratio, long double half_width,
                     std::string_view reason) {
    if (!std::isfinite(log_ratio) || !std::isfinite(half_width)) return undefined(reason);
    const long double lower = RoundFloat(test_dec, std::exp(log_ratio - half_width));
    const long double upper = RoundFloat(test_dec, std::exp(log_ratio + half_width));
    // Cells near zero can widen the interval past the largest number.
    if (!std::isfinite(lower) || !std::isfinite(upper)) return undefined(categorical::kOverflow);
    return FloatToStr(lower) + "-" + FloatToStr(upper);
}

long double rounded(int test_dec, long double x) {
    return std::isfinite(x) ? RoundFloat(test_dec, x) : x;
}

}  // namespace

OddsRatio odds_ratio_and_risk(const FourfoldTable& t, int test_dec) {
    const auto& [a, b, c, d] = t;
    // A zero cell leaves a ratio of 0 (or none), whose logarithm the
    // interval needs.
    const char* reason = (a == 0 || b == 0 || c == 0 || d == 0) ? categorical::kZeroCell
                                                                 : categorical::kNotComputable;
    OddsRatio result;
    const long double odds_ratio = (a * d) / (b * c);
    result.odds_ratio = rounded(test_dec, odds_ratio);
    result.odds_ratio_ci = interval(test_dec, std::log(odds_ratio),
                                    1.96L * std::sqrt(1 / a + 1 / b + 1 / c + 1 / d), reason);

    const long double relative_risk = (a / (a + b)) / (c / (c + d));
    result.relative_risk = rounded(test_dec, relative_risk);
    result.relative_risk_ci =
        interval(test_dec, std::log(relative_risk),
                 1.96L * std::sqrt(1 / a - 1 / (a + b) + 1 / c - 1 / (c + d)), reason);
    return result;
}

}  // namespace velmora
