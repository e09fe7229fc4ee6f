#pragma once
// The analysis-of-variance page: one calculate action serving four designs,
// chosen by fcfx_sub, and the procedures behind it.
#include "analyses/action.h"

namespace velmora {

// Clears the view, gives the notice about unselected data columns, and runs
// the design of fcfx_sub: 1 completely randomised, 2 randomised block,
// 3 repeated measures, 4 the simple calculation from group summaries.
Outcome jsfcfx(const ActionInput& input);

namespace means {

Outcome one_way_anova(const ActionInput& input);
Outcome block_anova(const ActionInput& input);
Outcome repeated_measures_anova(const ActionInput& input);
Outcome summary_anova(const ActionInput& input);

}  // namespace means

}  // namespace velmora
