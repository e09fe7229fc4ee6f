// Descriptive statistics, correlation and regression in the registry: the
// check boxes of the descriptive page, the combo boxes that name the
// correlated columns, and the sub-analyses of xgfx_sub and hgfx_sub.
#include "analyses/association/association.h"
#include "analyses/association/examples.h"
#include "analyses/registry.h"

namespace velmora {

namespace {

// "C1" … "C10", after `first` when it is given.
std::vector<std::string> column_items(const std::string& first = "") {
    std::vector<std::string> items;
    if (!first.empty()) items.push_back(first);
    for (int c = 1; c <= 10; ++c) items.push_back("C" + std::to_string(c));
    return items;
}

// A control variable, read by the partial correlation only.
Control control_variable(std::string name, std::string label, std::vector<std::string> items, int initial) {
    Control control = combo(std::move(name), std::move(label), std::move(items), initial);
    control.subs = {4};
    return control;
}

std::vector<ActionInfo> association_actions() {
    return {
        {"jsjbtjl", "描述性统计量", "jbtj",
         {check("msjbCheckBox1", "基本统计量", true), check("mszxqjCheckBox1", "置信区间", true),
          check("msjwjzCheckBox1", "截尾均值", true), check("msjcCheckBox1", "极差", true),
          check("msbzwCheckBox1", "标准误", true), check("msbyxsCheckBox1", "变异系数", true),
          check("mszwsCheckBox1", "中位数", true), check("mssfwCheckBox1", "四分位数", true),
          check("mszsCheckBox1", "众数", true), check("mszybCheckBox1", "总统计量", true), grid("SGrid3")},
         {{1}}, jsjbtjl},
        {"jsxgfx", "相关分析", "xgfx",
         {combo("xgfxComboBox1", "X", column_items(), 0), combo("xgfxComboBox2", "Y", column_items(), 1),
          control_variable("xgfxComboBox3", "控制变量1", column_items(), 2),
          control_variable("xgfxComboBox4", "控制变量2", column_items("无"), 0), grid("SGrid3")},
         {{1, association::pearson},
          {2, association::spearman},
          {3, association::kendall},
          {4, association::partial_correlation}}},
        {"jshgfx", "回归分析", "hgfx", {check("hgfxCheckBox1", "X和Y列交换"), grid("SGrid3")},
         {{1, association::simple_regression}, {2, association::multiple_regression}}},
    };
}

[[maybe_unused]] const bool registered =
    register_family({"association", association_actions, association_examples});

}  // namespace

// The correlation and regression buttons run the analysis their group's
// sub-analysis names.
Outcome jsxgfx(const ActionInput& input) { return find_action("jsxgfx")->run(input); }
Outcome jshgfx(const ActionInput& input) { return find_action("jshgfx")->run(input); }

}  // namespace velmora
