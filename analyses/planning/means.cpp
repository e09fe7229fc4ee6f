// Sample size and power of the t tests: two independent groups (equal, or
// the second a given multiple of the first), pairs, one sample against a
// value, by the noncentral t.
#include <algorithm>
#include <cmath>

#include "analyses/common/action_kit.h"
#include "analyses/common/report_blocks.h"
#include "analyses/planning/common.h"
#include "analyses/planning/planning.h"

namespace velmora {

namespace {

using planning::GroupSize;
using planning::TDesign;

// The second group's size for a first of n1: ratio·n1 rounded up, a product
// that lands on an integer but is held a hair above it not rounded past.
long long second_size(long long n1, long double ratio) {
    // For example, ratio 1.5 and n1 = 20 give exactly 30. If the product is held as 30.0000000001,
    // scaling it down by 1e-12 keeps ceil at 30 instead of 31.
    const long double exact = ratio * static_cast<long double>(n1);
    return std::max(1LL, static_cast<long long>(std::ceil(exact * (1 - 1e-12L))));
}

}  // namespace

Outcome sample_size_means(const ActionInput& input) {
    const Inputs in(input, "jsybgsjz");
    if (!in.ok()) return stop(in.message());
    // The cast relies on the combo box listing the designs in TDesign's order.
    const auto design_kind = static_cast<TDesign>(in.index("ybgsjzComboBox1"));
    const auto sides = planning::sides_of(in.index("ybgsjzComboBox2"));
    const long double alpha = in.real("ybgsjzEdit1"), delta = in.real("ybgsjzEdit2"), sd = in.real("ybgsjzEdit3");
    const bool two_groups = design_kind == TDesign::TwoSample;
    // Paired and one-sample designs always get ratio 1, so they take the equal paths below.
    const long double ratio = two_groups && in.given("ybgsjzEdit4") ? in.real("ybgsjzEdit4") : 1;
    if (const auto problem = planning::alpha_problem(alpha)) return stop(*problem);
    if (delta == 0) return stop("均数之差δ不能为0");
    if (!(sd > 0)) return stop("标准差σ应大于0");
    if (!(ratio > 0)) return stop("样本量之比n2/n1应大于0");
    if (ratio > 1000) return stop("样本量之比n2/n1不能超过1000");
    const auto goal = planning::read_goal(in, input.sub, {"ybgsjzEdit5", "ybgsjzEdit6", "ybgsjzEdit7"}, 2);
    if (const auto* message = std::get_if<std::string>(&goal)) return stop(*message);

    // The sign of δ is kept for the echo; t_power uses |d|.
    const long double d = delta / sd;
    const bool equal = ratio == 1;
    planning::Design design;
    design.title = in.item("ybgsjzComboBox1") + "均数比较";
    design.inputs = {{"设计", in.item("ybgsjzComboBox1")},
                     {"检验", in.item("ybgsjzComboBox2")},
                     {"检验水准α", typed_text(alpha)},
                     {design_kind == TDesign::Paired ? "差值的均数δ" : "均数之差δ", typed_text(delta)},
                     {design_kind == TDesign::Paired ? "差值的标准差σ" : "标准差σ", typed_text(sd)},
                     {"效应量d=δ/σ", test_text(input.dec, d)}};
    if (two_groups && !equal) design.inputs.emplace_back("样本量之比n2/n1", typed_text(ratio));
    // Continuous in both sizes, so the curve and crossing_n see a smooth function with n2 =
    // ratio·n1.
    design.power = [=](long double n1) {
        return planning::t_power(design_kind, sides, alpha, d, n1, ratio * n1);
    };
    // Only unequal designs need this. The search and the reported power use the second group
    // rounded up, as the study would enrol it.
    if (!equal)
        design.at_size = [=](long double n1) {
            const auto n2 = static_cast<long double>(second_size(static_cast<long long>(n1), ratio));
            return planning::t_power(design_kind, sides, alpha, d, n1, n2);
        };
    design.groups = [=](long long n) -> std::vector<GroupSize> {
        switch (design_kind) {
            case TDesign::TwoSample:
                // One entry counting two groups prints one size row plus a total of 2n.
                if (equal) return {{"每组样本量", n, 2}};
                return {{"第一组样本量", n, 1}, {"第二组样本量", second_size(n, ratio), 1}};
            case TDesign::Paired: return {{"对子数", n, 1}};
            case TDesign::OneSample: break;
        }
        // OneSample breaks out of the switch to this default.
        return {{"样本量", n, 1}};
    };
    design.axis = two_groups ? (equal ? "每组样本量" : "第一组样本量") : design_kind == TDesign::Paired ? "对子数" : "样本量";
    design.remark = "检验效能按非中心t分布计算，只计上侧拒绝域(同R的power.t.test)";
    // The search uses the t distribution at whole sizes, so the normal-approximation result is
    // only mentioned as a remark.
    design.size_remark = "按正态近似公式(以z代t)计算再取整的样本量略小于此";
    return planning::solve(input, design, std::get<planning::Goal>(goal));
}

}  // namespace velmora
