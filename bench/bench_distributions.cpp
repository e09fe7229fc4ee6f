// Cost of one call of each distribution routine, across degrees of freedom
// from a small table to a very large sample.
#include <benchmark/benchmark.h>

#include "numeric/distributions.h"

namespace {

using namespace velmora;

// Five degrees of freedom, from 1 to ten million, each one a separate run of the benchmarks that
// apply this.
void degrees_of_freedom(benchmark::internal::Benchmark* b) {
    for (int df : {1, 10, 1000, 100000, 10000000}) b->Arg(df);
}

void BM_kf2p(benchmark::State& state) {
    const int df = static_cast<int>(state.range(0));
    // The statistic sits a little above df: df 10 gives 10 + 1.5 + 2 = 13.5, and df 1 gives 3.15.
    for (auto _ : state) benchmark::DoNotOptimize(kf2p(df, df + 1.5L * df / 10 + 2));
}
BENCHMARK(BM_kf2p)->Apply(degrees_of_freedom);

void BM_kf2p_huge_statistic(benchmark::State& state) {
    // A statistic of 10^9 on 3 degrees of freedom, far into the upper tail.
    for (auto _ : state) benchmark::DoNotOptimize(kf2p(3, 1e9L));
}
BENCHMARK(BM_kf2p_huge_statistic);

void BM_z2p(benchmark::State& state) {
    double z = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z2p(z));
        // z grows by a factor of 1.3 from 0.1 and restarts once it reaches 30 or more, so each
        // cycle times 23 values from 0.1 to about 32.
        z = z < 30 ? z * 1.3 : 0.1;
    }
}
BENCHMARK(BM_z2p);

void BM_t2p(benchmark::State& state) {
    const int df = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(t2p(df, 2.1));
}
BENCHMARK(BM_t2p)->Apply(degrees_of_freedom);

void BM_f2p(benchmark::State& state) {
    const double df = static_cast<double>(state.range(0));
    // The first degrees-of-freedom argument stays 3 while the second sweeps the five values.
    for (auto _ : state) benchmark::DoNotOptimize(f2p(3, df, 2.9));
}
BENCHMARK(BM_f2p)->Apply(degrees_of_freedom);

void BM_invnorm(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(invnorm(0.975));
}
BENCHMARK(BM_invnorm);

void BM_invt(benchmark::State& state) {
    const int df = static_cast<int>(state.range(0));
    // The 0.975 argument is fixed, so only the swept degrees of freedom change the cost.
    for (auto _ : state) benchmark::DoNotOptimize(invt(df, 0.975));
}
BENCHMARK(BM_invt)->Apply(degrees_of_freedom);

void BM_invf(benchmark::State& state) {
    const double df = static_cast<double>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(invf(3, df, 0.95));
}
BENCHMARK(BM_invf)->Apply(degrees_of_freedom);

void BM_regbeta(benchmark::State& state) {
    // Fixed arguments: these routines are each timed at a single point, not across a range.
    for (auto _ : state) benchmark::DoNotOptimize(regbeta(12.5, 40, 0.3));
}
BENCHMARK(BM_regbeta);

void BM_invbeta(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(invbeta(12.5, 40, 0.05));
}
BENCHMARK(BM_invbeta);

void BM_reggamma(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(reggamma(25, 30));
}
BENCHMARK(BM_reggamma);

void BM_lngam(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lngam(7.25));
}
BENCHMARK(BM_lngam);

void BM_gammafn(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gammafn(30.5));
}
BENCHMARK(BM_gammafn);

}  // namespace
