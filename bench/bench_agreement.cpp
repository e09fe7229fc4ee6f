// Fleiss' Kappa and the intraclass correlation must answer well under a
// second for 10^5 subjects rated by 10 raters, from the grid's texts to the
// report; Kendall's W, which sorts every rater's scores, alongside.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "analyses/agreement/agreement.h"

namespace {

constexpr int kSubjects = 100000;
constexpr int kRaters = 10;

// Scores 1..5 that agree with a subject's true class most of the time, as
// the grid holds them after a paste: names in row 1, values from row 2.
const velmora::GridModel& pasted_ratings() {
    static const velmora::GridModel grid = [] {
        velmora::GridModel g(kSubjects + 2, 101);
        std::mt19937 random(20240611);
        std::uniform_int_distribution<int> score(1, 5), chance(0, 9);
        for (int c = 1; c <= kRaters; ++c) g.setCell(1, c, "评" + std::to_string(c));
        for (int r = 2; r < kSubjects + 2; ++r) {
            const int truth = score(random);
            for (int c = 1; c <= kRaters; ++c)
                g.setCell(r, c, std::to_string(chance(random) < 7 ? truth : score(random)));
        }
        return g;
    }();
    return grid;
}

void agreement(benchmark::State& state, int sub, const char* kind, const char* model) {
    velmora::ColumnChooser chooser;
    chooser.entries.clear();
    for (int c = 1; c <= kRaters; ++c) chooser.entries.push_back({c, true});
    velmora::ActionInput input;
    input.texts = {{"yzxComboBox1", kind}, {"yzxComboBox2", model}};
    input.grids["SGrid3"] = &pasted_ratings();
    input.chooser = &chooser;
    input.sub = sub;
    for (auto _ : state) benchmark::DoNotOptimize(velmora::agreement_analysis(input));
}

BENCHMARK_CAPTURE(agreement, fleiss_1e5x10, 1, "3", "0")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(agreement, icc_consistency_1e5x10, 3, "0", "0")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(agreement, icc_absolute_1e5x10, 3, "0", "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(agreement, icc_one_way_1e5x10, 3, "0", "2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(agreement, kendall_1e5x10, 2, "0", "0")->Unit(benchmark::kMillisecond);

}  // namespace
