// The z-to-P calculator. A z that does not convert is reported and counts
// as 0 (P = 1).
#include "analyses/means/common.h"
#include "analyses/means/mean_tests.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora {

Outcome jszjypz(const ActionInput& input) {
    Outcome outcome;
    const auto z = read_real(input, "zjypzEdit1");
    if (!z) outcome.messages.push_back("请输入z值");
    outcome.value = RoundFloatStr(input.dec.p_dec, z2p(static_cast<double>(z.value_or(0))));
    outcome.edits["zjypzEdit2"] = outcome.value;
    return outcome;
}

}  // namespace velmora
