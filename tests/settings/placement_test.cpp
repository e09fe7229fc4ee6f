#include "settings/placement.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct PlacementCase {
    Screen screen;
    WindowPlacement expected;
};

TEST(DefaultPlacement, ScreensAtAndAboveNinetySixPixelsPerInch) {
    const PlacementCase cases[] = {
        // Unscaled: 0.55 of a 1920 client is 1056, so the minimum 1200 holds.
        {{1.0, 1920, 1080, 1920, 1040}, {352, 162, 1200, 708, 720}},
        // Unscaled wide screen: 0.55 of 2560 is 1408; 0.59 of that is 830.72.
        {{1.0, 2560, 1440, 2560, 1400}, {568, 281, 1408, 830, 844}},
        // Unscaled low screen: the height is what the client area leaves.
        {{1.0, 1280, 720, 1280, 680}, {32, 0, 1200, 672, 720}},
        // 125 %: height 701 fits; top (1080 - 876 - 97) / 2.
        {{1.25, 1920, 1080, 1920, 1040}, {202, 53, 1200, 701, 720}},
        // 150 % on a low screen: 779 * 1.5 exceeds 864, height (864 - 117) / 1.5.
        {{1.5, 1536, 864, 1536, 824}, {-10, 0, 1200, 498, 720}},
        // 200 %.
        {{2.0, 2560, 1600, 2560, 1560}, {66, 21, 1200, 701, 720}},
        // 125 %: w = 36 is under 30 * 1.25, w = 37 is not.
        {{1.25, 1572, 1080, 1572, 1040}, {-8, 53, 1200, 701, 720}},
        {{1.25, 1574, 1080, 1574, 1040}, {29, 53, 1200, 701, 720}},
        // No density reported: as unscaled.
        {{0.0, 1920, 1080, 1920, 1040}, {352, 162, 1200, 708, 720}},
    };
    for (const PlacementCase& c : cases) {
        const WindowPlacement p = default_placement(c.screen);
        SCOPED_TRACE(::testing::Message() << "scale " << c.screen.dpi_scale << " screen "
                                          << c.screen.width << "x" << c.screen.height);
        EXPECT_EQ(p.left, c.expected.left);
        EXPECT_EQ(p.top, c.expected.top);
        EXPECT_EQ(p.width, c.expected.width);
        EXPECT_EQ(p.height, c.expected.height);
        EXPECT_EQ(p.left_panel_width, c.expected.left_panel_width);
    }
}

}  // namespace
}  // namespace velmora
