#pragma once
// The descriptive-statistics, correlation and regression family's calculate
// actions and examples, for the registry.
#include <vector>

#include "analyses/registry.h"

namespace velmora {

std::vector<ActionInfo> association_actions();
std::vector<Example> association_examples();

}  // namespace velmora
