// Fisher's exact test must answer at once for any table the page accepts:
// n = 10^7 in well under 10 ms, and 64-bit margins without hanging.
#include <benchmark/benchmark.h>

#include "analyses/categorical/fisher.h"
#include "analyses/categorical/fourfold.h"

namespace {

void fisher_table(benchmark::State& state, long long a, long long b, long long c, long long d) {
    for (auto _ : state) benchmark::DoNotOptimize(velmora::fisher(a, b, c, d));
}

// The observed table at the mode: both tails are summed from its shoulders.
BENCHMARK_CAPTURE(fisher_table, n1e7_balanced_at_mode, 2500000, 2500000, 2500000, 2500000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fisher_table, n1e7_balanced_shifted, 2501000, 2499000, 2499000, 2501000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fisher_table, n1e7_skewed_margins, 70600, 929400, 629400, 8370600)
    ->Unit(benchmark::kMicrosecond);
// Far in a tail: the probabilities underflow and the sums stop at once.
BENCHMARK_CAPTURE(fisher_table, n1e7_extreme, 5000000, 0, 0, 5000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fisher_table, n1e9_balanced, 250010000, 249990000, 249990000, 250010000)
    ->Unit(benchmark::kMicrosecond);
// Too wide to walk: the tails are integrated.
BENCHMARK_CAPTURE(fisher_table, n4e9_skewed, 125020000, 874980000, 374980000, 2625020000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fisher_table, n8e18_balanced, 2000000000707106781, 1999999999292893219,
                  1999999999292893219, 2000000000707106781)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fisher_table, n5000_four_fold_limit, 1250, 1250, 1250, 1250)
    ->Unit(benchmark::kMicrosecond);

// The whole four-fold report at the largest n that still shows Fisher rows.
void fourfold_report_whole(benchmark::State& state) {
    for (auto _ : state) {
        std::string note;
        benchmark::DoNotOptimize(
            velmora::fourfold_report({1250, 1250, 1250, 1250}, velmora::Decimals{}, {}, note));
    }
}
BENCHMARK(fourfold_report_whole)->Unit(benchmark::kMicrosecond);

}  // namespace
