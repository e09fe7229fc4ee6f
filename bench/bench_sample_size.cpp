// Each sample-size answer, report and 200-point power curve included, must
// come within 50 ms: the examples of every sub-analysis, and the slow
// corners (a small effect needing a large size, many groups, a one-sided
// test), with the curve alone beside them.
#include <benchmark/benchmark.h>

#include <cmath>

#include "analyses/charts/power_curve.h"
#include "analyses/planning/planning.h"
#include "analyses/planning/power.h"

namespace {

using velmora::ActionInput;
using velmora::Outcome;

// Builds the input from the stored "ybgs" example for this sub-analysis, copying its control
// texts, and times the action registered under the name the example carries. Only the timed loop
// repeats the call; the lookups happen once.
void example(benchmark::State& state, int sub) {
    const velmora::Example* found = velmora::find_example("ybgs", sub);
    ActionInput input;
    input.texts = found->texts;
    input.sub = sub;
    const auto run = velmora::find_action(found->action)->run;
    for (auto _ : state) benchmark::DoNotOptimize(run(input));
}

// Times a given action on texts written here rather than taken from an example, for the slow
// corners the stored examples do not reach.
void typed(benchmark::State& state, Outcome (*action)(const ActionInput&), int sub,
           std::map<std::string, std::string> texts) {
    ActionInput input;
    input.texts = std::move(texts);
    input.sub = sub;
    for (auto _ : state) benchmark::DoNotOptimize(action(input));
}

void curve(benchmark::State& state) {
    using namespace velmora::planning;
    // The power as a function of n, with both groups of the two-sample, two-sided t design given
    // the same n.
    const auto power = [](long double n) { return t_power(TDesign::TwoSample, Sides::Two, 0.05L, 0.1L, n, n); };
    // The curve spans n from 2 to 4204, twice the marked size of 2102, with 0.9 as the level drawn
    // across it.
    for (auto _ : state) benchmark::DoNotOptimize(velmora::charts::power_curve(power, 2, 4204, {2102, 0.9}, 0.9, "n"));
}

// The sub numbers 1 to 8 pair a size and a power answer for each of means, proportions, ANOVA and
// correlation, in the order the labels give.
BENCHMARK_CAPTURE(example, means_size, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(example, means_power, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(example, proportions_size, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(example, proportions_power, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(example, anova_size, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(example, anova_power, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(example, correlation_size, 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(example, correlation_power, 8)->Unit(benchmark::kMillisecond);

// δ/σ = 0.01 paired at 99 %: over 100 000 pairs, far out in the t's tails.
BENCHMARK_CAPTURE(typed, paired_small_effect, velmora::sample_size_means, 1,
                  {{"ybgsjzComboBox1", "1"}, {"ybgsjzEdit1", "0.01"}, {"ybgsjzEdit2", "0.01"},
                   {"ybgsjzEdit3", "1"}, {"ybgsjzEdit5", "0.99"}})
    ->Unit(benchmark::kMillisecond);
// Sets ybgsjzComboBox2 and a ybgsjzEdit4 value, which the paired case above leaves out.
BENCHMARK_CAPTURE(typed, unequal_one_sided, velmora::sample_size_means, 1,
                  {{"ybgsjzComboBox2", "1"}, {"ybgsjzEdit1", "0.025"}, {"ybgsjzEdit2", "0.3"},
                   {"ybgsjzEdit3", "1"}, {"ybgsjzEdit4", "3"}, {"ybgsjzEdit5", "0.95"}})
    ->Unit(benchmark::kMillisecond);
// The lambda runs once, when the benchmark is registered, so building the text of means is not
// timed.
BENCHMARK_CAPTURE(typed, anova_100_groups_small_f, velmora::sample_size_anova, 5,
                  {{"ybgsfcEdit1", [] {
                        std::string means;
                        // Gives 100 means alternating "0 1 0 1 …", each followed by a space.
                        for (int i = 0; i < 100; ++i) means += std::to_string(i % 2) + " ";
                        return means;
                    }()},
                   {"ybgsfcEdit2", "20"}, {"ybgsfcEdit3", "0.05"}, {"ybgsfcEdit4", "0.9"}})
    ->Unit(benchmark::kMillisecond);
// ybgsxgEdit1 carries 0.005, the small r the label names.
BENCHMARK_CAPTURE(typed, correlation_small_r, velmora::sample_size_correlation, 7,
                  {{"ybgsxgEdit1", "0.005"}, {"ybgsxgEdit2", "0.05"}, {"ybgsxgEdit3", "0.9"}})
    ->Unit(benchmark::kMillisecond);
// The curve on its own, so that its share of the full answers above can be read off.
BENCHMARK(curve)->Unit(benchmark::kMillisecond);

}  // namespace
