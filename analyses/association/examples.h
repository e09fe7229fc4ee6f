#pragma once
// The correlation and regression examples, for the family's registry entry.
#include <vector>

#include "analyses/registry.h"

namespace velmora {

std::vector<Example> association_examples();

}  // namespace velmora
