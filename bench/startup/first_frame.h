#pragma once
// Where a timed start ends: the window's first frame has been painted and
// the window system holds it. The process then leaves at once, so that
// tearing the window down, which no user waits for, is not timed; the CPU
// time spent so far and the times of the start's steps are printed for
// startup_ratio.sh.
#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

namespace velmora::bench {

// Milliseconds between the marks of a start, printed as a "steps_ms" line:
// making the application, making the window, showing it, waiting for its
// first paint, painting it, and the window system taking the frame.
class StartSteps {
public:
    StartSteps() { mark(); }
    void mark() { marks_.push_back(std::chrono::steady_clock::now()); }
    void print() const {
        std::printf("steps_ms");
        for (std::size_t i = 1; i < marks_.size(); ++i)
            std::printf(" %.1f", std::chrono::duration<double, std::milli>(marks_[i] - marks_[i - 1]).count());
        std::printf("\n");
    }

private:
    std::vector<std::chrono::steady_clock::time_point> marks_;
};

class FirstFrame : public QObject {
public:
    FirstFrame(QWidget& window, StartSteps& steps) : window_(window), steps_(steps) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The top-level window is painted first and its children after it in
        // the same pass, so the queued call runs once the frame is flushed.
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            steps_.mark();
            QMetaObject::invokeMethod(this, &FirstFrame::leave, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void leave() {
        steps_.mark();
        // Reading one pixel back is a round trip that handles no events: the
        // window system has drawn the frame when it returns.
        window_.screen()->grabWindow(window_.winId(), 0, 0, 1, 1);
        steps_.mark();
        rusage used{};
        getrusage(RUSAGE_SELF, &used);
        const auto millis = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        std::printf("cpu_ms %.1f\n", millis(used.ru_utime) + millis(used.ru_stime));
        steps_.print();
        std::fflush(stdout);
        std::_Exit(0);
    }

    QWidget& window_;
    StartSteps& steps_;
    bool painted_ = false;
};

// Shows the window and runs the event loop up to its first frame.
inline int runToFirstFrame(QApplication& app, QWidget& window, StartSteps& steps) {
    FirstFrame first_frame(window, steps);
    window.show();
    steps.mark();
    return app.exec();
}

}  // namespace velmora::bench
