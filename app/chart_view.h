#pragma once
// The "统计图" tab: paints the chart of the last calculation and offers it
// through its popup menu as an image on the clipboard (pastes into WPS and
// Word) or as a PNG or SVG file. It holds no statistics: the figure comes
// from the engine's outcome.
#include <QString>
#include <QWidget>

#include "report/chart.h"

class QMenu;

namespace velmora {

class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    // The figure to paint, in the report's font family; an empty figure
    // leaves the tab blank.
    void showFigure(const report::Figure& figure, const QString& fontFamily);
    // A report that has no chart: the tab says so instead of staying blank.
    void showNoFigure();
    void clearFigure();
    const report::Figure& figure() const { return figure_; }
    // What the tab says in place of a chart, empty while it shows one or
    // nothing at all.
    QString notice() const { return notice_; }
    QString fontFamily() const { return fontFamily_; }

    QMenu* popupMenu() const { return popup_; }
    // What "保存为PNG图片..." and "保存为SVG图片..." write once a file is chosen;
    // false with a message shown when it cannot be written.
    bool saveTo(const QString& path);

public slots:
    void copyImage();  // "复制图形"
    void savePng();
    void saveSvg();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void saveAs(const QString& filter, const QString& suffix);

    report::Figure figure_;
    QString fontFamily_;
    QString notice_;
    QMenu* popup_;
};

// The tab page tjtTabSheet1 holding the chart view tjtChart1.
QWidget* chartSheet(QWidget* parent);
// The window's chart view.
ChartView* chartViewOf(const QWidget* window);

}  // namespace velmora
