// Start-up: the main window against a bare QMainWindow, each constructed,
// shown and its first events processed. Pages are built when first shown,
// so the ratio of the two times stays near 1 however many analyses the
// navigator lists (target: at most 1.2). Runs offscreen unless
// QT_QPA_PLATFORM says otherwise; under Xvfb set DISPLAY and
// QT_QPA_PLATFORM=xcb to time a real window system.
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
        velmora::TForm1 window(dir.path());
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
