#include "data/cell_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace velmora {
namespace {

// Which cell texts the raw-data analyses take as numbers, and as which:
// blanks around a plain decimal are fine, anything else a person might type
// for a number is not, and a value is the extended-precision reading held
// as a double.
TEST(CellNumber, AcceptsPlainDecimalsOnly) {
    const struct {
        std::string text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12.0},
        {" 12 ", 12.0},
        {"\t12\r", 12.0},
        {"+5", 5.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"-0.25", -0.25},
        {"00012.50", 12.5},
        {"1e3", 1000.0},
        {"1E+3", 1000.0},
        {"-2.5e-1", -0.25},
        {"1e308", 1e308},
        {"1e-400", 0.0},  // within the extended range, below the double one
        // Read in extended precision first, this lies on the midway point
        // between two doubles and rounds to the even one; read straight as a
        // double it would round up to 9007199254740994.
        {"9007199254740993.0000000000000001", 9007199254740992.0},
        {"1.8e308", std::nullopt},  // beyond the double range
        {"1e999", std::nullopt},
        {"-1e400", std::nullopt},
        {"1e-5000", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"*", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {".", std::nullopt},
        {"-.", std::nullopt},
        {"e3", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"1,5", std::nullopt},
        {"1 000", std::nullopt},
        {"0x10", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-Infinity", std::nullopt},
        {"１２", std::nullopt},  // full-width digits
        {"12a", std::nullopt},
        {"1.5\xC2\xA0", std::nullopt},  // a no-break space is no blank
    };
    for (const auto& c : cases) {
        const std::optional<double> value = cell_number(c.text);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
        if (value) EXPECT_EQ(*value, *c.value) << c.text;
    }
    EXPECT_TRUE(std::signbit(*cell_number("-0"))) << "the sign of zero is kept";
}

}  // namespace
}  // namespace velmora
