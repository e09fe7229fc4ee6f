// The one calculate button of the variance-homogeneity page runs the test
// that fcqx_sub names.
#include "analyses/rank/actions.h"

namespace velmora {

Outcome jsfcqxjy(const ActionInput& input) {
    switch (input.sub) {
        case 1: return rank::variance_ratio(input);
        case 2: return rank::bartlett(input);
        case 3: return rank::levene(input);
        default: return {};
    }
}

}  // namespace velmora
