/*
 * Shared pieces of the chi-square family: a count check that yields a refusal text, number texts
 * that fall back to an undefined reason, and the one-degree-of-freedom chi-square block.
 */
#include "analyses/categorical/common.h"

#include <cmath>

#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::categorical {

// Negative is tested before the upper limit; nullopt means the count can be held.
std::optional<std::string> count_refusal(long double count) {
    if (count < 0) return kNegativeCount;
    if (count > kCountLimit) return kCountTooLarge;
    return std::nullopt;
}

std::string rounded_plain(int decimals, long double value, std::string_view reason) {
    return std::isfinite(value) ? FloatToStr(RoundFloat(decimals, value)) : report::undefined(reason);
}

std::string chisq_block(std::string_view title, long double chi2, const Decimals& dec,
                        std::string_view reason) {
    std::string rows = report::title_row(title) + report::row("自由度", "1");
    // A negative chi-square only comes from negative counts.
    if (!std::isfinite(chi2) || chi2 < 0)
        return rows + report::row("卡方值", report::undefined(reason)) + report::row("P(双侧)", "-");
    // P comes from the unrounded chi-square, so rounding to test_dec never shifts the significance
    // rows.
    const long double p = kf2p(1, chi2);
    return rows + report::row("卡方值", RoundFloatStr(dec.test_dec, chi2)) +
           report::row("P(双侧)", RoundFloatStr(dec.p_dec, p)) + report::significance_rows(p);
}

}  // namespace velmora::categorical
