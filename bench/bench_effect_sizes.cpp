// Effect sizes and the normality test: the interval of Cohen's d (two
// searches of the noncentral t) and of η² (two of the noncentral F), and
// Shapiro–Wilk on the 5000 values it takes at most. Each should stay well
// under 10 ms; the noncentral tails themselves across their range.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "analyses/descriptives/shapiro_wilk.h"
#include "analyses/common/effect_sizes.h"
#include "numeric/noncentral.h"

namespace {

using namespace velmora;

// d from n per group, for small and large studies and effects.
void BM_CohensDInterval(benchmark::State& state) {
    const long double n = static_cast<long double>(state.range(0));
    const long double mean = static_cast<long double>(state.range(1)) / 10;
    for (auto _ : state) benchmark::DoNotOptimize(effects::cohens_d(n, mean, 1.3L, n, 0, 1.1L));
}
BENCHMARK(BM_CohensDInterval)
    ->ArgsProduct({{5, 30, 1000, 100000}, {0, 2, 20}})
    ->Unit(benchmark::kMicrosecond);

void BM_EtaSquaredInterval(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0)), per_group = 30;
    const int df2 = groups * per_group - groups;
    for (auto _ : state)
        benchmark::DoNotOptimize(effects::eta_squared(12, 100, 12.0L / (groups - 1) / (88.0L / df2), groups - 1, df2));
}
BENCHMARK(BM_EtaSquaredInterval)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_ShapiroWilk(benchmark::State& state) {
    std::mt19937_64 random(7);
    std::normal_distribution<double> normal(10, 2);
    std::vector<double> values(static_cast<std::size_t>(state.range(0)));
    for (double& x : values) x = normal(random);
    for (auto _ : state) benchmark::DoNotOptimize(descriptives::shapiro_wilk(values));
}
BENCHMARK(BM_ShapiroWilk)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

// One tail at the centre of the distribution, for noncentralities up to the
// largest the tests hold to the reference values.
void BM_NoncentralT(benchmark::State& state) {
    const double delta = static_cast<double>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(nct_upper(30, delta, delta + 0.5));
}
BENCHMARK(BM_NoncentralT)->Arg(1)->Arg(40)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_NoncentralF(benchmark::State& state) {
    const double lambda = static_cast<double>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ncf_upper(4, 60, lambda, 1 + lambda / 4));
}
BENCHMARK(BM_NoncentralF)->Arg(1)->Arg(40)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
