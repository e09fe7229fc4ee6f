// The "统计图" tab: each chart kind painted offscreen, its series found on
// the picture where the layout maps them; the tab follows the calculations.
#include <QImage>
#include <QMenu>
#include <QToolButton>

#include "analyses/charts/box_plot.h"
#include "analyses/charts/figures.h"
#include "app/chart_view.h"
#include "form_pages_fixture.h"
#include "render/chart_axes.h"
#include "render/chart_render.h"

using namespace velmora;
using velmora::test::child;

namespace {

// Pixels are compared exactly against these colours, so each check that uses them must land on a
// flat fill, away from edges and antialiasing.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBoxFill = qRgb(189, 215, 238);
const QRgb kFirstSeries = qRgb(68, 114, 196);
const QRgb kSecondSeries = qRgb(237, 125, 49);

// The view painted at a fixed size, with the geometry its painter used.
struct Painted {
    QImage image;
    // One geometry per drawn panel; the panel argument of at, across and reddish indexes it.
    std::vector<render::PanelGeometry> panels;

    // Data coordinates go through the panel's map to widget coordinates, which are rounded to the
    // nearest pixel of the image.
    QRgb at(std::size_t panel, double x, double y) const {
        const QPointF p = panels[panel].map(x, y);
        return image.pixel(qRound(p.x()), qRound(p.y()));
    }
    // The darkest pixel across a thin vertical line, which antialiasing
    // spreads over neighbouring pixels.
    QColor across(std::size_t panel, double x, double y) const {
        const QPointF p = panels[panel].map(x, y);
        // Starting from white means that if all three pixels are white, white is returned, which
        // fails the lightness thresholds the tests use.
        QColor darkest = Qt::white;
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c(image.pixel(qRound(p.x()) + dx, qRound(p.y())));
            if (c.lightness() < darkest.lightness()) darkest = c;
        }
        return darkest;
    }
    // Checks five pixels, two above and two below the mapped point, so a reddish line that
    // rounding puts a pixel or two off is still found; (200, 40, 40) passes, while the orange
    // series (237, 125, 49) fails on green.
    bool reddish(std::size_t panel, double x, double y) const {
        const QPointF p = panels[panel].map(x, y);
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c(image.pixel(qRound(p.x()), qRound(p.y()) + dy));
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) return true;
        }
        return false;
    }
};

Painted paint(const report::Figure& figure) {
    ChartView view;
    view.resize(800, 600);
    view.showFigure(figure, "Noto Sans CJK SC");
    // The view is painted offscreen at 800×600; converting to RGB32 makes pixel() return opaque
    // values that compare directly with the qRgb constants.
    Painted painted{view.grab().toImage().convertToFormat(QImage::Format_RGB32), {}};
    // The geometry is computed again from the same figure, rect and font family the view used, so
    // the checks rely on figure_layout placing panels exactly as the painter did.
    painted.panels = render::figure_layout(figure, QRectF(view.rect()), render::chart_font(view.fontFamily()));
    return painted;
}

// Column names are set by hand after the summaries are built, since the charts label their series
// from the summary columns.
RawData two_columns(std::vector<double> a, std::vector<double> b) {
    RawData raw;
    raw.table.columns = {{1, 0, std::move(a)}, {2, 0, std::move(b)}};
    raw.summary = column_summaries(GridModel(3, 3), raw.table);
    raw.summary.columns[0].name = "甲组";
    raw.summary.columns[1].name = "乙组";
    return raw;
}

}  // namespace

