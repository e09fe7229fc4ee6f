// Report rounding. Values are first cut to their 15-significant-digit
// decimal form, then rounded half away from zero at the requested place, so
// what the report prints agrees with what the value's plain text shows.
//
// With fewer than one decimal the traditional rule of these reports
// applies: the integer part, plus one when the fraction is at least ½. A
// negative value is therefore only truncated (−2.7 gives −2).
//
// The signed-rank tests round a million differences at a time, so RoundFloat
// first tries the same two roundings on a 64-bit integer: the 15 digits are
// scaled out of x with one exactly-rounded product, and the result is one
// exactly-rounded quotient of two exact integers, which is the value the
// digit text reads back as. Where the product lies too near a half for its
// rounding to be sure, or the scales are not exact, the digit text decides.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "numeric/decimal_form.h"
#include "numeric/rounding.h"

namespace velmora {

namespace {

long double round_to_integer(long double x) {
    const long double r = std::trunc(x);
    return x - r >= 0.5L ? r + 1 : r;
}

// 10^k for k = 0..27, every one exact in the 64-bit significand.
long double power_of_ten(int k) {
    static const auto table = [] {
        std::array<long double, 28> powers{};
        long double p = 1;
        for (long double& power : powers) {
            power = p;
            p *= 10;
        }
        return powers;
    }();
    return table[static_cast<std::size_t>(k)];
}

std::int64_t integer_power_of_ten(int k) {
    std::int64_t p = 1;
    while (k-- > 0) p *= 10;
    return p;
}

// RoundFloat(d, x) for 1 <= d <= 18 and 1e-13 <= |x| < 1e15 without
// digit text; nothing where the integer route cannot be sure. No libm call
// and no change of the FPU's rounding mode on the way.
std::optional<long double> round_by_integers(int d, long double x) {
    const long double a = std::fabs(x);
    if (d > 18 || !(a >= 1e-13L && a < 1e15L)) return std::nullopt;
    // The decimal exponent e puts a·10^(14−e) in [10^14, 10^15); the binary
    // exponent times log10(2) ≈ 78913/2^18 guesses it within one.
    const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(a));
    const int binary_exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1022;
    int e = std::clamp(((binary_exponent - 1) * 78913) >> 18, -13, 14);
    long double q = a * power_of_ten(14 - e);
    while (q >= 1e15L && e < 14) q = a * power_of_ten(14 - ++e);
    while (q < 1e14L && e > -13) q = a * power_of_ten(14 - --e);
    if (!(q >= 1e14L && q < 1e15L)) return std::nullopt;
    // q carries one rounding of 2^-64 relative, below 1e-4 here. Adding
    // 1.5·2^63 leaves no bits below the units, so q is rounded to the
    // nearest integer; below 2^50 that integer is exact as a double too.
    constexpr long double kUnits = 0x1.8p63L;
    const long double nearest = (q + kUnits) - kUnits;
    if (std::fabs(q - nearest) > 0.499L) return std::nullopt;
    auto digits = static_cast<std::int64_t>(static_cast<double>(nearest));
    if (digits == 1'000'000'000'000'000) {
        if (e == 14) return std::nullopt;
        digits /= 10;
        ++e;
    }
    // digits·10^(e−14): 14−e decimals, of which d are kept.
    const int decimals = 14 - e;
    long double magnitude;
    if (decimals <= d) {
        magnitude = digits / power_of_ten(decimals);
    } else {
        const int dropped = decimals - d;
        if (dropped > 15) return 0.0L;
        const std::int64_t unit = integer_power_of_ten(dropped);
        magnitude = ((digits + unit / 2) / unit) / power_of_ten(d);
    }
    return (x < 0 ? -magnitude : magnitude) + 0.0L;
}

}  // namespace

long double RoundFloat(int d, long double x) {
    if (!std::isfinite(x)) return x;
    if (d < 1) return round_to_integer(x) + 0.0L;
    if (x == 0) return 0.0L;
    if (const auto quick = round_by_integers(d, x)) return *quick;
    return decimal_value(round_decimals(decimal_form(x), d)) + 0.0L;
}

// A value that is not a number prints as "-", never as "nan" or "inf".
std::string RoundFloatStr(int d, long double x) {
    if (!std::isfinite(x)) return "-";
    if (d < 1) return fixed_text(decimal_form(round_to_integer(x)), 0);
    return fixed_text(round_decimals(decimal_form(x), d), d);
}

}  // namespace velmora
