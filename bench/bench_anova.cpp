// Analysis of variance on large data: the one-way design on 10^6 values in
// 20 groups with all four comparisons, and the repeated-measures design on
// 10^4 subjects x 10 occasions. Each run is the whole action, reading the
// grid included; the grid is built once outside the timing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "analyses/means/anova.h"
#include "data/columns.h"

namespace velmora {
namespace {

GridModel grid_of(int rows, int columns) {
    GridModel grid(rows + 2, 101);
    unsigned state = 2024;
    char number[32];
    for (int c = 1; c <= columns; ++c) {
        grid.setCell(1, c, "G" + std::to_string(c));
        for (int r = 0; r < rows; ++r) {
            state = state * 1103515245u + 12345u;
            std::snprintf(number, sizeof number, "%.2f", 50 + c * 0.1 + double(state % 10000) / 1000.0);
            grid.setCell(r + 2, c, number);
        }
    }
    return grid;
}

void run(benchmark::State& state, const GridModel& grid, int columns, int sub,
         std::map<std::string, std::string> texts) {
    ColumnChooser chooser;
    chooser.entries.clear();
    for (int c = 1; c <= columns; ++c) chooser.entries.push_back({c, true});
    ActionInput input;
    input.texts = std::move(texts);
    input.grids["SGrid3"] = &grid;
    input.chooser = &chooser;
    input.sub = sub;
    for (auto _ : state) {
        Outcome out = analysis_of_variance(input);
        benchmark::DoNotOptimize(out);
        if (out.view != Outcome::View::Show) state.SkipWithError("no report");
    }
}

void BM_OneWayMillionValuesAllComparisons(benchmark::State& state) {
    static const GridModel grid = grid_of(50000, 20);
    run(state, grid, 20, 1,
        {{"lsdCheckBox1", "1"}, {"dunCheckBox1", "1"}, {"fcfxComboBox1", "0"}, {"snkCheckBox1", "1"},
         {"bonCheckBox1", "1"}});
}
BENCHMARK(BM_OneWayMillionValuesAllComparisons)->Unit(benchmark::kMillisecond);

void BM_RepeatedMeasuresTenThousandSubjects(benchmark::State& state) {
    static const GridModel grid = grid_of(10000, 10);
    run(state, grid, 10, 3, {{"cfclEdit1", "时间点"}});
}
BENCHMARK(BM_RepeatedMeasuresTenThousandSubjects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
