/*
 * Lists the means family's calculate actions for the registry. Each entry gives an action key, a
 * caption and a group key ("tjy", "zjy" or "fcfx"), then the labelled controls it reads, the grids
 * it reads and the procedure it runs. Entries with an empty grid list take no grid; the raw-data t
 * and Z actions and the analysis-of-variance action read SGrid3.
 */
#include "analyses/means/actions.h"

#include "analyses/means/anova.h"
#include "analyses/means/mean_tests.h"

namespace velmora {

std::vector<ActionInfo> means_actions() {
    // Shared by the three raw-data entries, so they name the same grid.
    const std::vector<std::string> raw{"SGrid3"};
    // Each input pairs a control name with its label; only the analysis-of-variance inputs add a
    // third string, such as "0", "C1" or "无".
    return {
        {"jsdlybtjy", "独立样本t检验", "tjy",
         {{"tjydlybEdit1", "样本1样本量"}, {"tjydlybEdit2", "样本1平均数"},
          {"tjydlybEdit3", "样本1标准差"}, {"tjydlybEdit4", "样本2样本量"},
          {"tjydlybEdit5", "样本2平均数"}, {"tjydlybEdit6", "样本2标准差"}},
         {}, jsdlybtjy},
        {"jsdybtjy", "单样本t检验", "tjy",
         {{"tjydybEdit1", "总体均数"}, {"tjydybEdit2", "样本量"}, {"tjydybEdit3", "样本均数"},
          {"tjydybEdit4", "样本标准差"}},
         {}, jsdybtjy},
        {"jstjy", "计算t检验", "tjy", {{"tjyEdit1", "总体均数"}}, raw, jstjy},
        {"jstjypz", "t检验P值", "tjy", {{"tjypzEdit1", "t值"}, {"tjypzEdit2", "自由度"}}, {},
         jstjypz},
        {"jsdlybzjy", "独立样本Z检验", "zjy",
         {{"zjydlybEdit1", "样本1样本量"}, {"zjydlybEdit2", "样本1平均数"},
          {"zjydlybEdit3", "样本1标准差"}, {"zjydlybEdit4", "样本2样本量"},
          {"zjydlybEdit5", "样本2平均数"}, {"zjydlybEdit6", "样本2标准差"}},
         {}, jsdlybzjy},
        {"jsdybzjy", "单样本Z检验", "zjy",
         {{"zjydybEdit1", "总体均数"}, {"zjydybEdit2", "总体标准差"}, {"zjydybEdit3", "样本量"},
          {"zjydybEdit4", "样本均数"}},
         {}, jsdybzjy},
        {"jszjy", "计算z检验", "zjy", {{"zjyEdit1", "总体均数"}, {"zjyEdit2", "总体标准差"}}, raw,
         jszjy},
        {"jszjypz", "Z检验P值", "zjy", {{"zjypzEdit1", "z值"}}, {}, jszjypz},
        {"jsfcfx", "计算方差分析", "fcfx",
         {{"lsdCheckBox1", "LSD-t", "0"}, {"dunCheckBox1", "Dunnett-t", "0"},
          {"fcfxComboBox1", "对照组", "C1"}, {"snkCheckBox1", "SNK-q", "0"},
          {"bonCheckBox1", "Bonferroni", "0"}, {"cfclComboBox1", "分类", "无"},
          {"cfclComboBox2", "编号", "无"}, {"cfclEdit1", "组内变量名", "时间点"},
          {"cfcllsdCheckBox1", "LSD-t", "0"}, {"cfclbonCheckBox1", "Bonferroni", "0"},
          {"jyjslsdCheckBox1", "LSD-t", "0"}, {"jyjsbonCheckBox1", "Bonferroni", "0"}},
         raw, jsfcfx},
    };
}

}  // namespace velmora
