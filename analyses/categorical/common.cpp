#include "analyses/categorical/common.h"

#include <cmath>

#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora::categorical {

std::optional<std::vector<long double>> read_numbers(const ActionInput& input,
                                                     std::initializer_list<const char*> controls) {
    std::vector<long double> values;
    for (const char* control : controls) {
        const auto value = TryStrToFloat(input.text(control));
        if (!value || !std::isfinite(*value)) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::vector<long long>> read_integers(const ActionInput& input,
                                                    std::initializer_list<const char*> controls) {
    std::vector<long long> values;
    for (const char* control : controls) {
        const auto value = TryStrToInt(input.text(control));
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

Outcome stop(std::string message, bool cleared) {
    Outcome out;
    out.cleared_first = cleared;
    out.messages.push_back(std::move(message));
    out.view = cleared ? Outcome::View::Clear : Outcome::View::Keep;
    return out;
}

void show(Outcome& out, report::Document& document, int breaks, const ActionInput& input) {
    std::string note = input.example_note;
    out.example_note_used = !note.empty();
    out.document = document.finish(breaks, note);
    out.view = Outcome::View::Show;
}

std::string fixed(int decimals, long double value, std::string_view reason) {
    return std::isfinite(value) ? RoundFloatStr(decimals, value) : report::undefined(reason);
}

std::string rounded_plain(int decimals, long double value, std::string_view reason) {
    return std::isfinite(value) ? FloatToStr(RoundFloat(decimals, value)) : report::undefined(reason);
}

std::string rounded_p(int decimals, long double p) {
    return RoundFloatStr(decimals, RoundFloat(decimals, p));
}

std::string chisq_block(std::string_view title, long double chi2, const Decimals& dec,
                        std::string_view reason) {
    std::string rows = report::title_row(title) + report::row("自由度", "1");
    // A negative chi-square only comes from negative counts.
    if (!std::isfinite(chi2) || chi2 < 0)
        return rows + report::row("卡方值", report::undefined(reason)) + report::row("P(双侧)", "-");
    const long double p = kf2p(1, chi2);
    return rows + report::row("卡方值", RoundFloatStr(dec.test_dec, chi2)) +
           report::row("P(双侧)", RoundFloatStr(dec.p_dec, p)) + report::significance_rows(p);
}

}  // namespace velmora::categorical
