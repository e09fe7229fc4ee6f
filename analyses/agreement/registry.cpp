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
         {{1, agreement::kappa}, {2, agreement::kendall_w}, {3, agreement::icc}}},
    };
}

[[maybe_unused]] const bool registered =
    register_family({"agreement", agreement_actions, agreement_examples});

}  // namespace

Outcome jsyzxjy(const ActionInput& input) { return find_action("jsyzxjy")->run(input); }

}  // namespace velmora
