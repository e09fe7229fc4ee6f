// The examples of the correlation and regression pages: the columns each
// example button writes into the grid, and the problem they come from. These
// buttons only load; the user calculates.
#include <map>
#include <string>
#include <vector>

#include "analyses/association/examples.h"

namespace velmora {

namespace {

using Column = std::vector<std::string>;

// Every example passes through here, so none of them runs its analysis on loading. The width map
// given here replaces the example's own, and the default empty map sets no widths.
Example loading(Example example, std::map<int, int> column_widths = {}) {
    example.runs = false;
    example.column_widths = std::move(column_widths);
    return example;
}

// Eleven heights and the eleven matching forearm lengths, paired by position, one pair per young
// man in forearm_note; the two columns must stay the same length.
const Column height{"170", "173", "160", "155", "173", "188", "178", "183", "180", "165", "166"};
const Column forearm{"47", "42", "44", "41", "47", "50", "47", "46", "49", "43", "44"};

// Seventeen shares, one per cause of death, listed in ascending order. The WYPLL shares below
// follow the same causes but are not sorted, so the two columns rank differently.
const Column death_share{"0.03", "0.14", "0.20", "0.43", "0.44", "0.45", "0.47", "0.65", "0.95",
                         "0.96", "2.44", "2.69", "3.07", "7.78", "9.82", "18.93", "22.59"};
const Column wypll_share{"0.05", "0.34", "0.93", "0.69", "0.38", "0.79", "1.19", "4.74", "2.31",
                         "5.95", "1.11", "3.53", "3.48", "5.65", "33.95", "17.16", "8.42"};

// Fifteen rows of BMI, systolic pressure and age, paired by position across the three columns.
const Column bmi{"25.5", "28.2", "23.9", "26.8", "29.5", "24.1", "27.3", "30.6",
                 "26.0", "22.8", "23.4", "25.1", "28.7", "24.9", "26.3"};
const Column systolic{"120", "130", "110", "125", "130", "110", "135", "150",
                      "140", "105", "110", "120", "133", "116", "123"};
// Age is the control variable of the partial-correlation example, and the sub 4 entry below
// presets the selectors for it.
const Column age{"35", "42", "25", "38", "40", "31", "40", "46", "36", "26", "37", "25", "33", "32", "37"};

// Twenty adults, with BMI in descending order beside the matching liver stiffness value.
const Column adult_bmi{"32.06", "31.20", "30.04", "28.93", "28.41", "27.43", "26.35",
                       "25.88", "25.20", "24.84", "24.11", "23.89", "23.23", "22.43",
                       "22.03", "21.72", "21.11", "20.72", "20.03", "19.68"};
const Column lsm{"8.37", "8.47", "7.37", "7.90", "8.10", "7.00", "5.80", "5.33", "7.00", "5.80",
                 "7.43", "4.67", "5.50", "6.30", "6.20", "4.31", "5.00", "3.90", "5.13", "6.00"};

// Serum values of 27 diabetic patients; two glucose cells carry a trailing
// blank, as typed.
const Column cholesterol{"5.68", "3.79", "6.02", "4.85", "4.60", "6.05", "4.90", "7.08", "3.85",
                         "4.65", "4.59", "4.29", "7.97", "6.19", "6.13", "5.71", "6.40", "6.06",
                         "5.09", "6.13", "5.78", "5.43", "6.50", "7.98", "11.54", "5.84", "3.84"};
const Column triglyceride{"1.90", "1.64", "3.56", "1.07", "2.32", "0.64", "8.50", "3.00", "2.11",
                          "0.63", "1.97", "1.97", "1.93", "1.18", "2.06", "1.78", "2.40", "3.67",
                          "1.03", "1.71", "3.36", "1.13", "6.21", "7.92", "10.89", "0.92", "1.20"};
const Column insulin{"4.53", "7.32", "6.95", "5.88", "4.05", "1.42", "12.60", "6.75", "16.28",
                     "6.59", "3.61", "6.61", "7.57", "1.42", "10.35", "8.53", "4.53", "12.79",
                     "2.53", "5.28", "2.96", "4.31", "3.47", "3.37", "1.20", "8.61", "6.45"};
const Column glycated{"8.2", "6.9", "10.8", "8.3", "7.5", "13.6", "8.5", "11.5", "7.9",
                      "7.1", "8.7", "7.8", "9.9", "6.9", "10.5", "8.0", "10.3", "7.1",
                      "8.9", "9.9", "8.0", "11.3", "12.3", "9.8", "10.5", "6.4", "9.6"};
const Column glucose{"11.2", "8.8", "12.3", "11.6 ", "13.4 ", "18.3", "11.1", "12.1", "9.6",
                     "8.4", "9.3", "10.6", "8.4", "9.6", "10.9", "10.1", "14.8", "9.1",
                     "10.8", "10.2", "13.6", "14.9", "16.0", "13.2", "20.0", "13.3", "10.4"};

// The notes are HTML fragments: they open with non-breaking-space entities for an indent, and
// liver_note carries a sup tag, so they are kept as markup rather than escaped text.
const char* const forearm_note =
    "&nbsp;&nbsp;从男青年总体中随机抽取11名男青年组成样本，分别测量每个男青年的身高和前臂长，"
    "计算身高与前臂长之间的相关系数。";
const char* const wypll_note =
    "&nbsp;&nbsp;某省调查了1995至1999年当地居民17类死因构成，以及每种死因导致的潜在工作损失年数"
    "(WYPLL)构成，以死因构成为X，WYPLL构成为Y，作等级相关分析。";
const char* const blood_pressure_note =
    "&nbsp;&nbsp;研究人员想要了解BMI指数、收缩压和年龄之间的关系。他们收集了表中数据，"
    "来计算BMI指数和收缩压之间的偏相关系数，控制年龄的影响。";
const char* const liver_note =
    "&nbsp;&nbsp;为了研究成人BMI(kg/m<sup>2</sup>)与肝脏硬度指数LSM间的关系，进行线性回归分析。"
    "结果与教材有差异是因为计算过程中保留小数位数多所致，精度更高。";
const char* const glucose_note =
    "&nbsp;&nbsp;有27名糖尿病患者血清总胆固醇(X1,mmol/L)、甘油三酯(X2,mmol/L)、空腹胰岛素(X3,mmol/L)、"
    "糖化血红(X4,mmol/L)和空腹血糖(Y,mmol/L)测量值如上表，试建立空腹血糖与其他几项指标的多元线性回归方程。";

}  // namespace

// The list is built fresh on each call. The rank grid is made once because the Spearman and
// Kendall examples, subs 2 and 3, load the same columns and the same note.
std::vector<Example> association_examples() {
    const auto rank_grid = example_grid({"死因构成%", "WYPLL构成%"}, {death_share, wypll_share});
    // Each xgfx entry carries the sub number that jsxgfx switches on: 1 for Pearson, 2 for
    // Spearman, 3 for Kendall, 4 for partial correlation. The hgfx entries go to jshgfx, and their
    // notes describe simple and multiple linear regression.
    return {
        loading({"xgfx", 1, "jsxgfx", {}, "SGrid3", example_grid({"身高", "前臂长"}, {height, forearm}),
                 forearm_note}),
        loading({"xgfx", 2, "jsxgfx", {}, "SGrid3", rank_grid, wypll_note}, {{1, 100}, {2, 100}}),
        loading({"xgfx", 3, "jsxgfx", {}, "SGrid3", rank_grid, wypll_note}, {{1, 100}, {2, 100}}),
        loading({"xgfx", 4, "jsxgfx",
                 {{"xgfxComboBox1", "0"}, {"xgfxComboBox2", "1"}, {"xgfxComboBox3", "2"},
                  {"xgfxComboBox4", "0"}},
                 "SGrid3", example_grid({"BMI", "收缩压", "年龄"}, {bmi, systolic, age}), blood_pressure_note}),
        loading({"hgfx", 1, "jshgfx", {}, "SGrid3", example_grid({"BMI", "LSM"}, {adult_bmi, lsm}), liver_note}),
        loading({"hgfx", 2, "jshgfx", {}, "SGrid3",
                 example_grid({"总胆固醇", "甘油三酯", "空腹胰岛素", "糖化血红", "空腹血糖"},
                              {cholesterol, triglyceride, insulin, glycated, glucose}),
                 glucose_note},
                {{1, 90}, {2, 90}, {3, 100}, {4, 90}, {5, 90}}),
    };
}

}  // namespace velmora
