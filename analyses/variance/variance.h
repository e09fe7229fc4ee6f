#pragma once
// The variance-homogeneity group's calculate action, its procedures and
// examples, for the registry.
#include <vector>

#include "analyses/registry.h"

namespace velmora {

// Homogeneity of variance; fcqx_sub 1 F ratio, 2 Bartlett, 3 Levene.
Outcome variance_homogeneity(const ActionInput& input);

std::vector<Example> variance_examples();

namespace variance {

Outcome variance_ratio(const ActionInput& input);
Outcome bartlett(const ActionInput& input);
Outcome levene(const ActionInput& input);

}  // namespace variance

}  // namespace velmora
