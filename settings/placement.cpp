/*
 * Computes the main window's default position and size from the screen's metrics by one of two
 * paths: a scaled screen keeps design_width and works out its height and offsets in pixels through
 * scaled(), while an unscaled one uses whole-number percentages of the client area. Both give the
 * left panel three fifths of the final width.
 */
#include "settings/placement.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

int scaled(int pixels, double scale) { return static_cast<int>(std::trunc(pixels * scale)); }

int left_panel_width(int width) { return 3 * width / 5; }

WindowPlacement scaled_placement(const Screen& screen) {
    const double s = screen.dpi_scale;
    WindowPlacement p;
    p.width = design_width;
    if (scaled(779, s) > screen.height) {
        // Example at scale 1.5 and height 1080: 1168 exceeds 1080, so height becomes trunc((1080 -
        // 117) / 1.5) = 642, kept in design units like width.
        p.height = static_cast<int>(std::trunc((screen.height - scaled(78, s)) / s));
        p.top = 0;
    } else {
        p.height = 701;
        p.top = (screen.height - scaled(p.height, s) - scaled(78, s)) / 2;
    }
    const int w = (screen.width - scaled(p.width, s)) / 2;
    p.left = w >= scaled(30, s) ? w - scaled(7, s) : -scaled(7, s);
    p.left_panel_width = left_panel_width(p.width);
    return p;
}

// Whole-number arithmetic: 0.55 and 0.59 are exact here, as on paper.
WindowPlacement unscaled_placement(const Screen& screen) {
    WindowPlacement p;
    p.width = std::max(design_width, 55 * screen.client_width / 100);
    p.left_panel_width = left_panel_width(p.width);
    p.height = 59 * p.width / 100;
    if (screen.client_height < p.height) {
        p.height = screen.client_height - 8;
        p.top = 0;
    } else {
        p.top = (screen.client_height - p.height - 8) / 2;
    }
    p.left = (screen.width - p.width) / 2 - 8;
    return p;
}

}  // namespace

WindowPlacement default_placement(const Screen& screen) {
    // A screen that reports no usable pixel density is taken as unscaled
    // rather than divided by.
    const bool is_scaled = screen.dpi_scale > 0 && screen.dpi_scale != 1.0;
    return is_scaled ? scaled_placement(screen) : unscaled_placement(screen);
}

}  // namespace velmora
