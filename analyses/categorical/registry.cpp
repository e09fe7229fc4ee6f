// The chi-square family in the registry: the four-fold table's three tabs,
// the R×C table, the paired table, the R×R table, Fisher's exact test, the
// chi-square P calculator and the batch window, each serving one
// sub-analysis of kf_sub; and Cochran's Q of its own group.
#include <algorithm>

#include "analyses/categorical/batch.h"
#include "analyses/categorical/chisq_p.h"
#include "analyses/categorical/cochran_q.h"
#include "analyses/categorical/contingency.h"
#include "analyses/categorical/examples.h"
#include "analyses/categorical/fisher.h"
#include "analyses/categorical/fourfold.h"
#include "analyses/categorical/paired_fourfold.h"
#include "analyses/categorical/texts.h"
#include "analyses/registry.h"

namespace velmora {

namespace {

using categorical::kInvalidInteger;
using categorical::kInvalidNumber;

// The edits <prefix>Edit1..<edits> that are not typed: totals and derived
// counts the action writes back.
std::vector<Control> written(const std::string& prefix, int edits, const std::vector<int>& typed) {
    std::vector<Control> results;
    for (int i = 1; i <= edits; ++i)
        if (std::ranges::find(typed, i) == typed.end())
            results.push_back(result(prefix + "Edit" + std::to_string(i)));
    return results;
}

// The four typed cells of a three-by-three form: a, b in the first row,
// c, d in the second.
const std::vector<int> kCells{1, 2, 4, 5};

std::vector<Control> cells(const std::string& prefix, const std::vector<std::string>& labels,
                           bool whole) {
    std::vector<Control> inputs;
    for (int i = 0; i < 4; ++i) {
        const std::string name = prefix + "Edit" + std::to_string(kCells[i]);
        inputs.push_back(whole ? count(name, labels[i], kInvalidInteger)
                               : real(name, labels[i], kInvalidNumber));
    }
    return inputs;
}

// The batch window's calculations, opened by "批量计算" (kf_sub 9), read
// the tables of its input grid.
ActionInfo batch_action(std::string name, std::string caption, Run run, SubAnalysis batch = {.sub = 9}) {
    return {std::move(name), std::move(caption), "kf", {grid(kBatchInputGrid, "四格表")}, {std::move(batch)},
            std::move(run)};
}

const std::vector<std::string> kGroupCells{"a (组一发生数)", "b (组一未发生数)", "c (组二发生数)",
                                           "d (组二未发生数)"};

std::vector<ActionInfo> categorical_actions() {
    return {
        {"jssgbgs", "四格表卡方检验(四格表格式)", "kf", cells("sgbgs", kGroupCells, false),
         {{.sub = 1, .navigation = "sgb", .caption = "四格表", .status = "四格表法",
           .description = "用于比较两个样本率(构成比)之间有无显著性差别。"}},
         fourfold_from_cells, written("sgbgs", 9, kCells)},
        {"jsfssgs", "四格表卡方检验(发生数格式)", "kf",
         cells("fssgs", {"n1 (组一样本数)", "x1 (组一发生数)", "n2 (组二样本数)", "x2 (组二发生数)"}, false),
         {{2}}, fourfold_from_events, written("fssgs", 9, kCells)},
        {"jsfslgs", "四格表卡方检验(发生率格式)", "kf",
         {real("fslgsEdit1", "n1 (组一样本数)", kInvalidNumber),
          real("fslgsEdit2", "组一发生率(%)", kInvalidNumber),
          real("fslgsEdit5", "n2 (组二样本数)", kInvalidNumber),
          real("fslgsEdit6", "组二发生率(%)", kInvalidNumber)},
         {{3}}, fourfold_from_rates, written("fslgs", 11, {1, 2, 5, 6})},
        {"jspdzl", "配对资料卡方检验", "kf",
         cells("pdzl", {"a (+,+)", "b (+,-)", "c (-,+)", "d (-,-)"}, false),
         {{.sub = 5, .navigation = "pdzl", .caption = "配对资料", .status = "配对资料",
           .description = "用于比较两个配对计数资料之间的差异性。"}},
         paired_fourfold_chi_square,
         written("pdzl", 9, kCells)},
        {"jszjgl", "Fisher精确检验", "kf", cells("fisher", kGroupCells, true),
         {{.sub = 7, .navigation = "qqgl", .caption = "Fisher检验", .status = "Fisher精确检验",
           .description = "小样本或经过其它检验P值接近检验基准时使用。"}},
         fisher_exact,
         written("fisher", 9, kCells)},
        {"jskfpz", "计算卡方P值", "kf",
         {real("kfpzEdit1", "卡方值：", "请输入卡方值"), count("kfpzEdit2", "自由度：", "请输入自由度")},
         {{.sub = 8, .navigation = "pzjsq", .caption = "卡方P值", .status = "计算卡方P值",
           .description = "已知卡方值和自由度，计算P值。"}},
         chi_square_p, {result("kfpzEdit3", "P值：")}},
        // The radio buttons say which layout the grid holds; a summary layout
        // given as 1 wins over the first, which the page starts with.
        {"jshcl", "独立样本行乘列资料卡方检验", "kf",
         {radio("hclRadioButton1", "行列表格式", true), radio("hclRadioButton2", "使用样本数、发生数格式"),
          radio("hclRadioButton3", "使用样本数、发生率格式"), spinner("hclEdit1", "行", 0, 100, 2),
          spinner("hclEdit2", "列", 0, 100, 2), check("hclCheckBox1", "两两比较"),
          check("hclCheckBox2", "Bonferroni校正"), check("hclCheckBox3", "Fisher精确概率"), grid(kRxcGrid, "行×列表")},
         {{.sub = 4, .navigation = "hcl", .caption = "R×C列联表", .status = "行×列",
           .description = "用于多个率(或构成比)的比较。"}},
         rxc_chi_square},
        {"jsrrpdzl", "多分类配对资料卡方检验", "kf",
         {spinner("rrEdit1", "分类数", 2, 100, 3), grid(kRxrGrid, "R×R表")},
         {{.sub = 6, .navigation = "rrpdzl", .caption = "R×R列联表", .status = "R×R列联表",
           .description = "R×R列联表用于计算多分类配对资料卡方检验"}},
         rxr_paired_chi_square},
        batch_action("jsplsgb", "批量计算四格表卡方", batch_fourfold,
                     {.sub = 9, .navigation = "pljs", .caption = "批量计算", .own_window = true}),
        batch_action("jsplpdzl", "批量计算配对资料卡方", batch_paired_fourfold),
        batch_action("jsplqqgl", "批量Fisher精确检验", batch_fisher),
        {"jskklqjy", "Cochran Q检验", "kklq", {grid("SGrid3")},
         {{.sub = 1,
           .navigation = "eflkklqjy",
           .caption = "二分类变量",
           .button = "计算Cochran Q检验",
           .notes = {"用于三组及以上二分类相关样本总体差异性", "的检验,只能输入1和0,例如成功:1，失败:0"}}},
         cochran_q_test},
    };
}

std::vector<GroupInfo> categorical_groups() {
    return {
        {.key = "kf",
         .action = "kfjy",
         .caption = "卡方检验",
         .menu_place = 0,
         .button_place = 0,
         .button = "kfjyButton1",
         .number = 2,
         .forms_page = 0,
         .notebook = "kfNotebook1",
         .tab_control = "kfPageControl1",
         .example_button = "kfsltoolButton1"},
        {.key = "kklq",
         .action = "kklqjy",
         .caption = "CochranQ检验",
         .menu_place = 4,
         .button_place = 5,
         .button = "kklqButton1",
         .number = 6,
         .status = "Cochran Q检验",
         .description = "Cochran Q检验不是卡方检验，但是它是一种基于卡方分布的非参数检验方法",
         .always_first = true,
         .example_button = "kklqjyslButton1"},
    };
}

[[maybe_unused]] const bool registered =
    register_family({"categorical", categorical_actions, categorical_examples, categorical_groups});

}  // namespace

}  // namespace velmora
