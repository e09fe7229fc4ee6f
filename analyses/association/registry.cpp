// Correlation and regression in the registry: the combo boxes that name the
// correlated columns, and the sub-analyses of xgfx_sub and hgfx_sub.
#include "analyses/association/association.h"
#include "analyses/association/examples.h"
#include "analyses/registry.h"

namespace velmora {

namespace {

// "C1" … "C10", after `first` when it is given.
std::vector<std::string> column_items(const std::string& first = "") {
    // The optional leading item shifts every column by one index: column_items("无") has 11 items
    // with "无" at 0 and C1 at 1, while column_items() has C1 at 0.
    std::vector<std::string> items;
    if (!first.empty()) items.push_back(first);
    for (int c = 1; c <= 10; ++c) items.push_back("C" + std::to_string(c));
    return items;
}

// A control variable, read by the partial correlation only.
Control control_variable(std::string name, std::string label, std::vector<std::string> items, int initial) {
    // The 4 in subs must match the .sub of the partial correlation entry in association_actions,
    // so the two change together.
    Control control = combo(std::move(name), std::move(label), std::move(items), initial);
    control.subs = {4};
    return control;
}

// Which chosen column the regressions take for Y.
const std::string kColumnsNote = "左列为X，右列为Y";

// The initial indices 0, 1 and 2 start X, Y and the first control on C1, C2 and C3, three distinct
// columns. The second control starts on its leading item "无". The third field of each action,
// "xgfx" or "hgfx", is the key of a group in association_groups.
std::vector<ActionInfo> association_actions() {
    return {
        {"jsxgfx", "相关分析", "xgfx",
         {combo("xgfxComboBox1", "X", column_items(), 0), combo("xgfxComboBox2", "Y", column_items(), 1),
          control_variable("xgfxComboBox3", "控制变量1", column_items(), 2),
          control_variable("xgfxComboBox4", "控制变量2", column_items("无"), 0), grid("SGrid3")},
         {{.sub = 1, .run = association::pearson, .navigation = "perxxg", .caption = "Pearson直线相关",
           .button = "计算Pearson相关分析"},
          {.sub = 2, .run = association::spearman, .navigation = "spermxg", .caption = "Spearman秩相关",
           .button = "计算Spearman相关分析"},
          {.sub = 3, .run = association::kendall, .navigation = "kderxg", .caption = "Kendall秩相关",
           .button = "计算Kendall相关分析"},
          {.sub = 4, .run = association::partial_correlation, .navigation = "pxgfx", .caption = "偏相关",
           .button = "计算偏相关分析"}}},
        {"jshgfx", "回归分析", "hgfx", {check("hgfxCheckBox1", "X和Y列交换"), grid("SGrid3")},
         {{.sub = 1, .run = association::simple_regression, .navigation = "yyxxhg", .caption = "一元线性回归",
           .button = "计算一元线性回归", .notes = {kColumnsNote}},
          {.sub = 2, .run = association::multiple_regression, .navigation = "dyxxhg", .caption = "多元线性回归",
           .button = "计算多元线性回归", .notes = {kColumnsNote}}}},
    };
}

// Regression takes menu place 9 and button place 8, one ahead of correlation on both. Only the
// regression group names note labels; its sub-analyses are the ones carrying kColumnsNote.
std::vector<GroupInfo> association_groups() {
    return {
        {.key = "hgfx",
         .action = "hgfx",
         .caption = "回归分析",
         .menu_place = 9,
         .button_place = 8,
         .button = "hgfxButton1",
         .number = 15,
         .status = "回归分析",
         .description = "确定两种或两种以上变量间相互依赖的定量关系的一种统计分析方法。",
         .example_button = "hgfxsltoolButton1",
         .note_labels = "hgfxLabel"},
        {.key = "xgfx",
         .action = "xgfx",
         .caption = "相关分析",
         .menu_place = 10,
         .button_place = 9,
         .button = "xgfxButton1",
         .number = 16,
         .status = "相关分析",
         .description = "研究两个或两个以上处于同等地位的随机变量间的相关关系的统计分析方法。",
         .example_button = "xgfxsltoolButton1"},
    };
}

// The unused constant makes register_family run while this file's statics are initialised. That
// call hands the registry the family name and the three list builders, so nothing else has to call
// them.
[[maybe_unused]] const bool registered =
    register_family({"association", association_actions, association_examples, association_groups});

}  // namespace

// The correlation and regression buttons run the analysis their group's
// sub-analysis names.
Outcome correlation_analysis(const ActionInput& input) { return find_action("jsxgfx")->run(input); }
// Both wrappers find their action by name, so "jsxgfx" and "jshgfx" must stay equal to the names
// given in association_actions.
Outcome regression_analysis(const ActionInput& input) { return find_action("jshgfx")->run(input); }

}  // namespace velmora