class ChartViewTest : public QObject, test::FormPagesFixture {
    Q_OBJECT
private slots:
    void boxPlotDrawsBoxesMediansMeansAndOutliers() {
        // In the first column, 100 stands far above 1 to 9, so it is drawn as an outlier; the
        // second holds 1 to 7 in shuffled order.
        const RawData raw = two_columns({1, 2, 3, 4, 5, 6, 7, 8, 9, 100}, {7, 1, 6, 2, 5, 3, 4});
        const report::Figure figure = charts::figure_of(charts::columns_box_plot(raw));
        const Painted p = paint(figure);
        const report::Box& first = figure.charts[0].boxes[0];
        // Inside the box off the median: its fill; on the median: its line.
        QCOMPARE(p.at(0, 1.05, (first.lower_quartile + first.median) / 2), kBoxFill);
        QVERIFY(qGray(p.at(0, 1.05, first.median)) < 100);
        // The upper whisker is a thin vertical line at x = 1, so the darkest of three neighbouring
        // pixels is taken.
        QVERIFY(p.across(0, 1, (first.upper_whisker + first.upper_quartile) / 2).lightness() < 120);
        // y = 50 lies between the whisker's top and the outlier at 100.
        QCOMPARE(p.at(0, 1, 50), kWhite);  // no whisker reaches the outlier
        QVERIFY(p.reddish(0, 1, first.mean));
        // A pixel 3 to the right of the outlier's centre should fall on its ring.
        const QPointF ring = p.panels[0].map(1, 100) + QPointF(3, 0);
        // The pixel's x is turned back into data units by inverting the panel's linear scale,
        // x_low + (px − left) / width × (x_high − x_low), because across takes data coordinates.
        QVERIFY(p.across(0, p.panels[0].x_low + (ring.x() - p.panels[0].plot.left()) / p.panels[0].plot.width() *
                                                    (p.panels[0].x_high - p.panels[0].x_low), 100).lightness() < 200);
        // The second box is centred at x = 2; its median is 4, and y = 3 lies inside the box below
        // it.
        QCOMPARE(p.at(0, 2.05, 3), kBoxFill);
    }

    void meanBarsDrawMeansAndIntervals() {
        const RawData raw = two_columns({1, 2, 3, 4, 5}, {10, 12, 14, 16, 18});
        const report::Figure figure = charts::figure_of(charts::mean_bars(raw.summary.columns));
        const Painted p = paint(figure);
        for (std::size_t i = 0; i < 2; ++i) {
            const report::MeanBar& bar = figure.charts[0].means[i];
            // Categories stand at x = 1, 2, …; both means are drawn in the first series colour.
            const double x = static_cast<double>(i + 1);
            QCOMPARE(p.at(0, x, bar.mean), kFirstSeries);
            // Three quarters of the way from the mean to the upper limit lies above the bar, where
            // only the interval's line is drawn.
            const QColor interval = p.across(0, x, bar.mean + (bar.upper - bar.mean) * 0.75);
            QVERIFY(interval.blue() > interval.red() + 60);  // the interval's line
            // 0.3 to the side of the centre is past the bar's edge.
            QCOMPARE(p.at(0, x + 0.3, bar.mean), kWhite);
        }
    }

    void histogramDrawsBinsAndTheNormalCurve() {
        const std::vector<double> values = {1, 2, 2, 3, 3, 3, 4, 4, 5, 9};
        const report::Figure figure = charts::figure_of(charts::histogram_with_normal("身高", values, 3.6, 2.2));
        const Painted p = paint(figure);
        const auto& bins = figure.charts[0].bins;
        for (const report::Bin& bin : bins) {
            const double x = (bin.low + bin.high) / 2;
            // A quarter of each non-empty bin's height lies well inside its bar; empty bins draw
            // nothing to check.
            if (bin.count > 0) QCOMPARE(p.at(0, x, bin.count / 4.0), kBoxFill);
        }
        const report::Point top = figure.charts[0].curves[0].points[60];
        QVERIFY(p.reddish(0, top.x, top.y));
    }

    void scatterDrawsPointsLineAndBand() {
        const std::vector<double> x = {1, 2, 3, 4, 5, 6}, y = {2, 4, 5, 4, 5, 7};
        const report::Figure figure = charts::figure_of(charts::scatter_with_line(x, y, "身高", "前臂长", true));
        const Painted p = paint(figure);
        // Markers are checked only as not white, since their edges and fill differ.
        for (std::size_t i = 0; i < x.size(); ++i) QVERIFY(p.at(0, x[i], y[i]) != kWhite);
        const report::Curve& line = figure.charts[0].curves[0];
        // Halfway between the line's first two points, the mean of their y values lies on the
        // straight line.
        QVERIFY(p.reddish(0, 3.5, (line.points[0].y + line.points[1].y) / 2));
        const report::Band& band = figure.charts[0].bands[0];
        const std::size_t mid = band.x.size() / 4;
        // A quarter of the way along the band, three quarters of the way from its lower to its
        // upper bound, is inside the band.
        const QColor inside(p.at(0, band.x[mid], (band.upper[mid] * 3 + band.lower[mid]) / 4));
        QVERIFY(inside.red() > inside.blue());  // the orange band, not the ground
    }

