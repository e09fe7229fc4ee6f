#pragma once
// Sample size and power before a study (group ybgs): each analysis has one
// button serving two sub-analyses, the size for a target power (odd) and the
// power of a given size (even).
#include <vector>

#include "analyses/registry.h"

namespace velmora {

// Two independent means, paired means, one mean against a value: ybgs_sub 1, 2.
Outcome sample_size_means(const ActionInput& input);
// Two independent proportions: ybgs_sub 3, 4.
Outcome sample_size_proportions(const ActionInput& input);
// One-way analysis of variance from the group means and common SD: ybgs_sub 5, 6.
Outcome sample_size_anova(const ActionInput& input);
// A correlation coefficient against 0: ybgs_sub 7, 8.
Outcome sample_size_correlation(const ActionInput& input);

std::vector<Example> planning_examples();

}  // namespace velmora
