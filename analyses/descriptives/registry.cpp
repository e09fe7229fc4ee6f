// Descriptive statistics in the registry: the check boxes that choose the
// report's rows, over the raw-data grid.
#include "analyses/descriptives/descriptives.h"
#include "analyses/registry.h"

namespace velmora {

namespace {

// Every check box is built with true as its third argument. grid("SGrid3") names the raw-data
// grid, and the one sub-page entry ties sub 1 to "tjljbtj". The third field, "jbtj", is the key of
// the group defined below.
std::vector<ActionInfo> descriptives_actions() {
    return {
        {"jsjbtjl", "描述性统计量", "jbtj",
         {check("msjbCheckBox1", "基本统计量", true), check("mszxqjCheckBox1", "置信区间", true),
          check("msjwjzCheckBox1", "截尾均值", true), check("msjcCheckBox1", "极差", true),
          check("msbzwCheckBox1", "标准误", true), check("msbyxsCheckBox1", "变异系数", true),
          check("mszwsCheckBox1", "中位数", true), check("mssfwCheckBox1", "四分位数", true),
          check("mszsCheckBox1", "众数", true), check("mszybCheckBox1", "总统计量", true), grid("SGrid3")},
         {{.sub = 1, .navigation = "tjljbtj", .caption = "描述性统计量", .status = "基本统计",
           .description = "计算描述性统计量"}},
         descriptive_statistics},
    };
}

// The single group shares the key and action "jbtj" with the action above. Its button, notebook
// and example button are named by the strings given here.
std::vector<GroupInfo> descriptives_groups() {
    return {
        {.key = "jbtj",
         .action = "jbtj",
         .caption = "基本统计",
         .menu_place = 8,
         .button_place = 7,
         .button = "jbtjButton1",
         .number = 0,
         .always_first = true,
         .notebook = "jbtjNotebook1",
         .example_button = "jbtjslButton1"},
    };
}

// Registration runs while this translation unit is statically initialised, because the initialiser
// of this namespace-scope constant calls register_family. [[maybe_unused]] stops the otherwise
// unread flag from drawing a warning.
[[maybe_unused]] const bool registered =
    register_family({"descriptives", descriptives_actions, descriptives_examples, descriptives_groups});

}  // namespace

}  // namespace velmora
