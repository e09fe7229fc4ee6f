#include "analyses/categorical/chisq_p.h"

#include <limits>

#include "analyses/common/inputs.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora {

// A failed entry is reported and then taken as 0, so the calculator always
// answers; a chi-square below 0 or fewer than one degree of freedom has no
// distribution, and the answer says why.
Outcome chi_square_p(const ActionInput& input) {
    const Inputs in(input, "jskfpz");
    Outcome out;
    out.messages = in.messages();
    const long double chi2 = in.real("kfpzEdit1");
    const long long df = in.integer("kfpzEdit2");

    if (chi2 < 0)
        out.value = report::undefined("卡方值须≥0");
    else if (df < 1 || df > std::numeric_limits<int>::max())
        out.value = report::undefined(df < 1 ? "自由度须≥1" : "自由度过大");
    else
        out.value = RoundFloatStr(input.dec.p_dec, kf2p(static_cast<int>(df), chi2));
    out.edits["kfpzEdit3"] = out.value;
    // The answer is read where it was written.
    out.focus = "kfpzEdit3";
    return out;
}

}  // namespace velmora
