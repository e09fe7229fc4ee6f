// The t and z tests and the analysis of variance in the registry: what each
// page reads, which sub-analyses of tjy_sub, zjy_sub and fcfx_sub each
// button serves.
#include "analyses/means/anova.h"
#include "analyses/means/mean_tests.h"
#include "analyses/registry.h"

namespace velmora {

namespace {

// The six edits of a two-sample summary form: size, mean and standard
// deviation of sample 1, then of sample 2.
std::vector<Control> two_summaries(const std::string& prefix) {
    // Builds six controls in the order read_two_summaries reads them.
    std::vector<Control> inputs;
    for (int sample = 1; sample <= 2; ++sample) {
        // 3·sample − 3 + i gives edits 1, 2, 3 for sample 1 and 4, 5, 6 for sample 2.
        const auto edit = [&](int i) { return prefix + "Edit" + std::to_string(3 * sample - 3 + i); };
        const std::string name = "样本" + std::to_string(sample);
        // The messages are built the same way read_two_summaries spells its own, e.g. "请输入有效" +
        // "样本1" + "样本量".
        inputs.push_back(integer(edit(1), name + "样本量", "请输入有效" + name + "样本量"));
        inputs.push_back(real(edit(2), name + "平均数", "请输入有效" + name + "平均数"));
        inputs.push_back(real(edit(3), name + "标准差", "请输入有效" + name + "标准差"));
    }
    return inputs;
}

// A population value above the raw-data grid, read by one sub-analysis only.
Control population(std::string name, std::string label, int sub, std::string empty_message,
                   std::string message) {
    // An empty empty_message marks the control optional. zjyEdit2 (population standard deviation)
    // passes "" and is optional; each population mean passes a message and is not.
    Control control = real(std::move(name), std::move(label), std::move(message));
    // Restricts the control to one sub. tjyEdit1 belongs to sub 5 only, although subs 2 and 3
    // share the same jstjy button.
    control.subs = {sub};
    control.empty_message = std::move(empty_message);
    control.optional = control.empty_message.empty();
    return control;
}

// A control of the analysis-of-variance page's options, read by the designs
// of `subs` only.
Control option(Control control, std::vector<int> subs) {
    control.subs = std::move(subs);
    return control;
}

// The grid columns "C1" ... "C10", after `first` when it is given.
std::vector<std::string> column_items(const std::string& first = {}) {
    // With first "无" the repeated-measures combos list 11 items: "无", then C1..C10. The Dunnett
    // control combo lists C1..C10 only.
    std::vector<std::string> items;
    if (!first.empty()) items.push_back(first);
    for (int c = 1; c <= 10; ++c) items.push_back("C" + std::to_string(c));
    return items;
}

// One button for the four designs: options page 0 serves the completely
// randomised and block designs, page 1 the repeated measures, page 2 the
// simple calculation.
ActionInfo anova_action() {
    // Subs 1 and 2 are the completely randomised and block designs and share the comparison
    // options; 3 is repeated measures; 4 is the simple calculation.
    const std::vector<int> comparisons{1, 2}, repeated{3}, simple{4};
    // The Dunnett control combo holds texts such as "C3", which dunnett_table parses back into a
    // grid column number to find the control group.
    return {"jsfcfx", "计算方差分析", "fcfx",
            {option(check("lsdCheckBox1", "LSD-t"), comparisons),
             option(check("dunCheckBox1", "Dunnett-t"), comparisons),
             option(combo("fcfxComboBox1", "对照组", column_items()), comparisons),
             option(check("snkCheckBox1", "SNK-q"), comparisons),
             option(check("bonCheckBox1", "Bonferroni"), comparisons),
             option(combo("cfclComboBox1", "分类", column_items("无")), repeated),
             option(combo("cfclComboBox2", "编号", column_items("无")), repeated),
             option(text("cfclEdit1", "组内变量名", "时间点"), repeated),
             option(check("cfcllsdCheckBox1", "LSD-t"), repeated),
             option(check("cfclbonCheckBox1", "Bonferroni"), repeated),
             option(check("jyjslsdCheckBox1", "LSD-t"), simple),
             option(check("jyjsbonCheckBox1", "Bonferroni"), simple), grid("SGrid3")},
            {{.sub = 1, .navigation = "wqsjsj", .caption = "完全随机设计", .button = "计算完全随机设计方差分析"},
             {.sub = 2, .navigation = "sjqzsj", .caption = "随机区组设计", .button = "计算随机区组设计方差分析"},
             {.sub = 3, .navigation = "cfcl", .caption = "重复测量设计", .button = "计算重复测量设计方差分析"},
             {.sub = 4, .navigation = "jyjsfcfx", .caption = "简易计算", .button = "方差分析简易计算"}},
            analysis_of_variance};
}

// The raw-data entries jstjy and jszjy give a run function for each sub. The summary and
// calculator entries name one function after their sub list. The two calculators also list a
// result edit labelled as the two-sided P.
std::vector<ActionInfo> means_actions() {
    return {
        {"jsdlybtjy", "独立样本t检验", "tjy", two_summaries("tjydlyb"),
         {{.sub = 1, .navigation = "dlybtjy", .caption = "独立样本t检验"}}, t_two_samples_summary},
        {"jstjy", "计算t检验", "tjy",
         {population("tjyEdit1", "总体均数", 5, "请输入检验值", "请输入有效检验值"), grid("SGrid3")},
         {{.sub = 2, .run = means::independent_t_raw, .navigation = "dlybtjyyszl",
           .caption = "独立样本(原始资料)", .button = "计算独立样本t检验"},
          {.sub = 3, .run = means::paired_t_raw, .navigation = "pdybtjy", .caption = "配对样本t检验",
           .button = "计算配对样本t检验"},
          {.sub = 5, .run = means::one_sample_t_raw, .navigation = "dybtjyyszl",
           .caption = "单样本(原始资料)", .button = "计算单样本t检验"}}},
        {"jsdybtjy", "单样本t检验", "tjy",
         {real("tjydybEdit1", "总体均数", "请输入有效总体均数"),
          integer("tjydybEdit2", "样本量", "请输入有效样本量"),
          real("tjydybEdit3", "样本均数", "请输入有效样本均数"),
          real("tjydybEdit4", "样本标准差", "请输入有效样本标准差")},
         {{.sub = 4, .navigation = "dybtjy", .caption = "单样本t检验"}}, t_one_sample_summary},
        {"jstjypz", "t检验P值", "tjy",
         {real("tjypzEdit1", "t值", "请输入t值"), integer("tjypzEdit2", "自由度", "请输入自由度")},
         {{.sub = 6, .navigation = "tjypz", .caption = "t检验P值"}}, t_p_value, {result("tjypzEdit3", "P值(双侧)")}},
        {"jsdlybzjy", "独立样本Z检验", "zjy", two_summaries("zjydlyb"),
         {{.sub = 1, .navigation = "dlybzjy", .caption = "独立样本Z检验"}}, z_two_samples_summary},
        {"jszjy", "计算z检验", "zjy",
         {population("zjyEdit1", "总体均数", 4, "请输入总体均数", "请输入有效平均数"),
          population("zjyEdit2", "总体标准差", 4, "", "请输入有效标准差"), grid("SGrid3")},
         {{.sub = 2, .run = means::independent_z_raw, .navigation = "dlybyszlzjy",
           .caption = "独立样本Z检验(原始资料)", .button = "计算独立样本Z检验"},
          {.sub = 4, .run = means::one_sample_z_raw, .navigation = "dybyszlzjy",
           .caption = "单样本Z检验(原始资料)", .button = "计算单样本Z检验"}}},
        {"jsdybzjy", "单样本Z检验", "zjy",
         {real("zjydybEdit1", "总体均数", "请输入有效总体均数"),
          real("zjydybEdit2", "总体标准差", "请输入有效总体标准差"),
          integer("zjydybEdit3", "样本量", "请输入有效样本量"),
          real("zjydybEdit4", "样本均数", "请输入有效样本均数")},
         {{.sub = 3, .navigation = "dybzjy", .caption = "单样本Z检验"}}, z_one_sample_summary},
        {"jszjypz", "Z检验P值", "zjy", {real("zjypzEdit1", "z值", "请输入z值")}, {{.sub = 5, .navigation = "zjypz", .caption = "Z检验P值"}}, z_p_value,
         {result("zjypzEdit2", "P值(双侧)")}},
        anova_action(),
    };
}

// The keys tjy, zjy and fcfx are the same strings as the third field of the actions above. zjy
// sets no notebook and fcfx no forms_page, so those fields keep their default values.
std::vector<GroupInfo> means_groups() {
    return {
        {.key = "tjy",
         .action = "tjy",
         .caption = "t检验",
         .menu_place = 1,
         .button_place = 1,
         .button = "tjyButton1",
         .number = 3,
         .forms_page = 2,
         .status = "t检验",
         .description = "主要用于样本含量较小，总体标准差σ未知的正态分布。",
         .notebook = "tjyNotebook1",
         .example_button = "tjysltoolbarButton1"},
        {.key = "zjy",
         .action = "zjy",
         .caption = "Z检验",
         .menu_place = 2,
         .button_place = 10,
         .button = "zjyButton1",
         .number = 4,
         .forms_page = 3,
         .status = "Z检验",
         .description = "Z检验又叫u检验，一般用于大样本均数差异性检验。",
         .example_button = "zjysltoolButton1"},
        {.key = "fcfx",
         .action = "fcfx",
         .caption = "方差分析",
         .menu_place = 7,
         .button_place = 6,
         .button = "fcfxButton1",
         .number = 14,
         .status = "方差分析",
         .description = "用于两个及两个以上样本均数差别的显著性检验。",
         .notebook = "fcfxNotebook1",
         .example_button = "fcfxsltoolButton1",
         .example2_button = "fcfxsltoolButton2"},
    };
}

// Registration runs while this file's statics are initialised, through the initializer of an
// otherwise unused flag. It bundles the action, example and group lists under "means".
[[maybe_unused]] const bool registered =
    register_family({"means", means_actions, means_examples, means_groups});

}  // namespace

// The raw-data buttons run the test their group's sub-analysis names.
Outcome t_test_raw_data(const ActionInput& input) { return find_action("jstjy")->run(input); }
// Both raw-data buttons go through the registered entry, so the raw test that runs follows that
// entry's sub list above.
Outcome z_test_raw_data(const ActionInput& input) { return find_action("jszjy")->run(input); }

}  // namespace velmora
