#pragma once
// The descriptive-statistics page's calculate action and examples, for the
// registry.
#include <vector>

#include "analyses/registry.h"

namespace velmora {

// Descriptive statistics of every ticked column (jbtj_sub 1).
Outcome descriptive_statistics(const ActionInput& input);

std::vector<Example> descriptives_examples();

}  // namespace velmora
