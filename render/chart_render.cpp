/*
 * Paints report figures with QPainter. A figure's area is split into a title strip and a grid of
 * panels, and panel_geometry gives each panel a PanelGeometry: plot rectangle, legend box, ticks
 * and data ranges. paint_chart draws a panel's axes, then its kind's data and curves clipped to
 * the plot, then its legend. The draw functions place data through PanelGeometry::map.
 * figure_layout goes through the same panel_rects and panel_geometry as painting, so it reports
 * the positions the painted panels use.
 */
#include "render/chart_render.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "render/chart_axes.h"

namespace velmora::render {

namespace {

using Kind = report::Chart::Kind;

// Series colours by index, cycling after eight: series_color(9) gives the second colour (9 % 8 =
// 1).
const QColor kSeries[] = {QColor(68, 114, 196), QColor(237, 125, 49), QColor(112, 173, 71),
                          QColor(255, 192, 0),  QColor(91, 155, 213), QColor(165, 165, 165),
                          QColor(38, 68, 120),  QColor(158, 72, 14)};
const QColor kLine(192, 0, 0);
const QColor kBox(189, 215, 238);
const QColor kInk(40, 40, 40);
const QColor kGrid(225, 225, 225);
// The most ticks asked for on each axis; spaced_ticks may use fewer.
constexpr int kYTicks = 6;
constexpr int kXTicks = 6;

QColor series_color(std::size_t i) { return kSeries[i % std::size(kSeries)]; }

QString text_of(const std::string& s) { return QString::fromStdString(s); }

// Must agree with the test in chart_axes. There, these kinds get the [0.5, k + 0.5] x range that
// category positions 1..k depend on.
bool categorical(const report::Chart& chart) {
    return chart.kind == Kind::BoxPlot || chart.kind == Kind::MeanBars || chart.kind == Kind::Bars;
}

// Names in the order of positions 1..k used by draw_boxes, draw_means and draw_bars.
std::vector<std::string> category_names(const report::Chart& chart) {
    std::vector<std::string> names;
    if (chart.kind == Kind::BoxPlot)
        for (const auto& b : chart.boxes) names.push_back(b.name);
    else if (chart.kind == Kind::MeanBars)
        for (const auto& m : chart.means) names.push_back(m.name);
    else
        names = chart.categories;
    return names;
}

// mark selects how draw_legend draws the entry.
struct LegendEntry {
    QString name;
    enum { Swatch, Line, Band, Mean, Outlier } mark;
    QColor color;
};

// Called both by panel_geometry, to size the legend box, and by draw_legend, to draw it, so the
// box fits the entries drawn. Box plots get a mean entry, plus an outlier entry when any box has
// outliers.
std::vector<LegendEntry> legend_of(const report::Chart& chart) {
    std::vector<LegendEntry> entries;
    if (chart.kind == Kind::BoxPlot) {
        entries.push_back({"均数", LegendEntry::Mean, kLine});
        const bool outliers = std::any_of(chart.boxes.begin(), chart.boxes.end(),
                                          [](const report::Box& b) { return !b.outliers.empty(); });
        if (outliers) entries.push_back({"异常值", LegendEntry::Outlier, kInk});
    }
    if (chart.kind == Kind::Bars)
        for (std::size_t s = 0; s < chart.bars.size(); ++s)
            entries.push_back({text_of(chart.bars[s].name), LegendEntry::Swatch, series_color(s)});
    // A curve without a name (a Q–Q plot's reference line) needs no legend.
    for (std::size_t c = 0; c < chart.curves.size(); ++c)
        if (!chart.curves[c].name.empty())
            entries.push_back({text_of(chart.curves[c].name), LegendEntry::Line, c == 0 ? kLine : series_color(c + 1)});
    // The same translucent orange that draw_bands fills with.
    for (const report::Band& b : chart.bands) entries.push_back({text_of(b.name), LegendEntry::Band, QColor(237, 125, 49, 60)});
    return entries;
}

constexpr double kLegendSwatch = 34;  // the mark and the gaps around it

// The widest of the labels of `values`, written to their step.
double widest_label(const std::vector<double>& values, const QFontMetricsF& fm) {
    // Labels are formatted with the gap between the first two values, as draw_axes formats them,
    // so the measured width matches the drawn one. A single value uses step 1.
    const double step = values.size() > 1 ? values[1] - values[0] : 1;
    double width = 0;
    for (const double v : values) width = std::max(width, fm.horizontalAdvance(text_of(tick_label(v, step))));
    return width;
}

// As many ticks as `most` asks for, or fewer, so that the labels along an
// axis of `pixels` do not run into one another: neighbours stand at least
// size(ticks) apart. A panel too small for two labels gets one.
template <class Size>
std::vector<double> spaced_ticks(const Range& range, int most, double pixels, Size size) {
    std::vector<double> t;
    // Example: range [0, 100] on 100 px with labels needing 20 px. Count 6 gives step 20, which is
    // 20 px apart, so it is accepted. Otherwise the count drops until the ticks fit.
    for (int count = most; count >= 1; --count) {
        t = ticks(range, count);
        if (t.size() < 2) return t;
        const double spacing = (t[1] - t[0]) / (range.high - range.low) * pixels;
        if (spacing >= size(t)) return t;
    }
    // t holds the count-1 ticks here, which had at least two, and only the first is kept.
    return {t.front()};
}

PanelGeometry panel_geometry(const report::Chart& chart, const QRectF& panel, const QFont& font) {
    const QFontMetricsF fm(font);
    // top reserves the chart title; bottom reserves the tick labels and the x title, each one line
    // plus gaps.
    const double line = fm.height() * 1.3;
    const double top = 8 + line * 1.5;
    const double bottom = 6 + line + 4 + line + 8;
    const Range x = x_range(chart), y = y_range(chart);
    PanelGeometry g;
    // Y ticks come first because their widest label sets the left margin. The plot height they are
    // spaced over is the final one, since top and bottom do not depend on ticks.
    g.y_ticks = spaced_ticks(y, kYTicks, std::max(10.0, panel.height() - top - bottom),
                             [&](const std::vector<double>&) { return fm.height() * 1.5; });
    // The widest y tick label decides the left margin.
    const double left = 8 + line + 6 + widest_label(g.y_ticks, fm) + 6;
    double right = 16;
    const auto entries = legend_of(chart);
    double legend_width = 0;
    if (!entries.empty()) {
        for (const auto& e : entries) legend_width = std::max(legend_width, fm.horizontalAdvance(e.name));
        // Capped at the larger of 90 px and 30 % of the panel; longer names are elided when drawn.
        legend_width = std::min(legend_width + kLegendSwatch, std::max(90.0, panel.width() * 0.3));
        right = 10 + legend_width + 8;
    }
    // The plot keeps at least 10 × 10 px in a tiny panel.
    g.plot = QRectF(panel.left() + left, panel.top() + top, std::max(10.0, panel.width() - left - right),
                    std::max(10.0, panel.height() - top - bottom));
    if (!entries.empty())
        g.legend = QRectF(g.plot.right() + 10, g.plot.top(), legend_width, (fm.height() + 2) * entries.size() + 6);
    if (!categorical(chart))
        g.x_ticks = spaced_ticks(x, kXTicks, g.plot.width(),
                                 [&](const std::vector<double>& t) { return widest_label(t, fm) + 10; });
    g.x_low = x.low;
    g.x_high = x.high;
    g.y_low = y.low;
    g.y_high = y.high;
    return g;
}

// The panels' rectangles: the figure's title on top, then rows of panels.
std::vector<QRectF> panel_rects(const report::Figure& figure, const QRectF& area, const QFont& font) {
    // The title strip is 1.8 line heights, the same height paint_figure gives the title.
    const double title = figure.title.empty() ? 0 : QFontMetricsF(font).height() * 1.8;
    const int n = static_cast<int>(figure.charts.size());
    // Columns are clamped to [1, n]. Example: 5 charts in 2 columns make 3 rows, and chart 4 sits
    // in column 0 of row 2.
    const int columns = std::clamp(figure.columns, 1, std::max(n, 1));
    const int rows = (n + columns - 1) / columns;
    std::vector<QRectF> rects;
    // No charts return before rows (0 then) divides the height.
    if (n == 0) return rects;
    const double w = area.width() / columns, h = (area.height() - title) / rows;
    for (int i = 0; i < n; ++i)
        rects.emplace_back(area.left() + (i % columns) * w, area.top() + title + (i / columns) * h, w, h);
    return rects;
}

// Draws each marker once per device pixel: later points on a pixel already
// marked would paint the very same marker again.
class PixelMarks {
public:
    // One flag per pixel of the plot. The extra column and row hold points that round onto the
    // right or bottom edge.
    explicit PixelMarks(const QRectF& plot)
        : left_(plot.left()), top_(plot.top()), width_(static_cast<int>(plot.width()) + 1),
          height_(static_cast<int>(plot.height()) + 1), seen_(std::size_t(width_) * height_, false) {}

