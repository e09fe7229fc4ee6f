// The exact tests of small samples: the time to an answer (exact, Monte
// Carlo or the note that the samples are large) for the rank-sum test with
// ties at 200 + 200 (goal 0.1 s) and 1000 + 1000 (goal 1 s), and for the
// Fisher–Freeman–Halton test of a 4×4 table with n = 100 (goal 0.5 s) and
// of a 5×5 table with n = 225 (goal 2 s). Each case reports which way it
// was answered (label: exact, monte_carlo, too_large).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "analyses/categorical/fisher_rxc.h"
#include "analyses/rank/exact_rank.h"

namespace {

using namespace velmora;

const char* method_name(PermutationMethod m) {
    switch (m) {
        case PermutationMethod::Exact: return "exact";
        case PermutationMethod::MonteCarlo: return "monte_carlo";
        case PermutationMethod::TooLarge: return "too_large";
        case PermutationMethod::Undefined: break;
    }
    return "undefined";
}

// Two normal samples a little apart, rounded to `step`: the coarser the
// step, the more ties (0.1 on unit spread: some 40 distinct values per
// hundred; 1.0: about seven grades; 0.001: a tie here and there).
std::pair<std::vector<double>, std::vector<double>> samples(int n, double step, double shift) {
    std::mt19937 random(7);
    std::normal_distribution<double> normal(0, 1);
    std::vector<double> x, y;
    for (int i = 0; i < n; ++i) {
        x.push_back(std::round((normal(random) + shift) / step) * step);
        y.push_back(std::round(normal(random) / step) * step);
    }
    return {x, y};
}

void rank_sum(benchmark::State& state, int n, double step, double shift) {
    const auto [x, y] = samples(n, step, shift);
    PermutationP p;
    for (auto _ : state) benchmark::DoNotOptimize(p = rank::rank_sum_exact(x, y));
    state.SetLabel(method_name(p.method));
}

BENCHMARK_CAPTURE(rank_sum, n200_200_ties_step_0_1, 200, 0.1, 0.2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(rank_sum, n200_200_grades_step_1, 200, 1.0, 0.2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(rank_sum, n200_200_five_grades, 200, 1.5, 0.2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(rank_sum, n1000_1000_ties_step_0_1, 1000, 0.1, 0.1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(rank_sum, n1000_1000_near_continuous, 1000, 0.001, 0.1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(rank_sum, n1000_1000_five_grades, 1000, 1.5, 0.1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(rank_sum, n60_60_ties, 60, 0.1, 0.3)->Unit(benchmark::kMillisecond)->Iterations(1);

void signed_rank(benchmark::State& state, int n, double step) {
    const auto [x, y] = samples(n, step, 0.2);
    PermutationP p;
    for (auto _ : state) benchmark::DoNotOptimize(p = rank::signed_rank_exact(x, y));
    state.SetLabel(method_name(p.method));
}

BENCHMARK_CAPTURE(signed_rank, n200_ties, 200, 0.1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(signed_rank, n1000_ties, 1000, 0.1)->Unit(benchmark::kMillisecond)->Iterations(1);

// A table of n counts drawn with cell weights from 0.5 to 1.5: near
// independence, so P is moderate and neither tail is small.
std::vector<std::vector<long double>> table(int rows, int cols, int n, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<double> weights;
    for (int i = 0; i < rows * cols; ++i) weights.push_back(0.5 + static_cast<double>(random() % 100) / 100);
    std::discrete_distribution<int> cell(weights.begin(), weights.end());
    std::vector<std::vector<long double>> counts(static_cast<std::size_t>(rows), std::vector<long double>(static_cast<std::size_t>(cols)));
    for (int k = 0; k < n; ++k) {
        const int c = cell(random);
        counts[static_cast<std::size_t>(c / cols)][static_cast<std::size_t>(c % cols)] += 1;
    }
    return counts;
}

void fisher_rxc(benchmark::State& state, int rows, int cols, int n, unsigned seed) {
    const auto counts = table(rows, cols, n, seed);
    PermutationP p;
    for (auto _ : state) benchmark::DoNotOptimize(p = categorical::fisher_rxc(counts));
    state.SetLabel(method_name(p.method));
}

BENCHMARK_CAPTURE(fisher_rxc, r4x4_n100_seed1, 4, 4, 100, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(fisher_rxc, r4x4_n100_seed2, 4, 4, 100, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(fisher_rxc, r4x4_n100_seed3, 4, 4, 100, 3)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(fisher_rxc, r5x5_n225_seed1, 5, 5, 225, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(fisher_rxc, r5x5_n225_seed2, 5, 5, 225, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(fisher_rxc, r3x4_n83_reference, 3, 4, 83, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
