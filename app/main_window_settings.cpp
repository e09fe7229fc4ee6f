// Start-up and exit: kf.ini through the settings engine, window placement,
// fonts, and the window-level handlers that belong to the frame.
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>

#include "app/fonts.h"
#include "app/grids/grid_view.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "settings/exit_save.h"
#include "settings/placement.h"

namespace velmora {

namespace {

// Item views keep their editors on the viewport.
bool isCellEditor(const QWidget* widget) {
    const QWidget* viewport = widget->parentWidget();
    return viewport && qobject_cast<const QAbstractItemView*>(viewport->parentWidget());
}

}  // namespace

void MainWindow::readStartupSettings() {
    LoadedSettings loaded = load_settings(settings_dir_);
    settings_ = loaded.settings;
    if (loaded.message) showMessage(this, QString::fromStdString(*loaded.message));
    // Called before the widgets are made: the tool bar and the raw-data grid
    // read the settings when they are made, and the result tab, made first,
    // is the one selected.
    applyFont();
    applyPlacement();
    if (settings_.win_max) setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::applyPlacement() {
    if (settings_.pos && settings_.saved_placement) {
        const Placement& kept = *settings_.saved_placement;
        setGeometry(kept.left, kept.top, kept.width, kept.height);
        return;
    }
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!display) return;
    Screen info;
    info.dpi_scale = dpiScale();
    info.width = display->geometry().width();
    info.height = display->geometry().height();
    info.client_width = display->availableGeometry().width();
    info.client_height = display->availableGeometry().height();
    const WindowPlacement placement = default_placement(info);
    setGeometry(placement.left, placement.top, placement.width, placement.height);
    left_width_ = placement.left_panel_width;
}

void MainWindow::applyFont() {
    QFont font(installedFamily(QString::fromStdString(settings_.font_name)));
    font.setPixelSize(13);
    if (settings_.font_size && *settings_.font_size > 0) font.setPointSize(*settings_.font_size);
    font.setBold(settings_.font_style.bold);
    font.setItalic(settings_.font_style.italic);
    font.setUnderline(settings_.font_style.underline);
    font.setStrikeOut(settings_.font_style.strike_out);
    setFont(font);
    if (settings_.font_color) {
        // A Windows colour value holds blue in its high byte.
        const int bgr = *settings_.font_color;
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
        setPalette(colours);
    }
}

double MainWindow::dpiScale() const {
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    return display ? display->logicalDotsPerInch() / 96.0 : 1.0;
}

std::filesystem::path MainWindow::settingsPath() const { return settings_path(settings_dir_); }

WindowState MainWindow::currentWindowState() const {
    // A maximised window keeps the placement it returns to.
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    WindowState state;
    state.maximised = isMaximized();
    state.current_group = group_number_;
    state.menu_pos_list = settings_.menu_pos_list;
    state.placement = {normal.x(), normal.y(), normal.width(), normal.height()};
    return state;
}

void MainWindow::saveOnExit() { write_keys(settingsPath(), exit_writes(settings_, currentWindowState())); }

void MainWindow::applySettings(const Settings& updated) {
    settings_ = updated;
    if (settings_.win_max)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~Qt::WindowMaximized);
    topPanel_->setVisible(settings_.toolbar);
    // A grid not yet built takes the rows when it is.
    if (rawGrid_) rawGrid_->setDataRowCount(settings_.row_num);
    applyFont();
}

void MainWindow::openStartGroup() {
    // A remembered number that names no group opens the chi-square group,
    // as a start without remembering does.
    if (settings_.save_fun && openGroup(settings_.fun_num)) return;
    runGroup(*nav::groupByAction("kfjy"));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    splitPanels();
    openStartGroup();
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // Queued, so that it runs once the whole frame has been painted.
    if (restQueued_) return;
    restQueued_ = true;
    QMetaObject::invokeMethod(this, &MainWindow::buildRest, Qt::QueuedConnection);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    splitPanels();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    saveOnExit();
    event->accept();
}

void MainWindow::splitPanels() {
    left_width_ = 3 * width() / 5;
    splitter_->setSizes({left_width_, std::max(0, splitter_->width() - left_width_)});
    updateCollapseArrow();
}

void MainWindow::toggleLeftPanel() {
    const QList<int> sizes = splitter_->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (sizes.value(0) == 0) {
        splitter_->setSizes({left_width_, std::max(0, total - left_width_)});
    } else {
        left_width_ = sizes.value(0);
        splitter_->setSizes({0, total});
    }
    updateCollapseArrow();
}

void MainWindow::updateCollapseArrow() {
    collapseButton_->setArrowType(splitter_->sizes().value(0) == 0 ? Qt::RightArrow : Qt::LeftArrow);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // A grid cell's editor is a line edit too, but its cells hold names and
    // "*": its keys are never the window's.
    QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (edit && !isCellEditor(edit) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        showMessage(this, "请输入数字。");
        // The box's own event loop may have destroyed the edit.
        if (edit) edit->clear();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace velmora