    bool first_at(const QPointF& p) {
        const int x = static_cast<int>(std::lround(p.x() - left_));
        const int y = static_cast<int>(std::lround(p.y() - top_));
        // Points outside the plot return false and are not drawn.
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
        const std::size_t at = std::size_t(y) * width_ + x;
        if (seen_[at]) return false;
        seen_[at] = true;
        return true;
    }

private:
    double left_, top_;
    int width_, height_;
    std::vector<bool> seen_;
};

void draw_axes(QPainter& p, const report::Chart& chart, const PanelGeometry& g, const QRectF& panel,
               const QFont& font) {
    const QFontMetricsF fm(font);
    const QRectF& plot = g.plot;
    p.setFont(font);

    const auto& yt = g.y_ticks;
    // The same step widest_label measured with, so the labels fit the left margin.
    const double ystep = yt.size() > 1 ? yt[1] - yt[0] : 1;
    for (const double v : yt) {
        const double y = g.map(0, v).y();
        p.setPen(QPen(kGrid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(kInk);
        p.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
        // Right-aligned in a 200 px box that ends 6 px left of the plot.
        const QRectF label(plot.left() - 6 - 200, y - fm.height() / 2, 200, fm.height());
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, text_of(tick_label(v, ystep)));
    }

    const double label_top = plot.bottom() + 5;
    p.setPen(kInk);
    if (categorical(chart)) {
        const auto names = category_names(chart);
        // Each category gets an equal slot. Example: 4 categories on 400 px give 100 px slots, and
        // category 1 maps to 0.5 / 4 of the width, 50 px, the slot's centre.
        const double slot = plot.width() / std::max<std::size_t>(names.size(), 1);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const double x = g.map(static_cast<double>(i + 1), 0).x();
            // Elided to 4 px under the slot, so neighbouring names do not touch.
            const QString name = fm.elidedText(text_of(names[i]), Qt::ElideRight, slot - 4);
            p.drawText(QRectF(x - slot / 2, label_top, slot, fm.height()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, name);
        }
    } else {
        const auto& xt = g.x_ticks;
        const double xstep = xt.size() > 1 ? xt[1] - xt[0] : 1;
        for (const double v : xt) {
            const double x = g.map(v, 0).x();
            p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
            p.drawText(QRectF(x - 60, label_top, 120, fm.height()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                       text_of(tick_label(v, xstep)));
        }
    }
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);

    if (!chart.x_title.empty())
        p.drawText(QRectF(plot.left(), label_top + fm.height() * 1.3 + 4, plot.width(), fm.height()),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                   fm.elidedText(text_of(chart.x_title), Qt::ElideRight, plot.width()));
    if (!chart.y_title.empty()) {
        p.save();
        // The y title is turned -90° about a point at the panel's left, level with the plot's
        // middle.
        p.translate(panel.left() + 8, plot.center().y());
        p.rotate(-90);
        p.drawText(QRectF(-plot.height() / 2, 0, plot.height(), fm.height()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                   fm.elidedText(text_of(chart.y_title), Qt::ElideRight, plot.height()));
        p.restore();
    }
    QFont bold = font;
    bold.setBold(true);
    p.setFont(bold);
    // The chart title is bold and centred in the strip top reserved.
    p.drawText(QRectF(panel.left(), panel.top() + 6, panel.width(), fm.height() * 1.3), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip,
               QFontMetricsF(bold).elidedText(text_of(chart.title), Qt::ElideRight, panel.width() - 8));
    p.setFont(font);
    if (!chart.note.empty()) {
        p.setPen(QColor(120, 120, 120));
        // The note is grey, at the plot's top left.
        p.drawText(plot.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text_of(chart.note));
    }
}

// A filled diamond of radius 4.5, shared by box plots and their legend entry.
void draw_mean_mark(QPainter& p, const QPointF& c) {
    const double r = 4.5;
    p.setPen(QPen(kLine, 1));
    p.setBrush(kLine);
    p.drawPolygon(QPolygonF({c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)}));
}

void draw_boxes(QPainter& p, const report::Chart& chart, const PanelGeometry& g) {
    // Half-width is at most 40 px or 30 % of a category's slot; whisker caps are half as wide as
    // the box.
    const double half = std::min(40.0, g.plot.width() / std::max<std::size_t>(chart.boxes.size(), 1) * 0.3);
    for (std::size_t i = 0; i < chart.boxes.size(); ++i) {
        const report::Box& b = chart.boxes[i];
        if (b.n == 0) continue;
        const double x = static_cast<double>(i + 1);
        const double cx = g.map(x, 0).x();
        const auto y = [&](double v) { return g.map(x, v).y(); };
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(cx, y(b.upper_whisker)), QPointF(cx, y(b.upper_quartile)));
        p.drawLine(QPointF(cx, y(b.lower_quartile)), QPointF(cx, y(b.lower_whisker)));
        p.drawLine(QPointF(cx - half / 2, y(b.upper_whisker)), QPointF(cx + half / 2, y(b.upper_whisker)));
        p.drawLine(QPointF(cx - half / 2, y(b.lower_whisker)), QPointF(cx + half / 2, y(b.lower_whisker)));
        p.setBrush(kBox);
        p.drawRect(QRectF(QPointF(cx - half, y(b.upper_quartile)), QPointF(cx + half, y(b.lower_quartile))));
        p.setPen(QPen(kInk, 2.5));
        p.drawLine(QPointF(cx - half, y(b.median)), QPointF(cx + half, y(b.median)));

        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::NoBrush);
        // One set of marks per box, so only that box's outliers on the same pixel are drawn once.
        PixelMarks marks(g.plot);
        for (const double v : b.outliers) {
            const QPointF at(cx, y(v));
            if (marks.first_at(at)) p.drawEllipse(at, 3, 3);
        }
        draw_mean_mark(p, QPointF(cx, y(b.mean)));
    }
}

void draw_means(QPainter& p, const report::Chart& chart, const PanelGeometry& g) {
    // The cap is at most 12 px or 15 % of a slot. The error bar is drawn only when both bounds are
    // finite; the mean point always is.
    const double cap = std::min(12.0, g.plot.width() / std::max<std::size_t>(chart.means.size(), 1) * 0.15);
    for (std::size_t i = 0; i < chart.means.size(); ++i) {
        const report::MeanBar& m = chart.means[i];
        const double x = static_cast<double>(i + 1);
        const QPointF c = g.map(x, m.mean);
        p.setPen(QPen(kSeries[0], 1.5));
        if (std::isfinite(m.lower) && std::isfinite(m.upper)) {
            const QPointF lo = g.map(x, m.lower), hi = g.map(x, m.upper);
            p.drawLine(lo, hi);
            p.drawLine(lo - QPointF(cap, 0), lo + QPointF(cap, 0));
            p.drawLine(hi - QPointF(cap, 0), hi + QPointF(cap, 0));
        }
        p.setBrush(kSeries[0]);
        p.drawEllipse(c, 4.5, 4.5);
    }
}

void draw_bins(QPainter& p, const report::Chart& chart, const PanelGeometry& g) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kBox);
    for (const report::Bin& b : chart.bins)
        p.drawRect(QRectF(g.map(b.low, static_cast<double>(b.count)), g.map(b.high, 0)));
}

