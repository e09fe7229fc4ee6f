// The one calculate button of the t-test raw-data page runs the test that
// tjy_sub names.
#include "analyses/means/mean_tests.h"

namespace velmora {

Outcome jstjy(const ActionInput& input) {
    switch (input.sub) {
        case 2: return means::independent_t_raw(input);
        case 3: return means::paired_t_raw(input);
        case 5: return means::one_sample_t_raw(input);
        default: return {};
    }
}

}  // namespace velmora
