// The t-to-P calculator. An entry that does not convert is reported and
// counts as 0, so the calculator always answers.
#include "analyses/means/common.h"
#include "analyses/means/mean_tests.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora {

Outcome jstjypz(const ActionInput& input) {
    Outcome outcome;
    const auto t = read_real(input, "tjypzEdit1");
    if (!t) outcome.messages.push_back("请输入t值");
    const auto df = read_integer<int>(input, "tjypzEdit2");
    if (!df) outcome.messages.push_back("请输入自由度");
    // Below one degree of freedom t has no distribution: the answer says so
    // instead of the 0 that t2p returns there.
    const int nu = df.value_or(0);
    outcome.value = nu < 1 ? report::undefined("自由度须≥1")
                           : RoundFloatStr(input.dec.p_dec, t2p(nu, static_cast<double>(t.value_or(0))));
    outcome.edits["tjypzEdit3"] = outcome.value;
    // The keys moved on to the result before the calculation ran; it stays there.
    outcome.focus = "tjypzEdit3";
    return outcome;
}

}  // namespace velmora
