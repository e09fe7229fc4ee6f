// Decimal digit strings: printf's correctly rounded digits, then rounding
// and layout done on the digits themselves, so a value such as 0.125 rounds
// the way it reads (to 0.13) rather than the way its binary form falls.
#include "numeric/decimal_form.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora {

DecimalForm decimal_form(long double x, int significant_digits) {
    DecimalForm d;
    // The sign is taken from signbit, which sees −0.0; the zero branch then drops it.
    d.negative = std::signbit(x);
    if (x == 0) {
        d.negative = false;
        return d;
    }
    char buf[64];
    // With significant_digits − 1 decimals printf yields exactly significant_digits rounded
    // digits: 0.125 gives "1.25000000000000e-01".
    std::snprintf(buf, sizeof buf, "%.*Le", significant_digits - 1, std::fabs(x));
    // buf: "d.ddd…de±XX"
    const char* p = buf;
    for (; *p != 'e'; ++p) {
        if (*p != '.') d.digits.push_back(*p);
    }
    // Exponent −1 gives point 0; with trailing zeros dropped the digits are "125", that is 0.125 ×
    // 10^0.
    d.point = std::atoi(p + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

DecimalForm round_decimals(DecimalForm d, int decimals) {
    // keep counts the digits that stay: 0.125 to 2 places keeps "12", and the next digit '5'
    // rounds it to "13".
    const long long keep = static_cast<long long>(d.point) + decimals;
    if (keep >= static_cast<long long>(d.digits.size())) return d;
    // Below keep 0 every digit lies past the rounding place, so the result is zero; keep 0 itself
    // still rounds 0.5 up to 1.
    if (keep < 0) return DecimalForm{};
    const bool round_up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (round_up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i - 1];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d = DecimalForm{};
    return d;
}

std::string fixed_text(const DecimalForm& d, int decimals) {
    auto digit_at = [&](long long i) {
        return i >= 0 && i < static_cast<long long>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)]
                                                                     : '0';
    };
    std::string s;
    if (d.negative && !d.is_zero()) s.push_back('-');
    // Digits past the stored ones, and integer places when point ≤ 0, print as '0'.
    if (d.point <= 0) {
        s.push_back('0');
    } else {
        for (long long i = 0; i < d.point; ++i) s.push_back(digit_at(i));
    }
    if (decimals > 0) {
        s.push_back('.');
        for (long long i = d.point; i < static_cast<long long>(d.point) + decimals; ++i) s.push_back(digit_at(i));
    }
    return s;
}

long double decimal_value(const DecimalForm& d) {
    if (d.is_zero()) return 0.0L;
    // The form is spelled as "0.<digits>e<point>" so from_chars reads exactly the value it stands
    // for.
    const std::string text = "0." + d.digits + "e" + std::to_string(d.point);
    long double v = 0.0L;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return d.negative ? -v : v;
}

}  // namespace velmora
