// Report rounding, the plain number text and the strict conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "numeric/decimal_form.h"
#include "numeric/rounding.h"

namespace velmora {
namespace {

// Long double NaN and infinity, used to exercise each routine's non-finite path.
const long double kNaN = std::numeric_limits<long double>::quiet_NaN();
const long double kInf = std::numeric_limits<long double>::infinity();

// One table row: the decimal count d, the input, and the exact text expected.
struct TextCase {
    int d;
    long double x;
    std::string text;
};

TEST(RoundFloatStr, Table) {
    const std::vector<TextCase> cases = {
        // exactly d decimals, leading zero, trailing zeros kept
        {4, 0.05L, "0.0500"},
        {2, 12.0L, "12.00"},
        {2, -1.2L, "-1.20"},
        {4, 0.00004L, "0.0000"},
        {4, 1e-20L, "0.0000"},
        // half-way cases on the decimal form round away from zero
        {2, 0.125L, "0.13"},
        {2, -0.125L, "-0.13"},
        {2, 1.005, "1.01"},  // binary 1.00499999999999989…
        {2, 2.675, "2.68"},
        {1, 0.05, "0.1"},
        {3, 1.0005, "1.001"},
        {2, 0.995, "1.00"},
        {2, 9.995, "10.00"},
        {2, 99.995, "100.00"},
        {4, 123456.78915, "123456.7892"},
        {2, 0.1 + 0.2, "0.30"},  // 0.30000000000000004 reads as 0.3
        // small negatives that round to zero carry no sign
        {2, -0.001L, "0.00"},
        {2, -0.0L, "0.00"},
        // up to ten decimals
        {10, 1.0L / 3, "0.3333333333"},
        {10, 2.0L / 3, "0.6666666667"},
        {10, -0.00000000005L, "-0.0000000001"},
        {10, 0.1 + 0.2, "0.3000000000"},
        // no decimals: integer part, plus one when the fraction is at least ½
        {0, 3.5L, "4"},
        {0, 4.49L, "4"},
        {0, 2.5L, "3"},
        {0, 0.49999999999999994L, "0"},
        {0, -2.7L, "-2"},
        {0, -3.5L, "-3"},
        {0, -0.4L, "0"},
        {-1, 2.5L, "3"},
        // huge values stay in fixed notation
        {2, 1e20L, "100000000000000000000.00"},
        {0, 1e20L, "100000000000000000000"},
        {1, -123456789012345678.0L, "-123456789012346000.0"},
        // never "nan" or "inf"
        {4, kNaN, "-"},
        {0, kNaN, "-"},
        {4, kInf, "-"},
        {2, -kInf, "-"},
    };
    for (const TextCase& c : cases) {
        // The d = -1 row expects the same result as d = 0 for 2.5.
        EXPECT_EQ(RoundFloatStr(c.d, c.x), c.text) << "d=" << c.d << " x=" << static_cast<double>(c.x);
    }
}

struct ValueCase {
    int d;
    long double x;
    const char* expected;  // read with strtold, the value the decimal text stands for
};

// RoundFloat returns a number, not text. Each expected value is decimal text parsed by strtold, so
// the comparison is with the long double nearest that decimal, not with a double literal.
TEST(RoundFloat, Table) {
    const std::vector<ValueCase> cases = {
        {2, 0.126L, "0.13"},  {2, 0.125L, "0.13"},  {2, -0.125L, "-0.13"}, {4, 0.049996L, "0.05"},
        {2, 1.005, "1.01"},   {3, 2.0004999L, "2"}, {10, 1.0L / 3, "0.3333333333"},
        {0, 2.5L, "3"},       {0, -2.7L, "-2"},     {0, 4.49L, "4"},       {2, 1e20L, "1e20"},
        {4, 0.04999999999999999, "0.05"},  // a P just below 0.05 becomes 0.05
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(RoundFloat(c.d, c.x), std::strtold(c.expected, nullptr))
            << "d=" << c.d << " x=" << static_cast<double>(c.x);
    }
    // -0.001 rounds to zero, and a clear sign bit means the result must be +0.
    EXPECT_FALSE(std::signbit(RoundFloat(2, -0.001L)));
    // Non-finite inputs come back as NaN and infinity. The "-" used for them belongs only to the
    // text routines.
    EXPECT_TRUE(std::isnan(RoundFloat(2, kNaN)));
    EXPECT_TRUE(std::isinf(RoundFloat(2, kInf)));
}

// RoundFloat answers most values without digit text; whatever route it
// takes, it must give the value the digit text reads back as.
long double by_digit_text(int d, long double x) {
    // decimal_form gives x as digit text, round_decimals rounds that text to d places, and
    // decimal_value reads it back. Adding 0.0L turns a negative zero into positive zero.
    return decimal_value(round_decimals(decimal_form(x), d)) + 0.0L;
}

TEST(RoundFloat, AgreesWithTheDigitTextEverywhere) {
    // A fixed seed makes every run draw the same 400000 cases, so a failure reproduces.
    std::mt19937_64 random(20240517);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-16, 16);
    std::uniform_int_distribution<int> decimals(1, 12);
    for (int i = 0; i < 400000; ++i) {
        const int d = decimals(random);
        // Differences of typed values, and values scattered over the magnitudes.
        const long double x = i % 2 ? static_cast<long double>(mantissa(random)) * std::pow(10.0L, exponent(random))
                                    : std::round(mantissa(random) * 1e4) / 1e4L - std::round(mantissa(random) * 1e2) / 1e2L;
        // ASSERT stops at the first mismatch so one fault does not flood the log.
        ASSERT_EQ(RoundFloat(d, x), by_digit_text(d, x)) << "d=" << d << " x=" << static_cast<double>(x);
    }
    // Halves at the rounding place, halves at the 15th digit, powers of ten
    // and their neighbours, and differences that only rounding makes equal.
    const std::vector<long double> edges = {
        0.125L, 2.5e-11L, 4.99999999999999999e-11L, 5e-11L, 0.12345678905L, 1234.56789012345L,
        9999.99999999995L, 99999.9999999999L, 1e-13L, 9.99999999999999e-14L, 1e5L, 1e14L,
        999999999999999.5L, 1e15L, 3.00000000003L - 1, 0.1L + 0.2L, 1.0L / 3, 2.0L / 3};
    // Every edge is tried for each d from 1 to 12 with both signs. Its neighbours one step toward
    // zero and one step away from zero (toward 2·edge) are tried too.
    for (int d = 1; d <= 12; ++d)
        for (const long double edge : edges)
            for (const long double x : {edge, -edge, std::nextafter(edge, 0.0L), std::nextafter(edge, 2 * edge)})
                EXPECT_EQ(RoundFloat(d, x), by_digit_text(d, x)) << "d=" << d << " x=" << static_cast<double>(x);
}

// Up to fifteen significant digits with trailing zeros dropped. Magnitudes of 1e15 and above, or
// 1.5e-6 and below, switch to E form, while 0.00001 stays fixed. 999999999999999.9 becomes 1E15,
// so the switch is made after rounding.
TEST(FloatToStr, FifteenSignificantDigits) {
    const std::vector<std::pair<long double, std::string>> cases = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {1.0L, "1"},
        {25.0L, "25"},
        {0.5L, "0.5"},
        {-2.25L, "-2.25"},
        {12.5L, "12.5"},
        {0.05, "0.05"},
        {0.1 + 0.2, "0.3"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {123456789012345.0L, "123456789012345"},
        {0.00001L, "0.00001"},
        {-0.000123L, "-0.000123"},
        {1e15L, "1E15"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {999999999999999.9L, "1E15"},
        {1.5e-6L, "1.5E-6"},
        {-1e-7L, "-1E-7"},
        {1e300L, "1E300"},
        {kNaN, "-"},
        {kInf, "-"},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(FloatToStr(x), text) << static_cast<double>(x);
}

// Surrounding whitespace and one sign are accepted, and anything else is rejected.
// 9223372036854775808 is one past the long long maximum and fails, while its negation is exactly
// the minimum and parses.
TEST(TryStrToInt, Table) {
    const std::vector<std::pair<std::string, std::optional<long long>>> cases = {
        {"42", 42},
        {" 42 ", 42},
        {"\t-7\r\n", -7},
        {"+5", 5},
        {"007", 7},
        {"-0", 0},
        {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", std::numeric_limits<long long>::min()},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"+-5", std::nullopt},
        {"4 2", std::nullopt},
        {"1e3", std::nullopt},
        {"5.0", std::nullopt},
        {"0x1A", std::nullopt},
        {"$1A", std::nullopt},
        {"12abc", std::nullopt},
        {"1,000", std::nullopt},
        {"\xef\xbc\x91\xef\xbc\x92", std::nullopt},  // full-width digits
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TryStrToInt(text), expected) << '"' << text << '"';
}

// A digit is allowed on only one side of the point, and an exponent needs digits. NaN and infinity
// words, hex, and out-of-range exponents fail in both directions, so 1e-5000 is rejected rather
// than read as zero.
TEST(TryStrToFloat, Table) {
    const std::vector<std::pair<std::string, std::optional<long double>>> cases = {
        {"3.5", 3.5L},
        {" -2.25 ", -2.25L},
        {"\t0.1\r\n", 0.1L},
        {"+5", 5.0L},
        {".5", 0.5L},
        {"5.", 5.0L},
        {"-.5", -0.5L},
        {"1e3", 1000.0L},
        {"2.5E-4", 2.5e-4L},
        {"1E+2", 100.0L},
        {"007", 7.0L},
        {"", std::nullopt},
        {" ", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"+.", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
        {"1 000", std::nullopt},
        {"12abc", std::nullopt},
        {"--1", std::nullopt},
        {"nan", std::nullopt},
        {"NaN", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"0x10", std::nullopt},
        {"1e5000", std::nullopt},
        {"1e-5000", std::nullopt},
    };
    // Optionals compare equal only when both are empty or both hold exactly the same value. 0.1L
    // therefore has to match the parsed long double exactly.
    for (const auto& [text, expected] : cases) EXPECT_EQ(TryStrToFloat(text), expected) << '"' << text << '"';
}

}  // namespace
}  // namespace velmora
