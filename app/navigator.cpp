#include "app/navigator.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace velmora::nav {

namespace {

constexpr bool kShowsResult = true;
constexpr bool kKeepsTabs = false;
constexpr bool kRemembers = false;
constexpr bool kAlwaysFirst = true;

// Groups in the order of the "统计" menu.
constexpr std::array kGroups{
    Group{"kfjy", "卡方检验", 2, "kf", "kfjyButton1", "", "", kShowsResult, kRemembers,
          "kfNotebook1", "kfPageControl1", "kfsltoolButton1", ""},
    Group{"tjy", "t检验", 3, "tjy", "tjyButton1", "t检验",
          "主要用于样本含量较小，总体标准差σ未知的正态分布。", kShowsResult, kRemembers,
          "tjyNotebook1", "", "tjysltoolbarButton1", ""},
    Group{"zjy", "Z检验", 4, "zjy", "zjyButton1", "Z检验",
          "Z检验又叫u检验，一般用于大样本均数差异性检验。", kShowsResult, kRemembers, "", "",
          "zjysltoolButton1", ""},
    Group{"zhjy", "秩和检验", 5, "zhjy", "zhjyButton1", "秩和检验",
          "是一种非参数检验，不受总体分布限制。", kShowsResult, kRemembers, "", "",
          "zhjysltoolButton1", ""},
    Group{"kklqjy", "CochranQ检验", 6, "kklq", "kklqButton1", "Cochran Q检验",
          "Cochran Q检验不是卡方检验，但是它是一种基于卡方分布的非参数检验方法", kShowsResult,
          kAlwaysFirst, "", "", "kklqjyslButton1", ""},
    Group{"yzxjy", "一致性检验", 8, "yzx", "", "", "", kKeepsTabs, kRemembers, "yzxNotebook1", "",
          "yzxsltoolButton1", ""},
    Group{"fcqxjy", "方差齐性检验", 13, "fcqx", "fcqxjyButton1", "方差齐性检验",
          "F检验适用于两样本，Bartlett适用于多样本，要求资料具有正态性,Levene检验适用于多样本，"
          "不要求资料具有正态性。",
          kShowsResult, kRemembers, "", "", "fcqxjysltoolButton1", ""},
    Group{"fcfx", "方差分析", 14, "fcfx", "fcfxButton1", "方差分析",
          "用于两个及两个以上样本均数差别的显著性检验。", kShowsResult, kRemembers,
          "fcfxNotebook1", "", "fcfxsltoolButton1", "fcfxsltoolButton2"},
    Group{"jbtj", "基本统计", 0, "jbtj", "jbtjButton1", "", "", kShowsResult, kAlwaysFirst,
          "jbtjNotebook1", "", "jbtjslButton1", ""},
    Group{"hgfx", "回归分析", 15, "hgfx", "hgfxButton1", "回归分析",
          "确定两种或两种以上变量间相互依赖的定量关系的一种统计分析方法。", kShowsResult,
          kRemembers, "", "", "hgfxsltoolButton1", ""},
    Group{"xgfx", "相关分析", 16, "xgfx", "xgfxButton1", "相关分析",
          "研究两个或两个以上处于同等地位的随机变量间的相关关系的统计分析方法。", kShowsResult,
          kRemembers, "", "", "xgfxsltoolButton1", ""},
    Group{"sjyb", "随机数", 33, "sjyb", "sjybButton1", "随机数", "生成各种分布的随机数。",
          kShowsResult, kRemembers, "", "", "sjssltoolbarButton1", ""},
};

constexpr int M0 = kRawDataPage;
constexpr int M1 = kFormsPage;
constexpr int X = kNone;

constexpr std::array kItems{
    Item{"kf", "sgb", "四格表", 1, M1, 0, 0, "jssgbgs", "", "四格表法",
         "用于比较两个样本率(构成比)之间有无显著性差别。", false, 0},
    Item{"kf", "hcl", "R×C列联表", 4, M1, 0, 1, "jshcl", "", "行×列", "用于多个率(或构成比)的比较。"},
    Item{"kf", "pdzl", "配对资料", 5, M1, 0, 2, "jspdzl", "", "配对资料",
         "用于比较两个配对计数资料之间的差异性。"},
    Item{"kf", "rrpdzl", "R×R列联表", 6, M1, 0, 3, "jsrrpdzl", "", "R×R列联表",
         "R×R列联表用于计算多分类配对资料卡方检验"},
    Item{"kf", "qqgl", "Fisher检验", 7, M1, 0, 4, "jszjgl", "", "Fisher精确检验",
         "小样本或经过其它检验P值接近检验基准时使用。"},
    Item{"kf", "pzjsq", "卡方P值", 8, M1, 0, 5, "jskfpz", "", "计算卡方P值", "已知卡方值和自由度，计算P值。"},
    Item{"kf", "pljs", "批量计算", 9, X, X, X, "jsplsgb", "", "", ""},

    Item{"tjy", "dlybtjy", "独立样本t检验", 1, M1, 2, 0, "jsdlybtjy", "", "", ""},
    Item{"tjy", "dlybtjyyszl", "独立样本(原始资料)", 2, M0, X, X, "jstjy", "计算独立样本t检验", "", ""},
    Item{"tjy", "pdybtjy", "配对样本t检验", 3, M0, X, X, "jstjy", "计算配对样本t检验", "", ""},
    Item{"tjy", "dybtjy", "单样本t检验", 4, M1, 2, 1, "jsdybtjy", "", "", ""},
    Item{"tjy", "dybtjyyszl", "单样本(原始资料)", 5, M0, X, X, "jstjy", "计算单样本t检验", "", ""},
    Item{"tjy", "tjypz", "t检验P值", 6, M1, 2, 2, "jstjypz", "", "", ""},

    Item{"zjy", "dlybzjy", "独立样本Z检验", 1, M1, 3, X, "jsdlybzjy", "", "", ""},
    Item{"zjy", "dlybyszlzjy", "独立样本Z检验(原始资料)", 2, M0, X, X, "jszjy", "计算独立样本Z检验", "", ""},
    Item{"zjy", "dybzjy", "单样本Z检验", 3, M1, 3, X, "jsdybzjy", "", "", ""},
    Item{"zjy", "dybyszlzjy", "单样本Z检验(原始资料)", 4, M0, X, X, "jszjy", "计算单样本Z检验", "", ""},
    Item{"zjy", "zjypz", "Z检验P值", 5, M1, 3, X, "jszjypz", "", "", ""},

    Item{"zhjy", "pdybzhjy", "配对样本", 1, M0, X, X, "jszhjy", "计算配对样本秩和检验", "", ""},
    Item{"zhjy", "dybzhjy", "单样本", 2, M0, X, X, "jszhjy", "计算单样本秩和检验", "", ""},
    Item{"zhjy", "dlybzhjy", "两独立样本", 3, M0, X, X, "jszhjy", "计算两独立样本秩和检验", "", ""},
    Item{"zhjy", "djzlzhjy", "等级资料", 4, M0, X, X, "jszhjy", "计算等级资料秩和检验", "", ""},

    Item{"kklq", "eflkklqjy", "二分类变量", 1, M0, X, X, "jskklqjy", "", "", ""},

    Item{"yzx", "kappajy", "Kappa系数", 1, M0, X, 0, "jsyzxjy", "计算Kappa系数", "Kappa系数",
         "Kappa系数用于一致性检验，也可以用于衡量分类精度，但kappa系数的计算是基于混淆矩阵的。"},
    Item{"yzx", "kendalljy", "Kendall协调系数", 2, M0, X, 1, "jsyzxjy", "计算Kendall协调系数",
         "Kendall系数",
         "Kendall系数，也称为肯德尔和谐系数或肯德尔W系数，是一种用于衡量多个等级变量相关程度的相关量。"},
    Item{"yzx", "iccxsjy", "ICC组内相关系数", 3, M0, X, 2, "jsyzxjy", "计算ICC组内相关系数",
         "ICC组内相关系数",
         "组内相关系数(ICC)是衡量和评价观察者间信度和复测信度的信度系数指标之一。"},

    Item{"fcqx", "fjy", "F检验(方差比检验)", 1, M0, X, X, "jsfcqxjy", "计算F检验(方差比检验)", "", ""},
    Item{"fcqx", "bartlett", "Bartlett检验", 2, M0, X, X, "jsfcqxjy", "计算Bartlett检验", "", ""},
    Item{"fcqx", "Levene", "Levene检验", 3, M0, X, X, "jsfcqxjy", "计算Levene检验", "", ""},

    Item{"fcfx", "wqsjsj", "完全随机设计", 1, M0, X, 0, "jsfcfx", "计算完全随机设计方差分析", "", ""},
    Item{"fcfx", "sjqzsj", "随机区组设计", 2, M0, X, 0, "jsfcfx", "计算随机区组设计方差分析", "", ""},
    Item{"fcfx", "cfcl", "重复测量设计", 3, M0, X, 1, "jsfcfx", "计算重复测量设计方差分析", "", "",
         true},
    Item{"fcfx", "jyjsfcfx", "简易计算", 4, M0, X, 2, "jsfcfx", "方差分析简易计算", "", "", true},

    Item{"jbtj", "tjljbtj", "描述性统计量", 1, M0, X, 0, "jsjbtjl", "", "基本统计", "计算描述性统计量"},

    Item{"hgfx", "yyxxhg", "一元线性回归", 1, M0, X, X, "jshgfx", "计算一元线性回归", "", ""},
    Item{"hgfx", "dyxxhg", "多元线性回归", 2, M0, X, X, "jshgfx", "计算多元线性回归", "", ""},

    Item{"xgfx", "perxxg", "Pearson直线相关", 1, M0, X, X, "jsxgfx", "计算Pearson相关分析", "", ""},
    Item{"xgfx", "spermxg", "Spearman秩相关", 2, M0, X, X, "jsxgfx", "计算Spearman相关分析", "", ""},
    Item{"xgfx", "kderxg", "Kendall秩相关", 3, M0, X, X, "jsxgfx", "计算Kendall相关分析", "", ""},
    Item{"xgfx", "pxgfx", "偏相关", 4, M0, X, X, "jsxgfx", "计算偏相关分析", "", ""},

    Item{"sjyb", "jyfbsjs", "均匀分布", 1, M0, X, X, "jssjyb", "生成均匀分布随机数", "", ""},
    Item{"sjyb", "ztfbsjs", "正态分布", 2, M0, X, X, "jssjyb", "生成正态分布随机数", "", ""},
    Item{"sjyb", "kffbsjs", "卡方分布", 3, M0, X, X, "jssjyb", "生成卡方分布随机数", "", ""},
    Item{"sjyb", "tfbsjs", "t分布", 4, M0, X, X, "jssjyb", "生成t分布随机数", "", ""},
    Item{"sjyb", "ffbsjs", "F分布", 5, M0, X, X, "jssjyb", "生成F分布随机数", "", ""},
};

}  // namespace

std::span<const Group> groups() { return kGroups; }
std::span<const Item> items() { return kItems; }

const Group* findGroup(std::string_view key) {
    auto it = std::ranges::find(kGroups, key, &Group::key);
    return it == kGroups.end() ? nullptr : &*it;
}

const Group* groupByNumber(int fun_num) {
    auto it = std::ranges::find(kGroups, fun_num, &Group::fun_num);
    return it == kGroups.end() ? nullptr : &*it;
}

const Group* groupByAction(std::string_view action) {
    auto it = std::ranges::find(kGroups, action, &Group::action);
    return it == kGroups.end() ? nullptr : &*it;
}

const Item* findItem(std::string_view group, int sub) {
    auto it = std::ranges::find_if(
        kItems, [&](const Item& item) { return item.group == group && item.sub == sub; });
    return it == kItems.end() ? nullptr : &*it;
}

const Item& firstItem(const Group& group) {
    const Item* item = findItem(group.key, 1);
    assert(item);
    return *item;
}

}  // namespace velmora::nav
