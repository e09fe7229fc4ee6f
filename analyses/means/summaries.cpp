#include "analyses/means/summaries.h"

#include "analyses/common/inputs.h"
#include "analyses/common/report_blocks.h"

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
    if (s.sd1 == 0 && s.sd2 == 0) return "标准差不能为0";
    return s;
}

void summaries_block(report::Table& table, const TwoSummaries& s,
                     const std::function<std::string(long double)>& value_text) {
    table.title("描述性统计量")
        .cells(std::string(report::blank_cell), {"样本1", "样本2"})
        .cells("样本量", {count_text(s.n1), count_text(s.n2)})
        .cells("平均数", {value_text(s.mean1), value_text(s.mean2)})
        .cells("标准差", {value_text(s.sd1), value_text(s.sd2)});
}

}  // namespace velmora::means
