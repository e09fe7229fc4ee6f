// The t-to-P calculator. An entry that does not convert is reported and
// counts as 0, so the P is always written.
#include "analyses/means/common.h"
#include "analyses/means/mean_tests.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora {

Outcome jstjypz(const ActionInput& input) {
    Outcome outcome;
    const auto t = means::read_real(input, "tjypzEdit1");
    if (!t) outcome.messages.push_back("请输入t值");
    const auto df = means::read_integer(input, "tjypzEdit2");
    if (!df) outcome.messages.push_back("请输入自由度");
    outcome.value = RoundFloatStr(input.dec.p_dec, t2p(df.value_or(0), static_cast<double>(t.value_or(0))));
    outcome.edits["tjypzEdit3"] = outcome.value;
    // The keys moved on to the result before the calculation ran; it stays there.
    outcome.focus = "tjypzEdit3";
    return outcome;
}

}  // namespace velmora
