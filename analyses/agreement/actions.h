#pragma once
// The agreement family: Kappa coefficients, Kendall's W and the intraclass
// correlation, all behind the one calculate button of the agreement page.
#include <vector>

#include "analyses/action.h"
#include "analyses/registry.h"

namespace velmora {

// The agreement page's button: yzx_sub 1 runs the Kappa that yzxComboBox1
// names, 2 Kendall's W, 3 the ICC of the model yzxComboBox2 names.
Outcome jsyzxjy(const ActionInput& input);

std::vector<ActionInfo> agreement_actions();
std::vector<Example> agreement_examples();

namespace agreement {

// The procedures behind jsyzxjy. Each expects the result view already
// cleared by the button.
Outcome simple_kappa(const ActionInput& input);
Outcome linear_weighted_kappa(const ActionInput& input);
Outcome quadratic_weighted_kappa(const ActionInput& input);
Outcome fleiss_kappa(const ActionInput& input);
Outcome kendall_w(const ActionInput& input);
Outcome icc(const ActionInput& input);

}  // namespace agreement

}  // namespace velmora
