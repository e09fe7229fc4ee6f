/*
 * Lists the categorical family's calculate actions for the registry. Each entry gives the action's
 * name, its caption, its group key ("kf", "kklq" or empty), its input controls with labels and
 * optional starting texts, the grids it reads and the function it runs. Two helpers fill in the
 * fields that whole sets of actions share.
 */
#include "analyses/categorical/actions.h"

#include "analyses/categorical/batch.h"
#include "analyses/categorical/chisq_p.h"
#include "analyses/categorical/cochran_q.h"
#include "analyses/categorical/contingency.h"
#include "analyses/categorical/fisher.h"
#include "analyses/categorical/fourfold.h"
#include "analyses/categorical/paired_fourfold.h"

namespace velmora {

namespace {

// Used for the forms of four typed values and for the chi-square P form. It puts each in group
// "kf" and gives it no grids, so these actions read only their edits.
ActionInfo action(std::string name, std::string caption, std::vector<Control> inputs,
                  Outcome (*run)(const ActionInput&)) {
    return {std::move(name), std::move(caption), "kf", std::move(inputs), {}, run};
}

// The batch window's calculations read its input grid and no sub-analysis.
ActionInfo batch_action(std::string name, std::string caption, Outcome (*run)(const ActionInput&)) {
    // Gives an empty group key and no controls; kBatchInputGrid is the only input.
    return {std::move(name), std::move(caption), "", {}, {kBatchInputGrid}, run};
}

}  // namespace

std::vector<ActionInfo> categorical_actions() {
    // The braced entries use the same field order as the helpers: name, caption, group, controls,
    // grids, run. A control's third text is its starting value: the R×C table starts at 2 rows and
    // 2 columns, the paired multi-category table at 3 categories.
    return {
        action("jssgbgs", "四格表卡方检验(四格表格式)",
               {{"sgbgsEdit1", "a (组一发生数)"}, {"sgbgsEdit2", "b (组一未发生数)"},
                {"sgbgsEdit4", "c (组二发生数)"}, {"sgbgsEdit5", "d (组二未发生数)"}},
               jssgbgs),
        action("jsfssgs", "四格表卡方检验(发生数格式)",
               {{"fssgsEdit1", "n1 (组一样本数)"}, {"fssgsEdit2", "x1 (组一发生数)"},
                {"fssgsEdit4", "n2 (组二样本数)"}, {"fssgsEdit5", "x2 (组二发生数)"}},
               jsfssgs),
        action("jsfslgs", "四格表卡方检验(发生率格式)",
               {{"fslgsEdit1", "n1 (组一样本数)"}, {"fslgsEdit2", "组一发生率(%)"},
                {"fslgsEdit5", "n2 (组二样本数)"}, {"fslgsEdit6", "组二发生率(%)"}},
               jsfslgs),
        action("jspdzl", "配对资料卡方检验",
               {{"pdzlEdit1", "a (+,+)"}, {"pdzlEdit2", "b (+,-)"},
                {"pdzlEdit4", "c (-,+)"}, {"pdzlEdit5", "d (-,-)"}},
               jspdzl),
        action("jszjgl", "Fisher精确检验",
               {{"fisherEdit1", "a (组一发生数)"}, {"fisherEdit2", "b (组一未发生数)"},
                {"fisherEdit4", "c (组二发生数)"}, {"fisherEdit5", "d (组二未发生数)"}},
               jszjgl),
        action("jskfpz", "计算卡方P值", {{"kfpzEdit1", "卡方值："}, {"kfpzEdit2", "自由度："}},
               jskfpz),
        // The radio buttons say which layout the grid holds; a summary layout
        // given as 1 wins over the first, which the page starts with.
        {"jshcl", "独立样本行乘列资料卡方检验", "kf",
         {{"hclRadioButton1", "行列表格式", "1"},
          {"hclRadioButton2", "使用样本数、发生数格式", "0"},
          {"hclRadioButton3", "使用样本数、发生率格式", "0"},
          {"hclEdit1", "行", "2"},
          {"hclEdit2", "列", "2"},
          {"hclCheckBox1", "两两比较", "0"},
          {"hclCheckBox2", "Bonferroni校正", "0"}},
         {kRxcGrid}, jshcl},
        {"jsrrpdzl", "多分类配对资料卡方检验", "kf", {{"rrEdit1", "分类数", "3"}}, {kRxrGrid}, jsrrpdzl},
        batch_action("jsplsgb", "批量计算四格表卡方", jsplsgb),
        batch_action("jsplpdzl", "批量计算配对资料卡方", jsplpdzl),
        batch_action("jsplqqgl", "批量Fisher精确检验", jsplqqgl),
        {"jskklqjy", "Cochran Q检验", "kklq", {}, {"SGrid3"}, jskklqjy},
    };
}

}  // namespace velmora
