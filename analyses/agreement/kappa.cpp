// Kappa runs the kind yzxComboBox1 shows, in the order of its items.
#include "analyses/agreement/agreement.h"
#include "analyses/common/inputs.h"

namespace velmora::agreement {

Outcome kappa(const ActionInput& input) {
    switch (Inputs(input, "jsyzxjy").index("yzxComboBox1")) {
        case 1: return linear_weighted_kappa(input);
        case 2: return quadratic_weighted_kappa(input);
        case 3: return fleiss_kappa(input);
        default: return simple_kappa(input);
    }
}

}  // namespace velmora::agreement
