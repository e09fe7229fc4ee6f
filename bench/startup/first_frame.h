#pragma once
// Where a timed start ends: the window's first frame has been painted and
// the window system holds it. The process then leaves at once, so that
// tearing the window down, which no user waits for, is not timed; the CPU
// time spent so far is printed for startup_ratio.sh.
#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace velmora::bench {

class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget& window) : window_(window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The top-level window is painted first and its children after it in
        // the same pass, so the queued call runs once the frame is flushed.
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QMetaObject::invokeMethod(this, &FirstFrame::leave, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void leave() {
        // Reading one pixel back is a round trip that handles no events: the
        // window system has drawn the frame when it returns.
        window_.screen()->grabWindow(window_.winId(), 0, 0, 1, 1);
        rusage used{};
        getrusage(RUSAGE_SELF, &used);
        const auto millis = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        std::printf("cpu_ms %.1f\n", millis(used.ru_utime) + millis(used.ru_stime));
        std::fflush(stdout);
        std::_Exit(0);
    }

    QWidget& window_;
    bool painted_ = false;
};

// Shows the window and runs the event loop up to its first frame.
inline int runToFirstFrame(QApplication& app, QWidget& window) {
    FirstFrame first_frame(window);
    window.show();
    return app.exec();
}

}  // namespace velmora::bench
