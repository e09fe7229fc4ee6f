// The examples of the t-test and z-test pages: the values each example
// button loads, and the problem it comes from.
#include <algorithm>
#include <string>
#include <vector>

#include "analyses/means/anova.h"
#include "analyses/means/mean_tests.h"

namespace velmora {

namespace {

using Column = std::vector<std::string>;

// Grid rows from named columns: row 1 the names, then the values, shorter
// columns left empty below their last value.
std::vector<std::vector<std::string>> grid_of(const std::vector<std::string>& names,
                                              const std::vector<Column>& columns) {
    // The row count is the longest column. The 12 high-protein and 13 low-protein values give 13
    // value rows below the names row.
    std::size_t length = 0;
    for (const Column& column : columns) length = std::max(length, column.size());
    std::vector<std::vector<std::string>> rows{names};
    for (std::size_t r = 0; r < length; ++r) {
        std::vector<std::string> row;
        // A column shorter than the longest is padded with empty strings, so every row keeps one
        // cell per column.
        for (const Column& column : columns) row.push_back(r < column.size() ? column[r] : "");
        rows.push_back(std::move(row));
    }
    return rows;
}

// The two columns differ in length (12 and 13), so example 2 loads a grid whose first column has
// an empty last cell.
const Column high_protein{"50", "47", "42", "43", "39", "51", "43", "48", "51", "42", "50", "43"};
const Column low_protein{"36", "38", "37", "38", "36", "39", "37", "35", "33", "37", "39", "34", "36"};

// Both columns hold 12 values, so the rows pair up one to one for the paired t example 3.
const Column before_coffee{"4.8", "5.1", "6.4", "5.7", "5.6", "5.3", "5.1", "4.9", "4.7", "3.5", "5.2", "5.3"};
const Column after_coffee{"4.8", "4.9", "4.5", "5.4", "4.7", "3.8", "4.1", "3.2", "3.0", "3.2", "5.3", "5.1"};

// 35 weights, the same sample size as the newborn summary examples. They are loaded by t example 5
// and z example 4, each with a population mean of 3.30.
const Column birth_weights{
    "3.90", "3.78", "2.98", "2.79", "3.99", "3.36", "3.69", "4.06", "2.99", "3.82", "3.16", "3.37",
    "3.56", "3.33", "3.52", "3.12", "3.39", "3.13", "2.92", "3.30", "3.83", "3.18", "2.82", "3.06",
    "3.63", "3.63", "3.30", "3.59", "3.56", "4.59", "3.46", "2.83", "3.68", "3.33", "3.05"};

// Reductions of triglyceride (mmol/L) in 55 patients per group.
const Column control_group{
    "1.28", "2.40", "1.47", "2.17", "1.99", "0.97", "1.52", "2.43", "1.43", "0.95", "1.93",
    "3.02", "2.30", "2.50", "2.03", "1.01", "3.86", "0.65", "2.52", "2.69", "1.99", "1.20",
    "2.08", "2.35", "2.45", "2.25", "2.29", "2.13", "2.70", "2.46", "1.07", "1.81", "1.59",
    "2.16", "2.07", "1.96", "2.53", "1.90", "1.53", "1.88", "1.63", "2.43", "2.01", "2.35",
    "2.81", "2.10", "1.64", "2.17", "1.84", "2.45", "1.64", "0.70", "2.19", "1.20", "1.91"};
// Same length as control_group, 55 each, for the independent z test on raw data in z example 2.
const Column trial_group{
    "3.34", "1.65", "2.72", "2.47", "3.07", "2.94", "2.33", "1.88", "1.39", "2.21", "2.64",
    "2.57", "3.14", "1.27", "2.24", "2.38", "2.26", "1.99", "2.27", "2.29", "1.90", "2.45",
    "1.87", "1.67", "1.92", "1.82", "2.39", "3.35", "1.49", "0.63", "2.25", "1.99", "2.37",
    "2.49", "3.58", "2.69", "2.18", "2.03", "1.88", "2.35", "1.60", "2.96", "2.28", "2.51",
    "2.44", "2.34", "2.69", "1.42", "1.88", "1.89", "2.19", "2.67", "2.09", "1.71", "2.20"};

// The notes start with &nbsp; entities, so they are HTML text rather than plain text.
const char* const rabbit_note =
    "&nbsp;&nbsp;为研究高脂饲料对家兔血液高密度脂蛋白(HDL)含量的影响，将16只家兔随机分为两组，"
    "每组8只，分别喂以高脂饲料和普通饲料，8周后测定血液HDL含量(mmol/L)。高脂饲料组均数为0.7700、"
    "标准差为0.0840，普通饲料组均数为0.6388、标准差为0.0554，问两组家兔血液HDL含量的均数有无差别？";
// The t note gives a sample standard deviation of 0.40 kg, while the z note below gives it as the
// population standard deviation, matching the fields each summary page asks for.
const char* const newborn_t_note =
    "&nbsp;&nbsp;已知一般新生儿的平均出生体重为3.30kg。随机抽取35名难产新生儿，测得其平均出生体重为"
    "3.42kg，标准差为0.40kg，问难产新生儿的出生体重与一般新生儿有无差异？";
const char* const newborn_z_note =
    "&nbsp;&nbsp;已知一般新生儿出生体重的总体均数为3.30kg，总体标准差为0.40kg。随机抽取35名难产新生儿，"
    "测得其平均出生体重为3.42kg，问难产新生儿的出生体重与一般新生儿有无差异？";
// Shared by the raw-data newborn example of the t page and that of the z page.
const char* const newborn_raw_note = "&nbsp;&nbsp;难产儿出生体重与一般新生儿体重有无差异";

// Summary examples fill edits and leave the grid name empty. Raw-data examples name SGrid3 and
// pass rows from grid_of. Example 1's six edits follow two_summaries' order: size, mean and
// standard deviation of each sample. Example 5 also fills tjyEdit1 with 3.30, the population mean
// that only sub 5 of jstjy reads.
std::vector<Example> t_examples() {
    return {
        {"tjy", 1, "jsdlybtjy",
         {{"tjydlybEdit1", "8"}, {"tjydlybEdit2", "0.7700"}, {"tjydlybEdit3", "0.0840"},
          {"tjydlybEdit4", "8"}, {"tjydlybEdit5", "0.6388"}, {"tjydlybEdit6", "0.0554"}},
         "", {}, rabbit_note},
        {"tjy", 2, "jstjy", {}, "SGrid3",
         grid_of({"高蛋白组", "低蛋白组"}, {high_protein, low_protein}),
         "&nbsp;&nbsp;给两组小白鼠分别饲养以高蛋白和低蛋白饲料，4周后体重增加量的均数是否相等。"
         "方差不齐用t'检验。"},
        {"tjy", 3, "jstjy", {}, "SGrid3",
         grid_of({"饮用前", "饮用后"}, {before_coffee, after_coffee}),
         "&nbsp;&nbsp;运动者饮用咖啡前后的心肌血流量[ml/(min.g)]，结果与教材有差异是因为计算过程中"
         "保留小数位数多所致，精度更高。"},
        {"tjy", 4, "jsdybtjy",
         {{"tjydybEdit1", "3.30"}, {"tjydybEdit2", "35"}, {"tjydybEdit3", "3.42"},
          {"tjydybEdit4", "0.40"}},
         "", {}, newborn_t_note},
        {"tjy", 5, "jstjy", {{"tjyEdit1", "3.30"}}, "SGrid3",
         grid_of({"难产新生儿体重"}, {birth_weights}), newborn_raw_note},
        {"tjy", 6, "jstjypz", {{"tjypzEdit1", "1.7730"}, {"tjypzEdit2", "34"}}, "", {}, ""},
    };
}

// Example 3's edits follow that page's own order: population mean, population standard deviation,
// size, sample mean. Example 4 fills both zjyEdit1 and zjyEdit2, the two population values sub 4
// reads. The calculator example 5 loads only z = 1.96.
std::vector<Example> z_examples() {
    return {
        {"zjy", 1, "jsdlybzjy",
         {{"zjydlybEdit1", "106"}, {"zjydlybEdit2", "2.37"}, {"zjydlybEdit3", "0.78"},
          {"zjydlybEdit4", "102"}, {"zjydlybEdit5", "1.53"}, {"zjydlybEdit6", "0.45"}},
         "", {},
         "&nbsp;研究一种新的试验药物与对照药物对治疗高脂血症的疗效进行比较，两组数据如表(mmol/L)，"
         "问实验组药物与对照组药物疗效是否相同？"},
        {"zjy", 2, "jszjy", {}, "SGrid3",
         grid_of({"对照组", "实验组"}, {control_group, trial_group}),
         "&nbsp;&nbsp;研究一种新的试验药物与对照药物对治疗高脂血症的疗效进行比较，各选55例患者，"
         "降低甘油三酯数据如表(mmol/L)，问实验组药物与对照组药物疗效是否相同？"},
        {"zjy", 3, "jsdybzjy",
         {{"zjydybEdit1", "3.30"}, {"zjydybEdit2", "0.40"}, {"zjydybEdit3", "35"},
          {"zjydybEdit4", "3.42"}},
         "", {}, newborn_z_note},
        {"zjy", 4, "jszjy", {{"zjyEdit1", "3.30"}, {"zjyEdit2", "0.40"}}, "SGrid3",
         grid_of({"难产新生儿体重"}, {birth_weights}), newborn_raw_note},
        {"zjy", 5, "jszjypz", {{"zjypzEdit1", "1.96"}}, "", {}, ""},
    };
}

}  // namespace

// The order is t, then z, then analysis-of-variance examples. The loops take each element by
// reference from a temporary vector and std::move it into the result.
std::vector<Example> means_examples() {
    std::vector<Example> examples = t_examples();
    for (auto& example : z_examples()) examples.push_back(std::move(example));
    for (auto& example : anova_examples()) examples.push_back(std::move(example));
    return examples;
}

}  // namespace velmora
