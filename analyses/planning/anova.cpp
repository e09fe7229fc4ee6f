// Sample size and power of the one-way analysis of variance from the means
// the groups are expected to have and their common standard deviation, by
// the noncentral F with λ = k·n·f² (Cohen's f).
#include <cmath>
#include <sstream>

#include "analyses/common/action_kit.h"
#include "analyses/common/report_blocks.h"
#include "analyses/planning/common.h"
#include "analyses/planning/planning.h"
#include "numeric/rounding.h"

namespace velmora {

namespace {

constexpr int kMostGroups = 100;

// The means typed in one edit, parted by spaces, commas, 、 or semicolons
// (in either script); nothing when one of them is not a number.
std::optional<std::vector<long double>> means_of(std::string text) {
    for (const char* separator : {"，", "、", "；"})
        for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator))
            text.replace(at, std::string(separator).size(), " ");
    for (char& c : text)
        if (c == ',' || c == ';' || c == '\t') c = ' ';
    std::istringstream words(text);
    std::vector<long double> means;
    for (std::string word; words >> word;) {
        const auto value = TryStrToFloat(word);
        if (!value || !std::isfinite(*value)) return std::nullopt;
        means.push_back(*value);
    }
    return means;
}

}  // namespace

Outcome sample_size_anova(const ActionInput& input) {
    const Inputs in(input, "jsybgsfc");
    if (!in.ok()) return stop(in.message());
    const auto means = means_of(in.text("ybgsfcEdit1"));
    if (!means) return stop("各组均数中有无效的数值");
    if (means->empty()) return stop("请输入各组均数");
    if (means->size() < 2) return stop("至少需要2组的均数(k≥2)");
    if (means->size() > kMostGroups) return stop("组数不能超过" + count_text(kMostGroups));
    const long double sd = in.real("ybgsfcEdit2"), alpha = in.real("ybgsfcEdit3");
    if (!(sd > 0)) return stop("标准差σ应大于0");
    if (const auto problem = planning::alpha_problem(alpha)) return stop(*problem);
    const auto goal = planning::read_goal(in, input.sub, {"ybgsfcEdit4", "ybgsfcEdit5", "ybgsfcEdit6"}, 2);
    if (const auto* message = std::get_if<std::string>(&goal)) return stop(*message);

    const int k = static_cast<int>(means->size());
    long double grand = 0, squares = 0;
    for (long double m : *means) grand += m / k;
    for (long double m : *means) squares += (m - grand) * (m - grand);
    if (squares == 0) return stop("各组均数不能全部相等");
    const long double f = std::sqrt(squares / k) / sd;

    std::string typed;
    for (long double m : *means) typed += (typed.empty() ? "" : "，") + typed_text(m);
    planning::Design design;
    design.title = "单因素方差分析";
    design.inputs = {{"组数k", count_text(k)},
                     {"各组均数", typed},
                     {"标准差σ", typed_text(sd)},
                     {"检验水准α", typed_text(alpha)},
                     {"效应量f", test_text(input.dec, f)}};
    design.power = [=](long double n) { return planning::anova_power(k, alpha, f, n); };
    design.groups = [=](long long n) -> std::vector<planning::GroupSize> { return {{"每组样本量", n, k}}; };
    design.axis = "每组样本量";
    design.remark = "效应量f=√[Σ(μi-μ̄)²/k]/σ；检验效能按非中心F分布计算，λ=k·n·f²(同R的pwr.anova.test)";
    return planning::solve(input, design, std::get<planning::Goal>(goal));
}

}  // namespace velmora
