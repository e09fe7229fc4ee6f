#pragma once
// The means family's calculate actions and examples, for the registry.
#include <vector>

#include "analyses/registry.h"

namespace velmora {

std::vector<ActionInfo> means_actions();
std::vector<Example> means_examples();

}  // namespace velmora