    // The largest value sits in the top right corner, where a legend would
    // stand: the reference line has none, so the point shows.
    void qqPlotDrawsEveryPointAndItsLine() {
        const std::vector<double> values = {1.2, 2.3, 3.1, 4.8, 2.2, 5.5, 3.3, 2.9};
        const report::Figure figure = charts::figure_of(charts::normal_qq("A", values));
        const Painted p = paint(figure);
        for (const report::Point& pt : figure.charts[0].points) {
            const QColor dot(p.at(0, pt.x, pt.y));
            QVERIFY2(dot.blue() > dot.red() + 30, qPrintable(QString::number(pt.y)));  // a point's blue fill
        }
        // The last Q–Q point is the largest value, 5.5, the one in the top right corner.
        QCOMPARE(figure.charts[0].points.back().y, 5.5);
        const report::Curve& line = figure.charts[0].curves[0];
        QVERIFY(p.reddish(0, (line.points[0].x + line.points[1].x) / 2, (line.points[0].y + line.points[1].y) / 2));
    }

    void barsDrawOneBarPerSeriesInEachCategory() {
        // Two categories with two series each: category 1 holds 25 and 75, category 2 holds 60 and
        // 40.
        const report::Figure figure = charts::figure_of(charts::table_percentages({{25, 75}, {60, 40}}));
        const Painted p = paint(figure);
        // Bars sit 0.2 either side of the category, and each is checked at half its height: 12.5
        // of 25, 37.5 of 75.
        QCOMPARE(p.at(0, 0.8, 12.5), kFirstSeries);
        QCOMPARE(p.at(0, 1.2, 37.5), kSecondSeries);
        // 50 is above the first bar's 25.
        QCOMPARE(p.at(0, 0.8, 50), kWhite);
        QCOMPARE(p.at(0, 1.8, 30), kFirstSeries);
        QCOMPARE(p.at(0, 2.2, 20), kSecondSeries);
        QCOMPARE(p.at(0, 2.2, 50), kWhite);
    }

