// The chi-square family's textbook examples: what the example button types
// into each page, and the note that shows the data under the report.
#include "analyses/categorical/examples.h"
#include "analyses/categorical/contingency.h"
#include "report/html.h"

namespace velmora {

namespace {

using report::note_table;
using report::paired_note_table;

// Builds an entry in group "kf": `sub` picks the page, `action` the calculation, `texts` the
// control texts by control name, and `note` the HTML shown under the report; the grid fields stay
// empty.
Example example(int sub, std::string action, std::map<std::string, std::string> texts,
                std::string note = {}) {
    Example e;
    e.group = "kf";
    e.sub = sub;
    e.action = std::move(action);
    e.texts = std::move(texts);
    e.note = std::move(note);
    return e;
}

using Rows = std::vector<std::vector<std::string>>;

// Takes and returns the Example by value so it can wrap an example(...) call; the grid is given as
// rows of cell texts.
Example with_grid(Example e, std::string grid_name, Rows grid) {
    e.grid_name = std::move(grid_name);
    e.grid = std::move(grid);
    return e;
}

// Three painkillers, each tried by the same twenty patients: 1 relieved, 0 not.
const Rows painkiller_trial{
    {"止痛药A", "止痛药B", "止痛药C"},
    {"1", "0", "1"}, {"1", "1", "1"}, {"0", "1", "1"}, {"1", "1", "1"}, {"1", "0", "1"},
    {"0", "0", "1"}, {"1", "1", "1"}, {"1", "1", "1"}, {"0", "0", "0"}, {"1", "0", "1"},
    {"1", "1", "0"}, {"0", "0", "1"}, {"0", "0", "0"}, {"1", "0", "1"}, {"1", "1", "1"},
    {"0", "0", "1"}, {"0", "0", "1"}, {"1", "1", "1"}, {"1", "0", "0"}, {"0", "0", "1"},
};

// An HTML fragment that starts with a line break and indents its paragraphs with &nbsp;.
const char* const painkiller_note =
    "<br>&nbsp;&nbsp;Cochran Q检验是一种非参数统计方法，用于比较三个或更多个相关样本中的二分类变量(如成功/失败、"
    "通过/未通过等)的比例。Cochran Q检验是Friedman检验在二分类情况下的特殊情况，它主要应用于重复测量设计或随机区组设计。"
    "Cochran Q检验旨在检测在不同条件下，受试者二分类响应是否存在显著差异。"
    "<br>&nbsp;&nbsp;假设研究三种不同止痛药对慢性头痛患者缓解症状效果。随机选择20名诊断为慢性头痛的患者。"
    "为比较这三种止痛药效果，将每个患者分配到三个阶段治疗，每个阶段为2周，中间有一个为期2周的洗脱期。"
    "这三种止痛药包括：止痛药A、止痛药B、止痛药C。"
    "在每个阶段结束时，记录患者头痛症状是否得到有效缓解(成功或失败)。令1表示成功，0表示失败。表格中是收集到的数据。"
    "为了确定三种止痛药的疗效有无显著性差异，可以使用Cochran Q检验计算Q值和P值。如果P值小于设定显著性水平(例如0.05)，"
    "就可以拒绝H0(所有止痛药的疗效相同)，"
    "并得出结论：至少有一种止痛药的疗效与其他止痛药不同。";

// Cochran's Q has a group of its own.
Example cochran_q_example() {
    // The grid's first row holds the three column names, then twenty rows of 0/1. Worked through
    // cochran_q: T = 12, 8, 16, G = 36, ΣT² = 464, ΣL² = 84, so Q = 2·(3·464 − 36²)/(3·36 − 84) =
    // 2·96/24 = 8 on 2 degrees of freedom, whose upper tail is e^−4 ≈ 0.018.
    Example e = with_grid(example(1, "jskklqjy", {}, painkiller_note), "SGrid3", painkiller_trial);
    // Set after example(), which always writes "kf"; sub 1 is also what cochran_q_test requires
    // before it runs.
    e.group = "kklq";
    return e;
}

}  // namespace

// The texts agree with each note: for the Fisher table 7, 2, 2, 6 the margins 9, 8, 9, 8 and 17
// are what fisher_exact writes into fisherEdit3 to fisherEdit9. The R×C example's hclEdit1 and
// hclEdit2 equal its grid's 3 rows and 2 columns, and rrEdit1 the size of the 3×3 paired grid.
// Entry 8 fills the two inputs chi_square_p reads.
std::vector<Example> categorical_examples() {
    return {
        example(1, "jssgbgs",
                {{"sgbgsEdit1", "25"}, {"sgbgsEdit2", "3"}, {"sgbgsEdit4", "24"}, {"sgbgsEdit5", "6"}},
                note_table({{"药物分组", "有效", "无效", "合计"},
                            {"胞磷胆碱组", "25", "3", "28"},
                            {"神经节苷脂组", "24", "6", "30"},
                            {"合计", "49", "9", "58"}})),
        example(2, "jsfssgs",
                {{"fssgsEdit1", "55"}, {"fssgsEdit2", "35"}, {"fssgsEdit4", "60"}, {"fssgsEdit5", "28"}}),
        example(3, "jsfslgs",
                {{"fslgsEdit1", "100"}, {"fslgsEdit2", "50"}, {"fslgsEdit5", "150"}, {"fslgsEdit6", "60"}}),
        example(5, "jspdzl",
                {{"pdzlEdit1", "48"}, {"pdzlEdit2", "24"}, {"pdzlEdit4", "20"}, {"pdzlEdit5", "106"}},
                paired_note_table("A培养基", "B培养基", {"+", "-"},
                                  {{"+", "48", "24", "72"},
                                   {"-", "20", "106", "126"},
                                   {"合计", "68", "130", "198"}})),
        example(7, "jszjgl",
                {{"fisherEdit1", "7"}, {"fisherEdit2", "2"}, {"fisherEdit4", "2"}, {"fisherEdit5", "6"}},
                note_table({{"组别", "阳性", "阴性", "例数"},
                            {"非预防组", "7", "2", "9"},
                            {"预防注射组", "2", "6", "8"},
                            {"合计", "9", "8", "17"}})),
        example(8, "jskfpz", {{"kfpzEdit1", "0.9526"}, {"kfpzEdit2", "1"}}),
        with_grid(example(4, "jshcl", {{"hclRadioButton1", "1"}, {"hclEdit1", "3"}, {"hclEdit2", "2"}},
                          note_table({{"组别", "有效", "无效", "合计"},
                                      {"西药组", "51", "49", "100"},
                                      {"中药组", "35", "45", "80"},
                                      {"中西医结合组", "59", "15", "74"},
                                      {"合计", "145", "109", "254"}})),
                  kRxcGrid, {{"51", "49"}, {"35", "45"}, {"59", "15"}}),
        with_grid(example(6, "jsrrpdzl", {{"rrEdit1", "3"}},
                          paired_note_table("甲试剂", "乙试剂", {"+", "++", "+++"},
                                            {{"+", "30", "28", "20", "78"},
                                             {"++", "6", "18", "28", "52"},
                                             {"+++", "35", "17", "25", "77"},
                                             {"合计", "71", "63", "73", "207"}})),
                  kRxrGrid, {{"30", "28", "20"}, {"6", "18", "28"}, {"35", "17", "25"}}),
        cochran_q_example(),
    };
}

}  // namespace velmora
