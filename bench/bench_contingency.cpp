// The chi-square group's table calculations at their largest: an R×C table
// of 100 × 100 with all three pairwise tables, and the batch window's 100
// four-fold tables at once. Each must answer at once; the pairwise tables
// list every comparison up to 10 000 each (the 100 × 100 table's rows and
// columns whole, the first 10 000 of its 24 502 500 cell pairs), so the
// report's size, about 2 MB, is what the result view has to show.
#include <benchmark/benchmark.h>

#include <string>

#include "analyses/categorical/batch.h"
#include "analyses/categorical/contingency.h"
#include "data/grid_text.h"

namespace {

using namespace velmora;

GridModel hundred_by_hundred() {
    std::string text;
    for (int i = 0; i < 100; ++i) {
        for (int j = 0; j < 100; ++j) text += (j ? "\t" : "") + std::to_string(5 + (i * 7 + j * 13) % 50);
        text += "\r\n";
    }
    GridModel grid(3, 3);
    pasteWholeTable(grid, text, false);
    return grid;
}

void rxc_table(benchmark::State& state, bool pairwise) {
    const GridModel grid = hundred_by_hundred();
    ActionInput input;
    input.texts = {{"hclRadioButton1", "1"}, {"hclEdit1", "100"}, {"hclEdit2", "100"},
                   {"hclCheckBox1", pairwise ? "1" : "0"}, {"hclCheckBox2", "1"}};
    input.grids[kRxcGrid] = &grid;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const Outcome out = rxc_chi_square(input);
        bytes = out.document.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["report_bytes"] = double(bytes);
}
BENCHMARK_CAPTURE(rxc_table, r100_c100_overall, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rxc_table, r100_c100_pairwise_bonferroni, true)->Unit(benchmark::kMillisecond);

// 100 tables of 200 to 1000 subjects, so every one has its exact test.
void batch_tables(benchmark::State& state, Outcome (*calculation)(const ActionInput&)) {
    GridModel grid = batch_input_grid();
    for (int k = 1; k <= kBatchTables; ++k) {
        const int n = 2 * k + 50;
        grid.setCell(2 * k - 1, 2, std::to_string(n + k));
        grid.setCell(2 * k - 1, 3, std::to_string(n));
        grid.setCell(2 * k, 2, std::to_string(n - k / 2));
        grid.setCell(2 * k, 3, std::to_string(n + 3));
    }
    ActionInput input;
    input.grids[kBatchInputGrid] = &grid;
    for (auto _ : state) benchmark::DoNotOptimize(calculation(input));
}
BENCHMARK_CAPTURE(batch_tables, fourfold_100_tables, batch_fourfold)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(batch_tables, paired_100_tables, batch_paired_fourfold)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(batch_tables, fisher_100_tables, batch_fisher)->Unit(benchmark::kMillisecond);

}  // namespace
