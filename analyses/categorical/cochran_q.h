#pragma once
// Cochran's Q test of k related two-valued samples, from the raw-data grid.
#include "analyses/action.h"

namespace velmora {

Outcome cochran_q_test(const ActionInput& input);

}  // namespace velmora
