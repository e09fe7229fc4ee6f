#pragma once
// The random-sample action and its examples, for the registry.
#include <vector>

#include "analyses/registry.h"

namespace velmora {

std::vector<ActionInfo> tools_actions();
std::vector<Example> tools_examples();

}  // namespace velmora
