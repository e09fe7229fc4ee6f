// Charts of large data: a scatter of 10^5 points and a box plot of 10^6
// values (with its outliers) computed and painted at the tab's size; both
// should take well under a second.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <random>

#include "analyses/charts/box_plot.h"
#include "analyses/charts/figures.h"
#include "render/chart_render.h"

namespace {

using namespace velmora;

// The fixed seed gives each run the same values. Different seeds for x and y make the two samples
// unrelated to each other.
std::vector<double> normal_values(std::size_t n, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::normal_distribution<double> normal(100, 15);
    std::vector<double> values(n);
    for (double& x : values) x = normal(random);
    return values;
}

// Paints into an 800 by 600 image, so no window is needed. The image and painter are made anew on
// each call, so their setup is timed too.
void paint(const report::Figure& figure) {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    render::paint_figure(painter, QRectF(0, 0, 800, 600), figure, render::chart_font("Noto Sans CJK SC"));
}

void BM_Scatter100k(benchmark::State& state) {
    const auto x = normal_values(100000, 1), y = normal_values(100000, 2);
    for (auto _ : state) paint(charts::figure_of(charts::scatter_with_line(x, y, "X", "Y", true)));
}
BENCHMARK(BM_Scatter100k)->Unit(benchmark::kMillisecond);

void BM_BoxPlot1M(benchmark::State& state) {
    const auto values = normal_values(1000000, 3);
    for (auto _ : state) {
        report::Chart chart;
        chart.kind = report::Chart::Kind::BoxPlot;
        // The box, with its outliers, is computed from the million values inside the loop. The
        // timing therefore covers the statistics as well as the painting.
        chart.boxes.push_back(charts::box_of("甲组", values));
        paint(charts::figure_of(std::move(chart)));
    }
}
BENCHMARK(BM_BoxPlot1M)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Forces the offscreen platform whatever the command line says. The program's own arguments go
    // to the benchmark library only.
    int qt_argc = 3;
    char name[] = "bench_charts", option[] = "-platform", platform[] = "offscreen";
    char* qt_argv[] = {name, option, platform, nullptr};
    QGuiApplication application(qt_argc, qt_argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
