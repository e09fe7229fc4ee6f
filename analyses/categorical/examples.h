#pragma once
// The chi-square family's textbook examples, for its registry entry.
#include <vector>

#include "analyses/registry.h"

namespace velmora {

std::vector<Example> categorical_examples();

}  // namespace velmora
