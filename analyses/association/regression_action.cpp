// The one calculate button of the regression page runs the analysis that
// hgfx_sub names.
#include "analyses/association/association.h"

namespace velmora {

Outcome jshgfx(const ActionInput& input) {
    switch (input.sub) {
        case 1: return association::simple_regression(input);
        case 2: return association::multiple_regression(input);
        default: return {};
    }
}

}  // namespace velmora
