// Data files of 100000 rows x 10 columns (target: open and save each under
// 1 s): the engine's part, from the bytes on disk to the marked grid and
// back. bench/window/ times the same in the window.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/chooser.h"
#include "data/data_file.h"
#include "data/grid_text.h"
#include "settings/settings_file.h"

namespace velmora {
namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 10;

// Names in `name_bytes` (UTF-8 or GB18030), then numbers like "-123.45".
std::string dataFile(const std::string& name_bytes) {
    std::string text;
    for (int c = 1; c <= kColumns; ++c) text += (c > 1 ? "," : "") + name_bytes + std::to_string(c);
    text += "\r\n";
    unsigned state = 12345;
    char number[32];
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            state = state * 1103515245u + 12345u;
            std::snprintf(number, sizeof number, "%.2f", double(state % 2000000) / 100.0 - 5000.0);
            if (c) text += ',';
            text += number;
        }
        text += "\r\n";
    }
    return text;
}

std::filesystem::path written(const std::string& name, const std::string& bytes) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// What "打开数据" does in the engine: read, decode, split straight into the
// grid and mark.
void BM_OpenDataFile(benchmark::State& state, const std::string& name_bytes) {
    const auto path = written("velmora-bench-open.csv", dataFile(name_bytes));
    for (auto _ : state) {
        GridModel grid = read_data_grid(path, "bench.csv").grid;
        ColumnChooser chooser;
        for (int c = 1; c <= kColumns; ++c) markColumn(grid, chooser, c);
        benchmark::DoNotOptimize(grid);
    }
    std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(BM_OpenDataFile, utf8, std::string("体重"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenDataFile, gb18030, std::string("\xCC\xE5\xD6\xD8"))->Unit(benchmark::kMillisecond);

// The same file as rows of texts, as the count grids' pastes take it.
void BM_ReadDataFileRows(benchmark::State& state) {
    const auto path = written("velmora-bench-rows.csv", dataFile("体重"));
    for (auto _ : state) benchmark::DoNotOptimize(read_data_file(path, "bench.csv"));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadDataFileRows)->Unit(benchmark::kMillisecond);

// What "保存数据" does: the file's text, written and renamed into place.
void BM_SaveDataFile(benchmark::State& state) {
    const GridModel grid = raw_grid(parse_data_file(dataFile("体重"), "bench.csv").rows);
    const auto path = std::filesystem::temp_directory_path() / "velmora-bench-save.csv";
    for (auto _ : state) {
        if (!replace_file(path, data_file_text(grid, ','))) state.SkipWithError("cannot write");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
