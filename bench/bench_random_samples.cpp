// The random samples checked against their distributions and timed: 10^6
// values of each distribution with a fixed seed, whose Kolmogorov-Smirnov
// distance from our distribution function must stay below 0.002 and whose
// chi-square(2) 0.999 quantile must lie near 13.8 (a coarse uniform cannot
// pass it); and random_samples filling 10 groups of 100000 values into the grid.
// A failed check ends the benchmark with an error.
#include <benchmark/benchmark.h>

#include <cmath>

#include "tests/tools/sample_checks.h"
#include "tools/random_samples.h"

namespace velmora {
namespace {

constexpr std::size_t kDraws = 1000000;
constexpr std::uint64_t kSeed = 19970101;

void BM_SampleFollowsItsDistribution(benchmark::State& state) {
    const auto distribution = test::distribution_cases()[static_cast<std::size_t>(state.range(0))];
    std::vector<double> sample;
    for (auto _ : state) sample = test::draw_sorted(distribution, kDraws, kSeed);
    const double distance = test::ks_distance(sample, distribution.cdf);
    state.SetLabel(distribution.name);
    state.counters["ks_distance"] = distance;
    if (distance >= 0.002) state.SkipWithError("Kolmogorov-Smirnov distance at or above 0.002");
    if (distribution.name == "chi-square(2)") {
        const double q999 = test::sample_quantile(sample, 0.999);
        state.counters["q999"] = q999;
        if (std::fabs(q999 - 2 * std::log(1000.0)) > 0.2) state.SkipWithError("0.999 quantile not near 13.8");
    }
}
BENCHMARK(BM_SampleFollowsItsDistribution)->DenseRange(0, 8)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_JssjybTenGroupsOfHundredThousand(benchmark::State& state) {
    const GridModel grid(152, 101);
    ActionInput input;
    input.texts = {{"sjybEdit1", "100000"}, {"sjybEdit2", "30"}, {"sjybEdit3", "5"},
                   {"sjybEdit4", "2"},      {"sjybEdit5", "10"}};
    input.sub = 2;
    input.grids["SGrid3"] = &grid;
    input.seed = kSeed;
    for (auto _ : state) benchmark::DoNotOptimize(random_samples(input));
    state.counters["cells_per_second"] = benchmark::Counter(1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_JssjybTenGroupsOfHundredThousand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
