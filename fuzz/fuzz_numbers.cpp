// The number readers and writers: whatever is typed, a number read is
// written back with the decimals asked for and reads back as itself.
#include <cmath>
#include <string_view>

#include "numeric/decimal_form.h"
#include "numeric/rounding.h"
#include "properties.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TryStrToInt(text);
    const auto value = TryStrToFloat(text);
    if (!value || !std::isfinite(*value)) return 0;
    const long double x = *value;
    fuzz::require(!fuzz::names_a_non_number(FloatToStr(x)), "FloatToStr wrote a non-number", text);
    // No decimals: the integer part, one added when the fraction is at least
    // one half, so that a negative value is only truncated (−2.7 gives −2).
    const long double whole = std::trunc(x) + (x - std::trunc(x) >= 0.5L ? 1 : 0);
    fuzz::require(RoundFloat(0, x) == whole, "RoundFloat(0) broke its rule", text);
    for (int d = 1; d <= 10; ++d) {
        const std::string shown = RoundFloatStr(d, x);
        fuzz::require(!fuzz::names_a_non_number(shown), "RoundFloatStr wrote a non-number", text);
        const auto dot = shown.find('.');
        fuzz::require(std::fabs(x) >= 1e15L || (dot != std::string::npos &&
                                                  shown.size() - dot - 1 == static_cast<std::size_t>(d)),
                      "RoundFloatStr wrote other decimals", shown);
        const auto back = TryStrToFloat(shown);
        fuzz::require(back.has_value(), "RoundFloatStr's text does not read back", shown);
        const long double allowed = 0.5L * std::pow(10.0L, -d) + 1e-14L * std::fabs(x);
        fuzz::require(std::fabs(*back - x) <= allowed, "RoundFloatStr moved the value", shown);
        fuzz::require(std::fabs(RoundFloat(d, x) - x) <= allowed, "RoundFloat moved the value", shown);
    }
    const DecimalForm form = decimal_form(x);
    const long double again = decimal_value(form);
    fuzz::require(std::fabs(again - x) <= 1e-14L * std::fabs(x), "decimal_form lost the value", text);
    return 0;
}
