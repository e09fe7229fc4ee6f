// Sample size and power of the comparison of two independent proportions by
// the normal approximation, with the continuity-corrected size beside it.
#include "analyses/common/action_kit.h"
#include "analyses/common/report_blocks.h"
#include "analyses/planning/common.h"
#include "analyses/planning/planning.h"

namespace velmora {

namespace {

// The negated test also rejects NaN, whose comparisons are all false, so a blank or unreadable
// rate is caught here as well.
std::optional<std::string> proportion_problem(long double p, const char* name) {
    if (!(p > 0 && p < 1)) return std::string("率") + name + "应在0与1之间(0<" + name + "<1)";
    return std::nullopt;
}

}  // namespace

Outcome sample_size_proportions(const ActionInput& input) {
    const Inputs in(input, "jsybgsl");
    if (!in.ok()) return stop(in.message());
    const long double p1 = in.real("ybgslEdit1"), p2 = in.real("ybgslEdit2"), alpha = in.real("ybgslEdit3");
    const auto sides = planning::sides_of(in.index("ybgslComboBox1"));
    if (const auto problem = proportion_problem(p1, "p1")) return stop(*problem);
    if (const auto problem = proportion_problem(p2, "p2")) return stop(*problem);
    // Equal rates would make (p1-p2)² in the remark's formula zero, so no finite size exists.
    if (p1 == p2) return stop("两组的率不能相等");
    if (const auto problem = planning::alpha_problem(alpha)) return stop(*problem);
    // The goal comes back either as a message, which stops the analysis on the next line, or as a
    // Goal.
    const auto goal = planning::read_goal(in, input.sub, {"ybgslEdit4", "ybgslEdit5", "ybgslEdit6"}, 2);
    if (const auto* message = std::get_if<std::string>(&goal)) return stop(*message);

    // The flag picks the plain or the continuity-corrected power, each returned as a function of
    // the per-group size n; the plain one drives the design and the corrected one only the extra
    // rows.
    const auto power = [=](bool corrected) {
        return [=](long double n) { return planning::proportions_power(sides, alpha, p1, p2, n, corrected); };
    };
    planning::Design design;
    design.title = "两独立样本率比较";
    design.inputs = {{"检验", in.item("ybgslComboBox1")},
                     {"检验水准α", typed_text(alpha)},
                     {"率p1", typed_text(p1)},
                     {"率p2", typed_text(p2)}};
    design.power = power(false);
    design.groups = [](long long n) -> std::vector<planning::GroupSize> { return {{"每组样本量", n, 2}}; };
    design.axis = "每组样本量";
    // When the power of a given n is sought, the corrected power of that n is printed. Otherwise
    // the smallest n from 2 up to kLargestSize that reaches the target power under correction is
    // searched for. The total is twice the per-group size. If no n up to the limit is enough, both
    // rows print the undefined text naming the limit.
    design.more = [=](report::Table& table, const planning::Goal& g, long long n) {
        const auto corrected = power(true);
        if (!g.find_size) {
            table.row("连续性校正后的检验效能", report::fixed(input.dec.p_dec, corrected(n), "不能计算"));
            return;
        }
        const auto found = planning::smallest_n(corrected, g.power, 2, planning::kLargestSize);
        const std::string none = report::undefined("超过" + count_text(planning::kLargestSize));
        table.row("连续性校正后每组样本量", found ? count_text(*found) : none)
            .row("连续性校正后总样本量", found ? count_text(2 * *found) : none);
    };
    design.remark = "未校正的样本量即n=[zα√(2p̄q̄)+zβ√(p1q1+p2q2)]²/(p1-p2)²(同R的power.prop.test)；"
                    "连续性校正按Fleiss的公式";
    // std::get cannot throw here: the message case has already returned.
    return planning::solve(input, design, std::get<planning::Goal>(goal));
}

}  // namespace velmora
