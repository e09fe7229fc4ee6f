#pragma once
// --plot: the action's chart written as the "统计图" tab paints it.
#include <string>

#include "report/chart.h"

namespace velmora::cli {

// Writes the figure to `file`, PNG or SVG by its suffix, in the report's
// font. Throws CliError when the file cannot be written.
void write_plot(const report::Figure& figure, const std::string& file, const std::string& font_family);

}  // namespace velmora::cli
