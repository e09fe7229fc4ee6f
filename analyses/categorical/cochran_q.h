#pragma once
// Cochran's Q test of k related two-valued samples, from the raw-data grid.
#include "analyses/action.h"

namespace velmora {

Outcome jskklqjy(const ActionInput& input);

}  // namespace velmora
