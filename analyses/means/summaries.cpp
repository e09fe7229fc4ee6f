/*
 * Reads the six edits of a two-sample summary form into TwoSummaries and checks them. It returns
 * either the values or the first failing message, which the callers show with stop.
 */
#include "analyses/means/summaries.h"

#include "analyses/common/inputs.h"

namespace velmora::means {

std::variant<TwoSummaries, std::string> two_summaries(const ActionInput& input,
                                                      const std::string& action,
                                                      const std::string& prefix) {
    const Inputs in(input, action);
    if (!in.ok()) return in.message();
    const auto edit = [&](int i) { return prefix + "Edit" + std::to_string(i); };
    const TwoSummaries s{static_cast<int>(in.integer(edit(1))), in.real(edit(2)), in.real(edit(3)),
                         static_cast<int>(in.integer(edit(4))), in.real(edit(5)), in.real(edit(6))};
    if (s.n1 == 0 || s.n2 == 0) return "样本量不能为0";
    if (s.n1 < 0 || s.n2 < 0) return "样本量不能为负数";
    if (s.sd1 < 0 || s.sd2 < 0) return "标准差不能为负数";
    // Only both deviations being zero is refused; one zero deviation is let through.
    if (s.sd1 == 0 && s.sd2 == 0) return "标准差不能为0";
    return s;
}

}  // namespace velmora::means
