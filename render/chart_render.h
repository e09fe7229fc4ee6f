#pragma once
// Paints a figure the engine computed (report/chart.h) with QPainter, onto
// the "统计图" tab, a PNG image or an SVG file alike. Panels are laid out
// `columns` to a row; each has its title, axes with the engine's axis titles
// and its series. Categories (boxes, means, bar groups) sit at x = 1, 2, ...
//
// Points are drawn once per device pixel they cover, so a scatter of 10^5
// points or the outliers of 10^6 values cost no more than the plot has
// pixels.
#include <QFont>
#include <QRectF>
#include <vector>

#include "report/chart.h"

class QPainter;

namespace velmora::render {

// The report's font family, at the chart's sizes.
QFont chart_font(const QString& family, double pixel_size = 13);

// Where a panel's plot area lies and the data ranges it shows, so that a
// data point can be found on the picture; the ticks its axes label (as many
// as have room for their labels: none of x, for categories) and where its
// legend stands, beside the plot so that it covers no data (empty when the
// chart has none).
struct PanelGeometry {
    QRectF plot;
    double x_low = 0, x_high = 1, y_low = 0, y_high = 1;
    std::vector<double> x_ticks, y_ticks;
    QRectF legend;

    QPointF map(double x, double y) const;
};

// The panels' geometry for a figure painted into `area`.
std::vector<PanelGeometry> figure_layout(const report::Figure& figure, const QRectF& area, const QFont& font);

// Paints the figure into `area` on a white ground.
void paint_figure(QPainter& painter, const QRectF& area, const report::Figure& figure, const QFont& font);

// The size a saved or copied figure takes: 640 × 480 pixels a panel.
QSize export_size(const report::Figure& figure);

}  // namespace velmora::render
