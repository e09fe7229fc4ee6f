// The rank-sum tests in the registry: what the page reads, and which
// sub-analysis of zhjy_sub each button serves.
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
         {{.sub = 1, .run = rank::wilcoxon_paired, .navigation = "pdybzhjy", .caption = "配对样本",
           .button = "计算配对样本秩和检验", .notes = {"", "配对样本Wilcoxon检验"}},
          {.sub = 2, .run = rank::wilcoxon_one_sample, .navigation = "dybzhjy", .caption = "单样本",
           .button = "计算单样本秩和检验", .notes = {"单样本Wilcoxon检验"}},
          {.sub = 3, .run = rank::rank_sum_two_samples, .navigation = "dlybzhjy", .caption = "两独立样本",
           .button = "计算两独立样本秩和检验", .notes = {"Wilcoxon检验", "Mann-Whitney U检验"}},
          {.sub = 4, .run = rank::ranked_data, .navigation = "djzlzhjy", .caption = "等级资料",
           .button = "计算等级资料秩和检验", .notes = {"行表示分组或等级"}}}},
    };
}

std::vector<GroupInfo> rank_groups() {
    return {
        {.key = "zhjy",
         .action = "zhjy",
         .caption = "秩和检验",
         .menu_place = 3,
         .button_place = 2,
         .button = "zhjyButton1",
         .number = 5,
         .status = "秩和检验",
         .description = "是一种非参数检验，不受总体分布限制。",
         .example_button = "zhjysltoolButton1",
         .note_labels = "zhsmLabel"},
    };
}

[[maybe_unused]] const bool registered = register_family({"rank", rank_actions, rank_examples, rank_groups});

}  // namespace

// One calculate button runs the test the group's sub-analysis names.
Outcome rank_sum_test(const ActionInput& input) { return find_action("jszhjy")->run(input); }

namespace rank {

// Ranked data: the page's radio buttons choose the test.
Outcome ranked_data(const ActionInput& input) {
    const Inputs in(input, "jszhjy");
    return in.checked("zhjyRadioButton2") ? kruskal_wallis(input) : ranked_two_groups(input);
}

}  // namespace rank

}  // namespace velmora
