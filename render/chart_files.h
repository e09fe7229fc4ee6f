#pragma once
// A figure as an image, a PNG or SVG file, or PNG bytes: what the tab's menu
// copies and saves and what velmora-cli --plot writes.
#include <QByteArray>
#include <QImage>
#include <QString>

#include "report/chart.h"

namespace velmora::render {

QImage figure_image(const report::Figure& figure, const QString& font_family);
QByteArray figure_svg(const report::Figure& figure, const QString& font_family);

// Writes the figure to `path`, PNG or SVG by its suffix (.png, .svg, any
// case). False with `error` set when the suffix is neither or the file
// cannot be written.
bool save_figure(const report::Figure& figure, const QString& path, const QString& font_family,
                 QString* error);

}  // namespace velmora::render
