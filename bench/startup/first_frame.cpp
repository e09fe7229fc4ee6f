// One start of a process up to its window's first painted frame, then exit:
//   startup_first_frame bare      a bare QMainWindow
//   startup_first_frame velmora   the program's window, set up as main() does
// startup_ratio.sh times whole processes of both side by side, so loading
// the libraries and Qt's own start count as a user waits for them.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstring>
#include <memory>

#include "app/main_window.h"
#include "app/translations.h"

namespace {

// Quits once the window has painted; the quit is queued so that the frame
// is finished first.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (bare) {
        window = std::make_unique<QMainWindow>();
    } else {
        QApplication::setApplicationName("VelmoraV5.1");
        velmora::installQtTranslations(app);
        window = std::make_unique<velmora::TForm1>();
    }
    FirstPaint first_paint;
    window->installEventFilter(&first_paint);
    window->show();
    return app.exec();
}
