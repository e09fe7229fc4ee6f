// The z-to-P calculator. A z that does not convert is reported and counts
// as 0 (P = 1).
#include "analyses/common/inputs.h"
#include "analyses/means/mean_tests.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora {

Outcome z_p_value(const ActionInput& input) {
    const Inputs in(input, "jszjypz");
    Outcome outcome;
    outcome.messages = in.messages();
    outcome.value = RoundFloatStr(input.dec.p_dec, z2p(static_cast<double>(in.real("zjypzEdit1"))));
    outcome.edits["zjypzEdit2"] = outcome.value;
    return outcome;
}

}  // namespace velmora
