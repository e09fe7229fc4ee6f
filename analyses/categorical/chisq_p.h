#pragma once
// The chi-square P-value calculator.
#include "analyses/action.h"

namespace velmora {

// The upper-tail P of kfpzEdit1 with kfpzEdit2 degrees of freedom, written
// into kfpzEdit3.
Outcome chi_square_p(const ActionInput& input);

}  // namespace velmora
