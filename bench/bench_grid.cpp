// Pasting 100000 rows x 10 numeric columns into the raw-data grid, and
// reading them back as numbers with their summaries.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <string>

#include "data/chooser.h"
#include "data/columns.h"
#include "data/grid_history.h"
#include "data/grid_text.h"

namespace velmora {
namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 10;
constexpr double kCells = double(kRows) * kColumns;

// Spreadsheet-style block: numbers like "-123.45" and "6789.1", CR LF rows.
const std::string& clipboardBlock() {
    static const std::string text = [] {
        std::string block;
        unsigned state = 12345;
        char number[32];
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                state = state * 1103515245u + 12345u;
                const double value = double(state % 2000000) / 100.0 - 5000.0;
                std::snprintf(number, sizeof number, "%.2f", value);
                if (c) block += '\t';
                block += number;
            }
            block += "\r\n";
        }
        return block;
    }();
    return text;
}

// The raw grid's paste at C1, data row 1, with the gap marking that follows it.
void pasteIntoRawGrid(GridModel& grid, ColumnChooser& chooser) {
    const GridRect written = pasteKeyForm(grid, {2, 1, 2, 1}, 2, clipboardBlock());
    for (int c = written.left; c <= written.right; ++c) markColumn(grid, chooser, c);
}

void BM_PasteRawGrid(benchmark::State& state) {
    std::size_t heap_bytes = 0;
    std::size_t model_bytes = 0;
    clipboardBlock();
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        GridModel grid(152, 101);
        ColumnChooser chooser;
        pasteIntoRawGrid(grid, chooser);
        heap_bytes = mallinfo2().uordblks - before;
        model_bytes = grid.storageBytes();
        benchmark::DoNotOptimize(grid);
    }
    state.counters["heap_bytes_per_cell"] = double(heap_bytes) / kCells;
    state.counters["model_bytes_per_cell"] = double(model_bytes) / kCells;
}
BENCHMARK(BM_PasteRawGrid)->Unit(benchmark::kMillisecond);

// The same paste as the window makes it: one undoable step, every cell
// written down with its text before and after.
void BM_PasteRawGridUndoable(benchmark::State& state) {
    std::size_t step_bytes = 0;
    clipboardBlock();
    for (auto _ : state) {
        GridModel grid(152, 101);
        ColumnChooser chooser;
        GridHistory history;
        GridHistory::Step step;
        grid.record(&step.changes);
        pasteIntoRawGrid(grid, chooser);
        grid.record(nullptr);
        step.changes.compact();
        step_bytes = step.changes.bytes();
        history.push(std::move(step));
        benchmark::DoNotOptimize(grid);
    }
    state.counters["step_bytes_per_cell"] = double(step_bytes) / kCells;
}
BENCHMARK(BM_PasteRawGridUndoable)->Unit(benchmark::kMillisecond);

void BM_SelectedColumnSummaries(benchmark::State& state) {
    GridModel grid(152, 101);
    ColumnChooser chooser;
    pasteIntoRawGrid(grid, chooser);
    for (int c = 1; c <= kColumns; ++c) tickColumn(chooser, c);
    const auto mode = ReadMode(state.range(0));
    for (auto _ : state) {
        const NumericColumns table = selected_columns(grid, chooser, mode);
        const ColumnSummaries summary = column_summaries(grid, table);
        benchmark::DoNotOptimize(summary.grand_sum);
    }
    state.counters["cells"] = kCells;
}
BENCHMARK(BM_SelectedColumnSummaries)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