    // Legends stand beside the plot: the top of a histogram's last and
    // tallest bar, a scatter's top right point and a bar reaching the top
    // right corner are drawn uncovered.
    void legendsCoverNoData() {
        // Rising counts make the last bin the tallest, reaching the top right.
        const std::vector<double> rising = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5};
        const report::Figure histogram = charts::figure_of(charts::histogram_with_normal("身高", rising, 3.67, 1.3));
        const report::Figure boxes = charts::figure_of(
            charts::columns_box_plot(two_columns({1, 2, 3, 4, 5, 6, 7, 8, 9, 100}, {7, 1, 6, 2, 5, 3, 4})));
        const std::vector<double> x = {1, 2, 3, 4, 5, 6}, y = {2, 4, 5, 4, 5, 7};
        const report::Figure scatter = charts::figure_of(charts::scatter_with_line(x, y, "身高", "前臂长", true));
        // Second-series values of 95 and 90 push bars into the top right corner.
        const report::Figure bars = charts::figure_of(charts::table_percentages({{5, 95}, {10, 90}}));
        for (const report::Figure* figure : {&histogram, &boxes, &scatter, &bars}) {
            const Painted p = paint(*figure);
            const render::PanelGeometry& g = p.panels[0];
            QVERIFY(!g.legend.isEmpty());
            QVERIFY(!g.legend.intersects(g.plot));
            // The legend must lie wholly within the 800×600 image.
            QVERIFY(QRectF(0, 0, 800, 600).contains(g.legend));
        }
        const report::Bin& last = histogram.charts[0].bins.back();
        const Painted tallest = paint(histogram);
        for (const double at : {0.1, 0.3, 0.5, 0.7, 0.9})
            QCOMPARE(tallest.at(0, last.low + (last.high - last.low) * at, last.count * 0.99), kBoxFill);
        const QColor corner(paint(scatter).at(0, 6, 7));
        QVERIFY(corner.blue() > corner.red() + 40);
        // The second bar of category 2 is 90 tall, so 88 lies near its top.
        QCOMPARE(paint(bars).at(0, 2.3, 88), kSecondSeries);
    }

    // A crowded scatter matrix labels fewer ticks, so that no two labels of
    // an axis run into one another.
    void crowdedAxesKeepTheirLabelsApart() {
        NumericColumns table;
        std::vector<std::string> names;
        for (int k = 0; k < 6; ++k) {
            std::vector<double> values;
            // Long values such as 1000.5 + 37.25 × 3 = 1112.25 for k = 0, i = 1 give wide tick
            // labels that crowd each small panel.
            for (int i = 0; i < 30; ++i) values.push_back(1000.5 + 37.25 * ((i * (k + 3)) % 30));
            table.columns.push_back({k + 1, 0, values});
            names.push_back("变量" + std::to_string(k + 1));
        }
        const report::Figure matrix = charts::scatter_matrix(names, table);
        const Painted p = paint(matrix);
        const QFontMetricsF fm(render::chart_font("Noto Sans CJK SC"));
        for (const render::PanelGeometry& g : p.panels) {
            QVERIFY(g.x_ticks.size() >= 1);
            for (std::size_t i = 1; i < g.x_ticks.size(); ++i) {
                // The step from the first two ticks is passed to tick_label so each label is
                // formatted as the axis formats it.
                const double step = g.x_ticks[1] - g.x_ticks[0];
                const double apart = g.map(g.x_ticks[i], 0).x() - g.map(g.x_ticks[i - 1], 0).x();
                // Labels are centred on their ticks, so neighbours overlap unless the ticks stand
                // more than half the sum of their label widths apart.
                const double half_widths = (fm.horizontalAdvance(QString::fromStdString(render::tick_label(g.x_ticks[i], step))) +
                                            fm.horizontalAdvance(QString::fromStdString(render::tick_label(g.x_ticks[i - 1], step)))) / 2;
                QVERIFY2(apart > half_widths, qPrintable(QString("%1 <= %2").arg(apart).arg(half_widths)));
            }
            // Screen y grows downward, so a higher tick's y is subtracted from the one below; the
            // gap must exceed one text line.
            for (std::size_t i = 1; i < g.y_ticks.size(); ++i)
                QVERIFY(g.map(0, g.y_ticks[i - 1]).y() - g.map(0, g.y_ticks[i]).y() > fm.height());
        }
    }

    void tabFollowsTheCalculations() {
        openActiveWindow();
        ChartView* chart = chartViewOf(window_.get());
        QVERIFY(chart);
        // The view must sit on the tjtTabSheet1 tab.
        QCOMPARE(chart->parentWidget()->objectName(), QString("tjtTabSheet1"));
        open("tjy", 2);
        child<QToolButton>(window_.get(), "tjysltoolbarButton1")->click();
        QVERIFY(!report().isEmpty());
        // The box plot, then each group's normal Q–Q plot.
        QCOMPARE(chart->figure().charts.size(), std::size_t{3});
        QCOMPARE(chart->figure().charts[0].boxes.size(), std::size_t{2});
        QCOMPARE(chart->figure().charts[2].points.size(), std::size_t{13});
        // The view's context menu must offer the tjt_copy action.
        QVERIFY(chart->popupMenu()->findChild<QAction*>("tjt_copy"));

        // A report that draws nothing empties the tab; so does a new analysis.
        open("tjy", 1);
        child<QToolButton>(window_.get(), "tjysltoolbarButton1")->click();
        QVERIFY(!report().isEmpty());
        // Sub-analysis 1 gives a report but no figure, which clears what sub 2 had drawn.
        QVERIFY(chart->figure().empty());
        open("tjy", 3);
        child<QToolButton>(window_.get(), "tjysltoolbarButton1")->click();
        QCOMPARE(chart->figure().charts[0].boxes.back().name, std::string("差值"));
        open("tjy", 2);
        // Switching the analysis, without calculating, clears the figure too.
        QVERIFY(chart->figure().empty());
        window_.reset();
    }

    // Agreement analyses draw no chart: once their report is up the tab says
    // so; a cleared view leaves it blank again.
    void reportWithoutAChartSaysSo() {
        openActiveWindow();
        ChartView* chart = chartViewOf(window_.get());
        // Any pixel with grey below 160 counts as ink; the scan covers the whole grabbed view.
        auto inked = [chart] {
            const QImage image = chart->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 160) return true;
            return false;
        };
        // At 400×300 the scan checks 120 000 pixels.
        chart->resize(400, 300);
        for (const int sub : {1, 2, 3}) {
            open("yzx", sub);
            // Before calculating, no notice is set and the blank view draws no ink.
            QCOMPARE(chart->notice(), QString());
            QVERIFY(!inked());
            child<QToolButton>(window_.get(), "yzxsltoolButton1")->click();
            QVERIFY(!report().isEmpty());
            QVERIFY(chart->figure().empty());
            // Once the chartless report is up, the notice text is drawn, which the ink scan
            // detects.
            QCOMPARE(chart->notice(), QString("此分析没有统计图"));
            QVERIFY(inked());
        }
        window_.reset();
    }
};

QTEST_MAIN(ChartViewTest)
#include "chart_view_test.moc"
