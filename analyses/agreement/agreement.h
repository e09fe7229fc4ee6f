#pragma once
// The agreement family: Kappa coefficients, Kendall's W and the intraclass
// correlation, all behind the one calculate button of the agreement page.
#include <vector>

#include "analyses/registry.h"

namespace velmora {

// The agreement page's button: yzx_sub 1 runs the Kappa that yzxComboBox1
// names, 2 Kendall's W, 3 the ICC of the model yzxComboBox2 names.
Outcome agreement_analysis(const ActionInput& input);

// The examples of the agreement page.
std::vector<Example> agreement_examples();

namespace agreement {

// The procedures behind agreement_analysis, one per sub-analysis; kappa() runs the
// kind yzxComboBox1 shows. Each empties the result view before its report.
Outcome kappa(const ActionInput& input);
Outcome kendall_w(const ActionInput& input);
Outcome icc(const ActionInput& input);

// The Kappa kinds.
Outcome simple_kappa(const ActionInput& input);
Outcome linear_weighted_kappa(const ActionInput& input);
Outcome quadratic_weighted_kappa(const ActionInput& input);
Outcome fleiss_kappa(const ActionInput& input);

}  // namespace agreement

}  // namespace velmora
