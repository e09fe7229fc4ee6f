// "打开数据" and "保存数据" of 100000 rows x 10 columns in the window, from
// the file on disk to the grid shown (target: each under 1 s). Runs
// offscreen unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/data_file_commands.h"
#include "app/main_window.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 10;

// Builds a header of 体重1 to 体重10, then rows made by a linear congruential recurrence from seed
// 12345. Each value is state % 2000000 divided by 100, less 5000, so it lies between -5000.00 and
// 14999.99.
QByteArray dataFile() {
    QByteArray text;
    for (int c = 1; c <= kColumns; ++c) text += (c > 1 ? "," : "") + QByteArray("体重") + QByteArray::number(c);
    text += "\r\n";
    unsigned state = 12345;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            state = state * 1103515245u + 12345u;
            if (c) text += ',';
            text += QByteArray::number(double(state % 2000000) / 100.0 - 5000.0, 'f', 2);
        }
        text += "\r\n";
    }
    return text;
}

// Members are built in declaration order. dir must come before form and file, since both use its
// path.
struct Window {
    QTemporaryDir dir;
    velmora::MainWindow form{dir.path()};
    velmora::DataFileCommands* files = nullptr;
    QString file = dir.filePath("data.csv");
    Window() {
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(dataFile());
        out.close();
        form.resize(1200, 720);
        form.show();
        // The grid and its commands come once the first frame is up.
        while (!form.isComplete()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The command object is looked up among the window's children and stays null if none is
        // found.
        files = form.findChild<velmora::DataFileCommands*>();
    }
};

void BM_OpenInWindow(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        // Each iteration opens the same file again. processEvents then lets the grid shown catch
        // up within the timed iteration.
        if (!window.files->openFile(window.file)) state.SkipWithError("refused");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenInWindow)->Unit(benchmark::kMillisecond);

void BM_SaveInWindow(benchmark::State& state) {
    Window window;
    // Opened once, outside the timing, so that every save writes all 100000 rows. Each iteration
    // overwrites saved.csv.
    window.files->openFile(window.file);
    const QString saved = window.dir.filePath("saved.csv");
    for (auto _ : state)
        if (!window.files->saveFile(saved)) state.SkipWithError("not saved");
}
BENCHMARK(BM_SaveInWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Defaults to the offscreen platform, but an existing QT_QPA_PLATFORM is left as it is.
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
