#pragma once
// The random-sample examples, for the tools' registry entry.
#include <vector>

#include "analyses/registry.h"

namespace velmora {

std::vector<Example> tools_examples();

}  // namespace velmora
