// One start of a bare Qt main window up to its first frame: a program of its
// own that links Qt Widgets and nothing of Velmora, opened where and as
// large as Velmora's window opens on this screen, since painting a larger
// window costs more whatever it shows.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include "bench/startup/first_frame.h"
#include "settings/placement.h"

int main(int argc, char* argv[]) {
    velmora::bench::StartSteps steps;
    QApplication app(argc, argv);
    steps.mark();
    QMainWindow window;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        velmora::Screen info;
        info.dpi_scale = screen->logicalDotsPerInch() / 96.0;
        info.width = screen->geometry().width();
        info.height = screen->geometry().height();
        info.client_width = screen->availableGeometry().width();
        info.client_height = screen->availableGeometry().height();
        const velmora::WindowPlacement placement = velmora::default_placement(info);
        window.setGeometry(placement.left, placement.top, placement.width, placement.height);
    }
    steps.mark();
    return velmora::bench::runToFirstFrame(app, window, steps);
}
