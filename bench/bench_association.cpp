// The association family's calculate actions on large grids, from the grid
// cells to the finished report: Kendall's tau-b and Spearman's coefficient
// on 100000 pairs, descriptive statistics with medians and quartiles on a
// million values, multiple regression on 100000 rows of 10 predictors.
// Pearson's on a million pairs is timed as the first calculation after
// the cells were written. The process's peak resident size shows the memory staying linear in n.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "analyses/registry.h"
#include "data/grid_model.h"

namespace velmora {
namespace {

// Columns of pseudo-random two-decimal numbers with many ties; the last
// column leans on the others so that the statistics have something to find.
GridModel random_grid(int rows, int columns) {
    GridModel grid(rows + 2, 101);
    unsigned state = 12345;
    char number[32];
    for (int c = 1; c <= columns; ++c) grid.setCell(1, c, "V" + std::to_string(c));
    for (int r = 2; r < rows + 2; ++r) {
        double sum = 0;
        for (int c = 1; c <= columns; ++c) {
            state = state * 1103515245u + 12345u;
            double value = double(state % 100000) / 100.0;
            if (c == columns) value += sum / columns;
            sum += value;
            std::snprintf(number, sizeof number, "%.2f", value);
            grid.setCell(r, c, number);
        }
    }
    return grid;
}

// A fresh page of the action over the grid, its first `columns` ticked.
ActionInput page_input(const ActionInfo& action, const GridModel& grid, const ColumnChooser& chooser, int sub) {
    ActionInput input;
    input.grids["SGrid3"] = &grid;
    input.chooser = &chooser;
    input.sub = sub;
    for (const Control& control : action.inputs) input.texts[control.name] = control.initial;
    return input;
}

ColumnChooser first_ticked(int columns) {
    ColumnChooser chooser;
    chooser.entries.clear();
    for (int c = 1; c <= columns; ++c) chooser.entries.push_back({c, true});
    return chooser;
}

void report_peak_memory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}

// Repeated calculations on one grid: its cells are parsed by the first.
void run(benchmark::State& state, const char* name, int sub, int rows, int columns) {
    const GridModel grid = random_grid(rows, columns);
    const ColumnChooser chooser = first_ticked(columns);
    const ActionInfo& action = *find_action(name);
    const ActionInput input = page_input(action, grid, chooser, sub);
    for (auto _ : state) {
        const Outcome out = action.run(input);
        if (out.view != Outcome::View::Show) state.SkipWithError("no report");
        benchmark::DoNotOptimize(out);
    }
    report_peak_memory(state);
}

// The first calculation after the cells were written, parsing every cell:
// Pearson on a million pairs (target: under 0.5 s).
void BM_PearsonFirstCalculation(benchmark::State& state) {
    const GridModel written = random_grid(1000000, 2);
    const ColumnChooser chooser = first_ticked(2);
    const ActionInfo& action = *find_action("jsxgfx");
    for (auto _ : state) {
        state.PauseTiming();
        const GridModel grid = written;
        const ActionInput input = page_input(action, grid, chooser, 1);
        state.ResumeTiming();
        const Outcome out = action.run(input);
        if (out.view != Outcome::View::Show) state.SkipWithError("no report");
        benchmark::DoNotOptimize(out);
    }
    report_peak_memory(state);
}
BENCHMARK(BM_PearsonFirstCalculation)->Unit(benchmark::kMillisecond);

void BM_KendallTauB(benchmark::State& state) { run(state, "jsxgfx", 3, 100000, 2); }
void BM_Spearman(benchmark::State& state) { run(state, "jsxgfx", 2, 100000, 2); }
void BM_Descriptives(benchmark::State& state) { run(state, "jsjbtjl", 1, 1000000, 1); }
void BM_MultipleRegression(benchmark::State& state) { run(state, "jshgfx", 2, 100000, 11); }

BENCHMARK(BM_KendallTauB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Spearman)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Descriptives)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultipleRegression)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
