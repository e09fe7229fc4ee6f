// The examples of the analysis-of-variance page: "示例1" for every design
// and "示例2" for the repeated-measures design and the simple calculation.
// The one-way data reproduce the group sizes, means and standard deviations
// the simple calculation's example types in.
#include <map>
#include <string>
#include <vector>

#include "analyses/means/anova.h"

namespace velmora {

namespace {

using Column = std::vector<std::string>;

// Clotting times (s) of 30 volunteers in three dose groups.
const std::vector<Column> clotting{
    {"0.5U", "36.8", "30.7", "36.0", "33.9", "31.4", "32.3", "30.5", "35.2", "34.2", "35.2"},
    {"1U", "40.0", "34.4", "38.7", "36.2", "34.7", "37.6", "38.3", "40.3", "37.5", "40.6"},
    {"2U", "32.9", "32.5", "31.2", "34.0", "34.2", "40.3", "40.3", "38.4", "33.1", "34.1"}};

// A measure of ten litters of three rats each, one rat per treatment.
const std::vector<Column> litters{
    {"对照组", "40.6", "36.5", "33.7", "28.2", "56.1", "56.0", "43.3", "47.1", "34.8", "33.2"},
    {"氯化镉组", "78.3", "77.6", "74.4", "76.2", "88.7", "91.5", "78.8", "87.1", "62.2", "67.3"},
    {"Rgl+氯化镉组", "116.3", "95.1", "102.5", "100.1", "112.8", "114.7", "105.3", "107.7", "93.4", "97.2"}};

// Food intake (g) of 15 model mice under three drugs, before and on four
// days of treatment.
const std::vector<Column> mice{
    {"药物分类", "A", "A", "A", "A", "A", "B", "B", "B", "B", "B", "C", "C", "C", "C", "C"},
    {"小鼠编号", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"},
    {"治疗前", "20.1", "16.8", "23.2", "18.7", "15.7", "20.7", "28", "13.7", "21.3", "20.4", "21.9", "19.2", "18.8",
     "19.3", "19.7"},
    {"1天", "23.3", "21.2", "26.9", "19.6", "19.2", "23.4", "30.8", "24.1", "29", "22.6", "23.1", "21.8", "20.8", "19.1",
     "22.3"},
    {"3天", "26.8", "20.8", "28.1", "27", "20.2", "25.5", "34.8", "24", "29.2", "25.8", "26.5", "22.7", "25.8", "22.1",
     "23.1"},
    {"5天", "28.3", "25", "26.2", "29.9", "23", "28.5", "34.9", "22.9", "30.3", "29", "29.6", "27.7", "25.7", "25.1",
     "27.1"},
    {"7天", "28.7", "26.8", "29.4", "27.1", "22.2", "27.8", "35.5", "27.3", "33.6", "31.9", "32.4", "26.7", "26.8",
     "25.9", "27"}};

// Glycated haemoglobin (%) of 12 diabetic patients at four time points.
const std::vector<Column> haemoglobin{
    {"治疗前", "8.42", "10.90", "9.04", "8.79", "8.84", "9.64", "9.34", "8.85", "8.47", "9.32", "8.20", "8.93"},
    {"1个月", "8.24", "10.92", "8.96", "9.26", "8.25", "9.32", "8.63", "8.64", "8.50", "8.99", "8.66", "9.62"},
    {"3个月", "7.62", "9.73", "8.24", "8.02", "8.00", "8.44", "8.22", "7.80", "7.72", "8.49", "7.58", "8.81"},
    {"6个月", "7.01", "9.39", "7.36", "7.72", "7.12", "8.23", "7.60", "7.09", "7.14", "8.14", "7.16", "7.81"}};

const std::vector<Column> summaries{{"0.5U", "10", "33.620", "2.26363"},
                                    {"1U", "10", "37.830", "2.20708"},
                                    {"2U", "10", "35.100", "3.31327"}};

std::vector<Column> labelled(std::vector<Column> columns) {
    columns.insert(columns.begin(), Column{"", "例数", "均数", "标准差"});
    return columns;
}

const char* const clotting_note =
    "&nbsp;&nbsp;某新药Ⅰ期临床耐受性试验，将30名健康志愿者随机分为3组，每组10人，分别给予0.5U、1U和2U"
    "三种剂量，给药后测定凝血时间(s)，问三种剂量组的凝血时间有无差别？<br><br>";
const char* const litters_note =
    "&nbsp;&nbsp;将10窝大鼠按窝别配成10个区组，每个区组3只大鼠随机分入对照组、氯化镉组和Rgl+氯化镉组，"
    "实验结束后测定同一指标，问三组之间有无差别？<br><br>";
const char* const mice_note =
    "&nbsp;&nbsp;将15只厌食模型小鼠随机分为3组，每组5只，分别给予A、B、C三种药物，测定治疗前及治疗后第1、"
    "3、5、7天的进食量(g)，问三种药物的效果有无差别，进食量是否随治疗时间变化？<br><br>";
const char* const summary_note = "参考完全随机设计示例";

Example widened(Example example, std::map<int, int> column_widths) {
    example.column_widths = std::move(column_widths);
    return example;
}

Example ticking(Example example, std::vector<int> columns) {
    example.ticked = std::move(columns);
    return example;
}

}  // namespace

std::vector<Example> anova_examples() {
    return {
        {"fcfx", 1, "jsfcfx", {}, "SGrid3", example_grid(clotting), clotting_note},
        widened({"fcfx", 2, "jsfcfx", {}, "SGrid3", example_grid(litters), litters_note}, {{3, 90}}),
        {"fcfx", 3, "jsfcfx",
         {{"cfclComboBox1", "1"}, {"cfclComboBox2", "2"}, {"cfclEdit1", "治疗时间"}, {"cfcllsdCheckBox1", "1"}},
         "SGrid3", example_grid(mice), mice_note},
        {"fcfx", 3, "jsfcfx",
         {{"cfclComboBox1", "0"}, {"cfclComboBox2", "0"}, {"cfcllsdCheckBox1", "0"}, {"cfclbonCheckBox1", "0"},
          {"cfclEdit1", "治疗时间"}},
         "SGrid3", example_grid(haemoglobin), "&nbsp;&nbsp;&nbsp;&nbsp;4个时间点糖尿病患者的糖化血红蛋白含量<br><br>"},
        {"fcfx", 4, "jsfcfx", {}, "SGrid3", example_grid(labelled(summaries)), summary_note},
        // The textbook's layout selects the first four columns, the fourth empty.
        ticking({"fcfx", 4, "jsfcfx", {{"jyjslsdCheckBox1", "1"}}, "SGrid3", example_grid(summaries), summary_note},
                {1, 2, 3, 4}),
    };
}

}  // namespace velmora
