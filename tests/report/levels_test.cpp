#include <gtest/gtest.h>

#include "report/levels.h"

namespace velmora::report {
namespace {

// A level prints at the test decimals while they show two significant
// digits, with more where they would not, and never with more digits than
// it has.
TEST(LevelText, AtLeastTwoSignificantDigits) {
    const struct {
        int decimals;
        long double level;
        const char* text;
    } cases[] = {
        {4, 0.05L / 3, "0.0167"},        {4, 0.05L / 6, "0.0083"},     {4, 0.05L / 10, "0.0050"},
        {4, 0.05L, "0.0500"},            {4, 0.05L / 171, "0.00029"},  {4, 0.05L / 1296, "0.000039"},
        {2, 0.05L / 3, "0.017"},         {1, 0.05L, "0.05"},           {0, 0.05L, "0.05"},
        {6, 0.05L / 1296, "0.000039"},   {8, 0.05L / 1296, "0.00003858"}, {4, 0.05L / 11025, "0.0000045"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(level_text(c.decimals, c.level), c.text) << c.decimals << " " << static_cast<double>(c.level);
        EXPECT_EQ(level_decimals(c.decimals, c.level), static_cast<int>(std::string(c.text).size()) - 2);
    }
}

}  // namespace
}  // namespace velmora::report
