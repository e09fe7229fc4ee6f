// The one calculate button of the agreement page empties the result view and
// runs the analysis yzx_sub names; for Kappa, the kind yzxComboBox1 shows.
#include "analyses/agreement/actions.h"
#include "analyses/agreement/common.h"

namespace velmora {

namespace {

Outcome kappa(const ActionInput& input) {
    switch (agreement::chosen_item(input, "yzxComboBox1", agreement::kKappaKinds)) {
        case 1: return agreement::linear_weighted_kappa(input);
        case 2: return agreement::quadratic_weighted_kappa(input);
        case 3: return agreement::fleiss_kappa(input);
        default: return agreement::simple_kappa(input);
    }
}

}  // namespace

Outcome jsyzxjy(const ActionInput& input) {
    switch (input.sub) {
        case 1: return kappa(input);
        case 2: return agreement::kendall_w(input);
        case 3: return agreement::icc(input);
        default: return agreement::nothing_reported();
    }
}

}  // namespace velmora
