// Plain number text and the strict text-to-number conversions.
#include <charconv>
#include <cmath>
#include <string>

#include "numeric/decimal_form.h"
#include "numeric/rounding.h"

namespace velmora {

namespace {

constexpr int kSignificantDigits = 15;

std::string scientific_text(const DecimalForm& d) {
    std::string s;
    if (d.negative) s.push_back('-');
    s.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
        s.push_back('.');
        s.append(d.digits, 1, std::string::npos);
    }
    return s + "E" + std::to_string(d.point - 1);
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of digits and reports how many there were.
std::size_t skip_digits(std::string_view s, std::size_t& i) {
    const std::size_t start = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    return i - start;
}

// An optional sign, digits with at most one point and at least one digit,
// and an optional exponent of e or E, an optional sign and digits.
bool is_decimal_number(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissa_digits = skip_digits(s, i);
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa_digits += skip_digits(s, i);
    }
    if (mantissa_digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (skip_digits(s, i) == 0) return false;
    }
    return i == s.size();
}

}  // namespace

// Delphi's general format with 15 digits: fixed notation from 0.00001 up to
// fifteen integer digits, otherwise d.dddE±x (as "1.5E20", "1E-6"). A value
// that is not a number prints as "-".
std::string FloatToStr(long double x) {
    if (!std::isfinite(x)) return "-";
    const DecimalForm d = decimal_form(x, kSignificantDigits);
    if (d.is_zero()) return "0";
    const int exponent = d.point - 1;
    if (exponent >= kSignificantDigits || exponent < -5) return scientific_text(d);
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.point);
    return fixed_text(d, decimals);
}

// Accepted: blanks around an optional sign and decimal digits ("+5", " 42 ").
// Rejected: anything else, including "1e3", "5.0", hexadecimal, digit
// grouping and values outside the range of long long.
std::optional<long long> TryStrToInt(std::string_view text) {
    std::string_view s = trim_blanks(text);
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    const std::size_t sign_length = i;
    if (skip_digits(s, i) == 0 || i != s.size()) return std::nullopt;
    if (s[0] == '+') s.remove_prefix(sign_length);
    long long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Accepted: blanks around a plain decimal number: optional sign, digits with
// an optional "." (".5" and "5." both count), optional exponent ("1e3",
// "2.5E-4"). Rejected: "nan", "inf", hexadecimal, "," as decimal point,
// digit grouping, a bare sign or point, and values beyond the extended
// range either way (1e5000, 1e-5000). The point is always "." whatever the locale.
std::optional<long double> TryStrToFloat(std::string_view text) {
    std::string_view s = trim_blanks(text);
    if (!is_decimal_number(s)) return std::nullopt;
    if (s.front() == '+') s.remove_prefix(1);
    long double value = 0.0L;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace velmora
