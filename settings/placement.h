#pragma once
// Where the main window opens when no placement is kept (pos is not "1").

namespace velmora {

struct Screen {
    double dpi_scale = 1.0;  // pixels per inch / 96
    int width = 0;           // the whole screen
    int height = 0;
    int client_width = 0;  // the client area of a maximised window
    int client_height = 0;
};

struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int left_panel_width = 0;
};

// The window's designed width, which a scaled screen keeps.
inline constexpr int design_width = 1200;

// The default placement; every product is truncated toward zero.
// - Scaled screens keep design_width and fit a height of 701 (or what the
//   screen leaves) above the task bar, centred horizontally.
// - Unscaled screens take 0.55 of the client width (at least 1200), a height
//   of 0.59 of that, centred in the client area.
// The left panel gets three fifths of the width either way.
WindowPlacement default_placement(const Screen& screen);

}  // namespace velmora
