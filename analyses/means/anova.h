#pragma once
// The analysis-of-variance page: one calculate action serving four designs,
// chosen by fcfx_sub, and the procedures behind it.
#include <vector>

#include "analyses/common/inputs.h"
#include "analyses/registry.h"

namespace velmora {

// Clears the view, gives the notice about unselected data columns, and runs
// the design of fcfx_sub: 1 completely randomised, 2 randomised block,
// 3 repeated measures, 4 the simple calculation from group summaries.
Outcome analysis_of_variance(const ActionInput& input);

// The page's examples: every design's "示例1", the repeated-measures and
// simple calculation's "示例2".
std::vector<Example> anova_examples();

namespace means {

// Each design with the page's options as analysis_of_variance read them.
Outcome one_way_anova(const ActionInput& input, const Inputs& options);
Outcome block_anova(const ActionInput& input, const Inputs& options);
Outcome repeated_measures_anova(const ActionInput& input, const Inputs& options);
Outcome summary_anova(const ActionInput& input, const Inputs& options);

}  // namespace means

}  // namespace velmora
