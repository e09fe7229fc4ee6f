// The rank-sum and variance-homogeneity tests in the registry: what each
// page reads, and which sub-analyses of zhjy_sub and fcqx_sub each button
// serves.
#include "analyses/common/inputs.h"
#include "analyses/rank/actions.h"
#include "analyses/registry.h"

namespace velmora {

namespace {

// An input read by some sub-analyses only.
Control only_in(std::vector<int> subs, Control control) {
    control.subs = std::move(subs);
    return control;
}

std::vector<ActionInfo> rank_actions() {
    return {
        {"jszhjy", "计算秩和检验", "zhjy",
         {only_in({2}, real("zhjyEdit1", "检验值", "请输入有效检验值")),
          only_in({4}, radio("zhjyRadioButton1", "两样本Wilcoxon", true)),
          only_in({4}, radio("zhjyRadioButton2", "多样本Kruskal-Wallis H")), grid("SGrid3")},
         {{1, rank::wilcoxon_paired},
          {2, rank::wilcoxon_one_sample},
          {3, rank::rank_sum_two_samples},
          {4, rank::ranked_data}}},
        {"jsfcqxjy", "方差齐性检验", "fcqx", {grid("SGrid3")},
         {{1, rank::variance_ratio}, {2, rank::bartlett}, {3, rank::levene}}},
    };
}

[[maybe_unused]] const bool registered = register_family({"rank", rank_actions, rank_examples});

}  // namespace

// One calculate button per page runs the test its group's sub-analysis names.
Outcome jszhjy(const ActionInput& input) { return find_action("jszhjy")->run(input); }
Outcome jsfcqxjy(const ActionInput& input) { return find_action("jsfcqxjy")->run(input); }

namespace rank {

// Ranked data: the page's radio buttons choose the test.
Outcome ranked_data(const ActionInput& input) {
    const Inputs in(input, "jszhjy");
    return in.checked("zhjyRadioButton2") ? kruskal_wallis(input) : ranked_two_groups(input);
}

}  // namespace rank

}  // namespace velmora
