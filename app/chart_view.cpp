/*
 * A white chart tab that paints the figure it was last given, or a grey centred notice when it
 * holds none. showFigure, showNoFigure and clearFigure each set the figure and the notice together
 * and then request a repaint. paintEvent and the three popup commands read that state. Copying and
 * both saves render the same figure with the stored font family, and each does nothing when the
 * figure is empty.
 */
#include "app/chart_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include "app/file_places.h"
#include "app/message_box.h"
#include "render/chart_files.h"
#include "render/chart_render.h"

namespace velmora {

ChartView::ChartView(QWidget* parent) : QWidget(parent), popup_(new QMenu(this)) {
    setObjectName("tjtChart1");
    // Auto-fill with a white Window colour gives a white ground behind both the figure and the
    // notice.
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    setPalette(ground);
    popup_->setObjectName("tjtPopupMenu1");
    // add creates a named menu action and connects it to one slot of this view.
    const auto add = [this](const char* name, const QString& caption, void (ChartView::*slot)()) {
        QAction* action = popup_->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
    };
    add("tjt_copy", "复制图形", &ChartView::copyImage);
    add("tjt_savepng", "保存为PNG图片...", &ChartView::savePng);
    add("tjt_savesvg", "保存为SVG图片...", &ChartView::saveSvg);
}

void ChartView::showFigure(const report::Figure& figure, const QString& fontFamily) {
    figure_ = figure;
    fontFamily_ = fontFamily;
    notice_.clear();
    update();
}

void ChartView::showNoFigure() {
    figure_ = {};
    notice_ = "此分析没有统计图";
    update();
}

void ChartView::clearFigure() {
    figure_ = {};
    notice_.clear();
    update();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With no figure, the notice is drawn instead; after clearFigure the notice is empty, so the
    // tab stays blank.
    if (figure_.empty()) {
        painter.setPen(QColor(110, 110, 110));
        painter.drawText(rect(), Qt::AlignCenter, notice_);
        return;
    }
    // The figure fills the whole widget, drawn in the chart font built from the stored family.
    render::paint_figure(painter, QRectF(rect()), figure_, render::chart_font(fontFamily_));
}

void ChartView::contextMenuEvent(QContextMenuEvent* event) {
    // The menu still opens when there is no figure, but every action in it is disabled.
    for (QAction* action : popup_->actions()) action->setEnabled(!figure_.empty());
    popup_->popup(event->globalPos());
}

void ChartView::copyImage() {
    if (figure_.empty()) return;
    QApplication::clipboard()->setImage(render::figure_image(figure_, fontFamily_));
}

bool ChartView::saveTo(const QString& path) {
    QString error;
    if (render::save_figure(figure_, path, fontFamily_, &error)) {
        // Only a successful save moves the start folder of later file dialogs to this file's
        // folder.
        rememberFile(path);
        return true;
    }
    showMessage(this, "无法保存统计图：" + path, MessageKind::Critical);
    return false;
}

void ChartView::saveAs(const QString& filter, const QString& suffix) {
    if (figure_.empty()) return;
    QString path = QFileDialog::getSaveFileName(this, "保存统计图", lastFolder(), filter);
    if (path.isEmpty()) return;
    // The suffix is compared ignoring case: "chart.PNG" stays as it is, while "chart" becomes
    // "chart.png".
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
    saveTo(path);
}

void ChartView::savePng() { saveAs("PNG图片 (*.png)", ".png"); }

void ChartView::saveSvg() { saveAs("SVG图片 (*.svg)", ".svg"); }

QWidget* chartSheet(QWidget* parent) {
    auto* sheet = new QWidget(parent);
    sheet->setObjectName("tjtTabSheet1");
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ChartView(sheet));
    return sheet;
}

// Found by the object name set in the constructor; null when the window holds no chart view.
ChartView* chartViewOf(const QWidget* window) { return window->findChild<ChartView*>("tjtChart1"); }

}  // namespace velmora
