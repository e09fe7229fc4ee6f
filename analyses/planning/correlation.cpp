// Sample size and power of the test of a correlation coefficient against 0,
// by Fisher's z with the bias term r/(2(n − 1)).
#include "analyses/common/action_kit.h"
#include "analyses/common/report_blocks.h"
#include "analyses/planning/common.h"
#include "analyses/planning/planning.h"

namespace velmora {

Outcome sample_size_correlation(const ActionInput& input) {
    const Inputs in(input, "jsybgsxg");
    if (!in.ok()) return stop(in.message());
    const long double r = in.real("ybgsxgEdit1"), alpha = in.real("ybgsxgEdit2");
    const auto sides = planning::sides_of(in.index("ybgsxgComboBox1"));
    if (!(r > -1 && r < 1) || r == 0) return stop("相关系数r应在-1与1之间且不为0");
    if (const auto problem = planning::alpha_problem(alpha)) return stop(*problem);
    // Fisher's z needs n − 3 > 0, and the critical r a t with n − 2 > 0
    // degrees of freedom.
    constexpr long long lowest = 4;
    const auto goal = planning::read_goal(in, input.sub, {"ybgsxgEdit3", "ybgsxgEdit4", "ybgsxgEdit5"}, lowest);
    if (const auto* message = std::get_if<std::string>(&goal)) return stop(*message);

    planning::Design design;
    design.title = "相关系数检验";
    design.inputs = {{"检验", in.item("ybgsxgComboBox1")},
                     {"检验水准α", typed_text(alpha)},
                     {"总体相关系数ρ", typed_text(r)}};
    design.power = [=](long double n) { return planning::correlation_power(sides, alpha, r, n); };
    design.lowest = lowest;
    design.groups = [](long long n) -> std::vector<planning::GroupSize> { return {{"样本量", n, 1}}; };
    design.axis = "样本量";
    design.remark = "检验效能按Fisher z变换计算，z含偏倚校正项r/[2(n-1)](同R的pwr.r.test)";
    return planning::solve(input, design, std::get<planning::Goal>(goal));
}

}  // namespace velmora
