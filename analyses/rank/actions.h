#pragma once
// The rank-sum group's calculate action, its procedures and examples, for
// the registry.
#include <vector>

#include "analyses/registry.h"

namespace velmora {

// Rank-sum tests on the raw-data grid; zhjy_sub 1 paired samples, 2 one
// sample against a test value, 3 two independent samples, 4 ranked data.
Outcome rank_sum_test(const ActionInput& input);
std::vector<Example> rank_examples();

namespace rank {

Outcome wilcoxon_paired(const ActionInput& input);
Outcome wilcoxon_one_sample(const ActionInput& input);
Outcome rank_sum_two_samples(const ActionInput& input);
// Ranked data: the two-group rank-sum test or Kruskal-Wallis H, by the
// page's radio buttons.
Outcome ranked_data(const ActionInput& input);
Outcome ranked_two_groups(const ActionInput& input);
Outcome kruskal_wallis(const ActionInput& input);

}  // namespace rank

}  // namespace velmora
