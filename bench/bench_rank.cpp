// The rank tests on a million observations, timed as the page runs them:
// reading the grid's cells, ranking, and writing the report. The rank-sum
// test of 10^6 + 10^6 values, the signed-rank test of 10^6 pairs and the
// Kruskal-Wallis test of ranked data in 20 groups over 10^6 cells each have
// 0.5 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "analyses/rank/actions.h"

namespace velmora {
namespace {

constexpr int kMillion = 1'000'000;

// Values with three decimals, so that ties occur as in measured data.
GridModel measured_values(int rows, int columns, double shift) {
    GridModel grid(rows + 2, columns + 1);
    std::mt19937_64 random(7);
    std::normal_distribution<double> normal(50, 10);
    char text[32];
    for (int c = 1; c <= columns; ++c) {
        grid.setCell(1, c, "C" + std::to_string(c));
        for (int r = 2; r < rows + 2; ++r) {
            std::snprintf(text, sizeof text, "%.3f", normal(random) + (c - 1) * shift);
            grid.setCell(r, c, text);
        }
    }
    return grid;
}

// Counts of 0 to 40 per grade: a frequency table of ordered grades.
GridModel grade_counts(int grades, int groups) {
    GridModel grid(grades + 2, groups + 1);
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int> count(0, 40);
    for (int c = 1; c <= groups; ++c) {
        grid.setCell(1, c, "组" + std::to_string(c));
        for (int r = 2; r < grades + 2; ++r) grid.setCell(r, c, std::to_string(count(random)));
    }
    return grid;
}

void run_page(benchmark::State& state, const GridModel& grid, int sub, int columns,
              std::map<std::string, std::string> texts, double observations) {
    ColumnChooser chooser;
    chooser.entries.clear();
    for (int c = 1; c <= columns; ++c) chooser.entries.push_back({c, true});
    ActionInput input;
    input.texts = std::move(texts);
    input.grids["SGrid3"] = &grid;
    input.chooser = &chooser;
    input.sub = sub;
    std::size_t report_bytes = 0;
    for (auto _ : state) {
        const Outcome out = rank_sum_test(input);
        report_bytes = out.document.size();
        benchmark::DoNotOptimize(report_bytes);
    }
    if (report_bytes == 0) state.SkipWithError("no report");
    state.counters["observations"] = observations;
}

void BM_RankSumTwoSamples(benchmark::State& state) {
    static const GridModel grid = measured_values(kMillion, 2, 0.01);
    run_page(state, grid, 3, 2, {}, 2.0 * kMillion);
}
BENCHMARK(BM_RankSumTwoSamples)->Unit(benchmark::kMillisecond);

void BM_SignedRankPairs(benchmark::State& state) {
    static const GridModel grid = measured_values(kMillion, 2, 0.01);
    run_page(state, grid, 1, 2, {}, kMillion);
}
BENCHMARK(BM_SignedRankPairs)->Unit(benchmark::kMillisecond);

void BM_SignedRankOneSample(benchmark::State& state) {
    static const GridModel grid = measured_values(kMillion, 1, 0);
    run_page(state, grid, 2, 1, {{"zhjyEdit1", "50"}}, kMillion);
}
BENCHMARK(BM_SignedRankOneSample)->Unit(benchmark::kMillisecond);

void BM_KruskalWallisRankedData(benchmark::State& state) {
    static const GridModel grid = grade_counts(kMillion / 20, 20);
    run_page(state, grid, 4, 20, {{"zhjyRadioButton1", "0"}, {"zhjyRadioButton2", "1"}}, kMillion);
}
BENCHMARK(BM_KruskalWallisRankedData)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
