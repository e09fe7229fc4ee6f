// The one calculate button of the z-test raw-data page runs the test that
// zjy_sub names.
#include "analyses/means/mean_tests.h"

namespace velmora {

Outcome jszjy(const ActionInput& input) {
    switch (input.sub) {
        case 2: return means::independent_z_raw(input);
        case 4: return means::one_sample_z_raw(input);
        default: return {};
    }
}

}  // namespace velmora
