// The association family's calculate actions on large grids, from the grid
// cells to the finished report: Kendall's tau-b and Spearman's coefficient
// on 100000 pairs, descriptive statistics with medians and quartiles on a
// million values, multiple regression on 100000 rows of 10 predictors.
// The process's peak resident size shows the memory staying linear in n.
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

void run(benchmark::State& state, const char* name, int sub, int rows, int columns) {
    const GridModel grid = random_grid(rows, columns);
    ColumnChooser chooser;
    chooser.entries.clear();
    for (int c = 1; c <= columns; ++c) chooser.entries.push_back({c, true});
    ActionInput input;
    input.grids["SGrid3"] = &grid;
    input.chooser = &chooser;
    input.sub = sub;
    const ActionInfo& action = *find_action(name);
    for (const Control& control : action.inputs) input.texts[control.name] = control.initial;  // a fresh page
    for (auto _ : state) {
        const Outcome out = action.run(input);
        if (out.view != Outcome::View::Show) state.SkipWithError("no report");
        benchmark::DoNotOptimize(out);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}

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
