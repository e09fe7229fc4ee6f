// The main window's own share of start-up, in one process: constructed,
// shown and its first events processed, beside a bare QMainWindow that has
// nothing to lay out or paint. Qt and the fonts are loaded once for all
// iterations, so this follows the window's cost from change to change; the
// start-up target (at most 1.2 times a bare window) is for whole processes
// and is timed by startup_ratio.sh. Runs offscreen unless QT_QPA_PLATFORM
// says otherwise; under Xvfb set DISPLAY and QT_QPA_PLATFORM=xcb to time a
// real window system.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/main_window.h"

namespace {

void appear(QMainWindow& window) {
    window.resize(1200, 720);
    window.show();
    QApplication::processEvents();
}

void BM_BareMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        appear(window);
    }
}
BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond);

void BM_VelmoraMainWindow(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        velmora::MainWindow window(dir.path());
        appear(window);
    }
}
BENCHMARK(BM_VelmoraMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
