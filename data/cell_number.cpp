#include "data/cell_number.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "numeric/rounding.h"

namespace velmora {
namespace {

// Plain decimals such as "-123.45" are the bulk of pasted data. With up to
// 19 digits the integer of all digits and the power of ten are both exact in
// extended precision, so one correctly rounded division gives exactly what the
// general conversion gives, at a fraction of its cost.
std::optional<long double> plainDecimal(std::string_view text) {
    constexpr int kBits = std::numeric_limits<long double>::digits;
    constexpr std::uint64_t kExact = kBits >= 64 ? UINT64_MAX : (std::uint64_t{1} << kBits);
    static constexpr long double kPowers[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                              1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                              1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};
    const bool negative = !text.empty() && text.front() == '-';
    std::size_t i = negative ? 1 : 0;
    std::uint64_t digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '.' && !point && count > 0) {
            point = true;
        } else if (ch >= '0' && ch <= '9' && count < 19) {
            digits = digits * 10 + std::uint64_t(ch - '0');
            ++count;
            decimals += point;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || text.back() == '.' || digits > kExact) return std::nullopt;
    const long double value = static_cast<long double>(digits) / kPowers[decimals];
    return negative ? -value : value;
}

}  // namespace

std::optional<double> cell_number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto value = plainDecimal(text);
    if (!value) value = TryStrToFloat(text);
    if (!value) return std::nullopt;
    const double stored = static_cast<double>(*value);
    if (!std::isfinite(stored)) return std::nullopt;
    return stored;
}

}  // namespace velmora
