#pragma once
// The 15-significant-digit decimal form of a value, shared by the plain
// number text and the report rounding.
#include <string>

namespace velmora {

// value = ±0.d1d2…dn × 10^point, digits without trailing zeros; zero has no
// digits.
struct DecimalForm {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool is_zero() const { return digits.empty(); }
};

// x must be finite.
DecimalForm decimal_form(long double x, int significant_digits = 15);

// Rounds half away from zero (on the decimal digits) to `decimals` places
// after the point.
DecimalForm round_decimals(DecimalForm d, int decimals);

// Fixed notation with exactly `decimals` places; no sign on a zero result.
std::string fixed_text(const DecimalForm& d, int decimals);

// The value the digits stand for, read back in extended precision.
long double decimal_value(const DecimalForm& d);

}  // namespace velmora
