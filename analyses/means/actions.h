#pragma once
// The means family's calculate actions and examples, for the registry.
#include <vector>

#include "analyses/registry.h"

namespace velmora {

std::vector<ActionInfo> means_actions();
std::vector<Example> means_examples();
// The analysis-of-variance page's examples, part of means_examples().
std::vector<Example> anova_examples();

}  // namespace velmora