void draw_bands(QPainter& p, const report::Chart& chart, const PanelGeometry& g) {
    for (const report::Band& b : chart.bands) {
        QPolygonF area;
        for (std::size_t i = 0; i < b.x.size(); ++i) area << g.map(b.x[i], b.upper[i]);
        // The upper edge left to right, then the lower edge right to left, closes the area between
        // them.
        for (std::size_t i = b.x.size(); i-- > 0;) area << g.map(b.x[i], b.lower[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(237, 125, 49, 60));
        p.drawPolygon(area);
    }
}

// One set of marks for the whole chart; points with a non-finite coordinate are skipped.
void draw_points(QPainter& p, const report::Chart& chart, const PanelGeometry& g) {
    p.setPen(QPen(kSeries[0], 1));
    p.setBrush(QColor(68, 114, 196, 110));
    PixelMarks marks(g.plot);
    for (const report::Point& pt : chart.points) {
        if (!std::isfinite(pt.x) || !std::isfinite(pt.y)) continue;
        const QPointF at = g.map(pt.x, pt.y);
        if (marks.first_at(at)) p.drawEllipse(at, 3, 3);
    }
}

// Drawn after the kind's data, so lines lie on top. Colours match legend_of.
void draw_curves(QPainter& p, const report::Chart& chart, const PanelGeometry& g) {
    p.setBrush(Qt::NoBrush);
    for (std::size_t c = 0; c < chart.curves.size(); ++c) {
        QPolygonF line;
        for (const report::Point& pt : chart.curves[c].points) line << g.map(pt.x, pt.y);
        p.setPen(QPen(c == 0 ? kLine : series_color(c + 1), 2));
        p.drawPolyline(line);
    }
}

void draw_bars(QPainter& p, const report::Chart& chart, const PanelGeometry& g) {
    const std::size_t k = std::max<std::size_t>(chart.bars.size(), 1);
    // A group 0.8 wide, centred on each category, is split evenly among the series. Example: 2
    // series give width 0.4; category 1 spans 0.6–1.0 for series 0 and 1.0–1.4 for series 1.
    const double group = 0.8, width = group / static_cast<double>(k);
    for (std::size_t s = 0; s < chart.bars.size(); ++s) {
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(series_color(s));
        for (std::size_t i = 0; i < chart.bars[s].values.size(); ++i) {
            const double left = static_cast<double>(i + 1) - group / 2 + width * static_cast<double>(s);
            p.drawRect(QRectF(g.map(left, chart.bars[s].values[i]), g.map(left + width, 0)));
        }
    }
}

void draw_legend(QPainter& p, const report::Chart& chart, const PanelGeometry& g, const QFont& font) {
    const auto entries = legend_of(chart);
    if (entries.empty()) return;
    const QFontMetricsF fm(font);
    const double row = fm.height() + 2;
    const QRectF& box = g.legend;
    p.setPen(QPen(kGrid, 1));
    p.setBrush(Qt::white);
    p.drawRect(box);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        // Rows follow the layout panel_geometry sized: 3 px top gap, marks centred 13 px in, text
        // from 26 px.
        const QPointF mark(box.left() + 13, box.top() + 3 + row * (i + 0.5));
        switch (e.mark) {
        case LegendEntry::Swatch:
        case LegendEntry::Band:
            p.setPen(e.mark == LegendEntry::Band ? Qt::NoPen : QPen(kInk, 0.8));
            p.setBrush(e.color);
            p.drawRect(QRectF(mark - QPointF(7, 5), QSizeF(14, 10)));
            break;
        case LegendEntry::Line:
            p.setPen(QPen(e.color, 2));
            p.drawLine(mark - QPointF(8, 0), mark + QPointF(8, 0));
            break;
        case LegendEntry::Mean:
            draw_mean_mark(p, mark);
            break;
        case LegendEntry::Outlier:
            p.setPen(QPen(kInk, 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(mark, 3, 3);
            break;
        }
        p.setPen(kInk);
        const double text_width = box.width() - 26 - 2;
        p.drawText(QRectF(box.left() + 26, mark.y() - row / 2, text_width, row), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(e.name, Qt::ElideRight, text_width));
    }
}

void paint_chart(QPainter& p, const report::Chart& chart, const QRectF& panel, const QFont& font) {
    const PanelGeometry g = panel_geometry(chart, panel, font);
    draw_axes(p, chart, g, panel, font);
    p.save();
    // The clip is one pixel larger than the plot, so marks on its border stay whole. It is undone
    // before the legend, which lies outside the plot.
    p.setClipRect(g.plot.adjusted(-1, -1, 1, 1));
    switch (chart.kind) {
    case Kind::BoxPlot: draw_boxes(p, chart, g); break;
    case Kind::MeanBars: draw_means(p, chart, g); break;
    case Kind::Histogram: draw_bins(p, chart, g); break;
    case Kind::Scatter:
        draw_bands(p, chart, g);
        draw_points(p, chart, g);
        break;
    case Kind::Bars: draw_bars(p, chart, g); break;
    }
    draw_curves(p, chart, g);
    p.restore();
    draw_legend(p, chart, g, font);
}

}  // namespace

QFont chart_font(const QString& family, double pixel_size) {
    QFont font(family);
    // The pixel size is truncated to whole pixels.
    font.setPixelSize(static_cast<int>(pixel_size));
    return font;
}

// Linear in both axes, with y flipped so larger values are higher. Example: y range [0, 10] and a
// plot 100 px high with top 0 put y = 2.5 at 75.
QPointF PanelGeometry::map(double x, double y) const {
    const double fx = (x - x_low) / (x_high - x_low);
    const double fy = (y - y_low) / (y_high - y_low);
    return {plot.left() + fx * plot.width(), plot.bottom() - fy * plot.height()};
}

std::vector<PanelGeometry> figure_layout(const report::Figure& figure, const QRectF& area, const QFont& font) {
    std::vector<PanelGeometry> out;
    const auto rects = panel_rects(figure, area, font);
    for (std::size_t i = 0; i < rects.size(); ++i) out.push_back(panel_geometry(figure.charts[i], rects[i], font));
    return out;
}

void paint_figure(QPainter& painter, const QRectF& area, const report::Figure& figure, const QFont& font) {
    // State is saved and restored, so the caller's painter is left as it was.
    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (!figure.title.empty()) {
        QFont big = font;
        // Three pixels larger and bold; the strip's height comes from the base font, as in
        // panel_rects.
        big.setPixelSize(font.pixelSize() + 3);
        big.setBold(true);
        painter.setFont(big);
        painter.setPen(kInk);
        painter.drawText(QRectF(area.left(), area.top(), area.width(), QFontMetricsF(font).height() * 1.8),
                         Qt::AlignCenter | Qt::TextDontClip, text_of(figure.title));
    }
    const auto rects = panel_rects(figure, area, font);
    for (std::size_t i = 0; i < rects.size(); ++i) paint_chart(painter, figure.charts[i], rects[i], font);
    painter.restore();
}

// 640 × 480 px per panel, plus 40 px for a title. Example: 3 charts in 2 columns give 2 rows, 1280
// × 960. With no charts n is 1, so an empty figure still gets 640 × 480.
QSize export_size(const report::Figure& figure) {
    const int n = std::max<int>(static_cast<int>(figure.charts.size()), 1);
    const int columns = std::clamp(figure.columns, 1, n);
    const int rows = (n + columns - 1) / columns;
    return {640 * columns, 480 * rows + (figure.title.empty() ? 0 : 40)};
}

}  // namespace velmora::render
