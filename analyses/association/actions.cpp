#include "analyses/association/actions.h"

#include "analyses/association/association.h"

namespace velmora {

// The combo boxes of the correlation page are read by their text ("C7",
// "无"), as the analysis names its columns through it.
std::vector<ActionInfo> association_actions() {
    const std::vector<std::string> raw{"SGrid3"};
    return {
        {"jsjbtjl", "描述性统计量", "jbtj",
         {{"msjbCheckBox1", "基本统计量", "1"}, {"mszxqjCheckBox1", "置信区间", "1"},
          {"msjwjzCheckBox1", "截尾均值", "1"}, {"msjcCheckBox1", "极差", "1"},
          {"msbzwCheckBox1", "标准误", "1"}, {"msbyxsCheckBox1", "变异系数", "1"},
          {"mszwsCheckBox1", "中位数", "1"}, {"mssfwCheckBox1", "四分位数", "1"},
          {"mszsCheckBox1", "众数", "1"}, {"mszybCheckBox1", "总统计量", "1"}},
         raw, jsjbtjl},
        {"jsxgfx", "相关分析", "xgfx",
         {{"xgfxComboBox1", "X", "C1"}, {"xgfxComboBox2", "Y", "C2"},
          {"xgfxComboBox3", "控制变量1", "C3"}, {"xgfxComboBox4", "控制变量2", "无"}},
         raw, jsxgfx},
        {"jshgfx", "回归分析", "hgfx", {{"hgfxCheckBox1", "X和Y列交换", "0"}}, raw, jshgfx},
    };
}

}  // namespace velmora
