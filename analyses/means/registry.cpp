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
    std::vector<Control> inputs;
    for (int sample = 1; sample <= 2; ++sample) {
        const auto edit = [&](int i) { return prefix + "Edit" + std::to_string(3 * sample - 3 + i); };
        const std::string name = "样本" + std::to_string(sample);
        inputs.push_back(integer(edit(1), name + "样本量", "请输入有效" + name + "样本量"));
        inputs.push_back(real(edit(2), name + "平均数", "请输入有效" + name + "平均数"));
        inputs.push_back(real(edit(3), name + "标准差", "请输入有效" + name + "标准差"));
    }
    return inputs;
}

// A population value above the raw-data grid, read by one sub-analysis only.
Control population(std::string name, std::string label, int sub, std::string empty_message,
                   std::string message) {
    Control control = real(std::move(name), std::move(label), std::move(message));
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
    std::vector<std::string> items;
    if (!first.empty()) items.push_back(first);
    for (int c = 1; c <= 10; ++c) items.push_back("C" + std::to_string(c));
    return items;
}

// One button for the four designs: options page 0 serves the completely
// randomised and block designs, page 1 the repeated measures, page 2 the
// simple calculation.
ActionInfo anova_action() {
    const std::vector<int> comparisons{1, 2}, repeated{3}, simple{4};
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
            {{1}, {2}, {3}, {4}},
            jsfcfx};
}

std::vector<ActionInfo> means_actions() {
    return {
        {"jsdlybtjy", "独立样本t检验", "tjy", two_summaries("tjydlyb"), {{1}}, jsdlybtjy},
        {"jstjy", "计算t检验", "tjy",
         {population("tjyEdit1", "总体均数", 5, "请输入检验值", "请输入有效检验值"), grid("SGrid3")},
         {{2, means::independent_t_raw}, {3, means::paired_t_raw}, {5, means::one_sample_t_raw}}},
        {"jsdybtjy", "单样本t检验", "tjy",
         {real("tjydybEdit1", "总体均数", "请输入有效总体均数"),
          integer("tjydybEdit2", "样本量", "请输入有效样本量"),
          real("tjydybEdit3", "样本均数", "请输入有效样本均数"),
          real("tjydybEdit4", "样本标准差", "请输入有效样本标准差")},
         {{4}}, jsdybtjy},
        {"jstjypz", "t检验P值", "tjy",
         {real("tjypzEdit1", "t值", "请输入t值"), integer("tjypzEdit2", "自由度", "请输入自由度")},
         {{6}}, jstjypz, {result("tjypzEdit3", "P值(双侧)")}},
        {"jsdlybzjy", "独立样本Z检验", "zjy", two_summaries("zjydlyb"), {{1}}, jsdlybzjy},
        {"jszjy", "计算z检验", "zjy",
         {population("zjyEdit1", "总体均数", 4, "请输入总体均数", "请输入有效平均数"),
          population("zjyEdit2", "总体标准差", 4, "", "请输入有效标准差"), grid("SGrid3")},
         {{2, means::independent_z_raw}, {4, means::one_sample_z_raw}}},
        {"jsdybzjy", "单样本Z检验", "zjy",
         {real("zjydybEdit1", "总体均数", "请输入有效总体均数"),
          real("zjydybEdit2", "总体标准差", "请输入有效总体标准差"),
          integer("zjydybEdit3", "样本量", "请输入有效样本量"),
          real("zjydybEdit4", "样本均数", "请输入有效样本均数")},
         {{3}}, jsdybzjy},
        {"jszjypz", "Z检验P值", "zjy", {real("zjypzEdit1", "z值", "请输入z值")}, {{5}}, jszjypz,
         {result("zjypzEdit2", "P值(双侧)")}},
        anova_action(),
    };
}

[[maybe_unused]] const bool registered = register_family({"means", means_actions, means_examples});

}  // namespace

// The raw-data buttons run the test their group's sub-analysis names.
Outcome jstjy(const ActionInput& input) { return find_action("jstjy")->run(input); }
Outcome jszjy(const ActionInput& input) { return find_action("jszjy")->run(input); }

}  // namespace velmora
