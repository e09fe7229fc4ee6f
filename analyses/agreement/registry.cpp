// The agreement family in the registry: one button serving the three
// sub-analyses of yzx_sub, each with the list it reads.
#include <span>
#include <string_view>

#include "analyses/agreement/agreement.h"
#include "analyses/agreement/common.h"
#include "analyses/registry.h"

namespace velmora {

namespace {

// A list shown on the page of one sub-analysis only.
Control list_of(int sub, std::string name, std::string label, std::span<const std::string_view> items) {
    Control control =
        combo(std::move(name), std::move(label), std::vector<std::string>(items.begin(), items.end()));
    control.subs = {sub};
    return control;
}

std::vector<ActionInfo> agreement_actions() {
    return {
        {"jsyzxjy", "一致性检验(Kappa系数、Kendall协调系数、ICC组内相关系数)", "yzx",
         {list_of(1, "yzxComboBox1", "Kappa系数种类", agreement::kKappaKinds),
          list_of(3, "yzxComboBox2", "ICC模型", agreement::kIccModels), grid("SGrid3")},
         {{.sub = 1, .run = agreement::kappa, .navigation = "kappajy", .caption = "Kappa系数",
           .button = "计算Kappa系数", .status = "Kappa系数",
           .description = "Kappa系数用于一致性检验，也可以用于衡量分类精度，但kappa系数的计算是基于混淆矩阵的。"},
          {.sub = 2, .run = agreement::kendall_w, .navigation = "kendalljy", .caption = "Kendall协调系数",
           .button = "计算Kendall协调系数", .status = "Kendall系数",
           .description = "Kendall系数，也称为肯德尔和谐系数或肯德尔W系数，是一种用于衡量多个等级变量相关程度的相关量。"},
          {.sub = 3, .run = agreement::icc, .navigation = "iccxsjy", .caption = "ICC组内相关系数",
           .button = "计算ICC组内相关系数", .status = "ICC组内相关系数",
           .description = "组内相关系数(ICC)是衡量和评价观察者间信度和复测信度的信度系数指标之一。"}}},
    };
}

std::vector<GroupInfo> agreement_groups() {
    // No button along the top: the group is reached from the "统计" menu.
    return {{.key = "yzx",
             .action = "yzxjy",
             .caption = "一致性检验",
             .menu_place = 5,
             .number = 8,
             .keeps_result_tab = true,
             .notebook = "yzxNotebook1",
             .example_button = "yzxsltoolButton1"}};
}

[[maybe_unused]] const bool registered =
    register_family({"agreement", agreement_actions, agreement_examples, agreement_groups});

}  // namespace

Outcome agreement_analysis(const ActionInput& input) { return find_action("jsyzxjy")->run(input); }

}  // namespace velmora
