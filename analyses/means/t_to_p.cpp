// The t-to-P calculator. An entry that does not convert is reported and
// counts as 0, so the calculator always answers.
#include "analyses/common/inputs.h"
#include "analyses/means/mean_tests.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora {

Outcome t_p_value(const ActionInput& input) {
    const Inputs in(input, "jstjypz");
    Outcome outcome;
    outcome.messages = in.messages();
    // Below one degree of freedom t has no distribution: the answer says so
    // instead of the 0 that t2p returns there.
    const int nu = static_cast<int>(in.integer("tjypzEdit2"));
    outcome.value = nu < 1 ? report::undefined("自由度须≥1")
                           : RoundFloatStr(input.dec.p_dec, t2p(nu, static_cast<double>(in.real("tjypzEdit1"))));
    outcome.edits["tjypzEdit3"] = outcome.value;
    // The keys moved on to the result before the calculation ran; it stays there.
    outcome.focus = "tjypzEdit3";
    return outcome;
}

}  // namespace velmora
