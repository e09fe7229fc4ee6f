#pragma once
// The categorical family's calculate actions and examples, for the registry.
#include <vector>

#include "analyses/registry.h"

namespace velmora {

std::vector<ActionInfo> categorical_actions();
std::vector<Example> categorical_examples();

}  // namespace velmora
