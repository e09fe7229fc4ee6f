// The tools in the registry: the random samples, one button serving the five
// distributions of sjyb_sub (1 uniform, 2 normal, 3 chi-square, 4 t, 5 F).
#include "analyses/registry.h"
#include "tools/examples.h"
#include "tools/random_samples.h"

namespace velmora {

namespace {

// The grid the samples are written into: they read no ticked column.
Control written_grid(std::string name) {
    Control control = grid(std::move(name));
    control.message.clear();
    return control;
}

// A distribution's parameter in sjybEdit2 or sjybEdit3, labelled and checked
// as the distributions in `subs` read it.
Control parameter(Control control, std::vector<int> subs) {
    control.subs = std::move(subs);
    return control;
}

// The decimals and groups are spin edits whose text is still checked: a
// spin edit's text can hold what its arrows would not reach.
Control checked_spinner(Control control, std::string message) {
    control.message = std::move(message);
    return control;
}

// Declared in the order the action checks them, which is not the page's:
// the size, decimals and groups come before the distribution's parameters.
std::vector<ActionInfo> tools_actions() {
    return {
        {"jssjyb", "生成随机样本", "sjyb",
         {integer("sjybEdit1", "数量", "请输入有效样本数"),
          checked_spinner(spinner("sjybEdit4", "小数位", 0, 10, 2), "请输入有效小数位"),
          checked_spinner(spinner("sjybEdit5", "组数", 1, 100, 2), "请输入有效组数"),
          parameter(real("sjybEdit2", "最小值", "请输入有效最小数"), {1}),
          parameter(real("sjybEdit3", "最大值", "请输入有效最大数"), {1}),
          parameter(real("sjybEdit2", "平均数", "请输入有效平均数"), {2}),
          parameter(real("sjybEdit3", "标准差", "请输入有效标准差"), {2}),
          parameter(integer("sjybEdit2", "自由度", "请输入有效自由度"), {3, 4}),
          parameter(integer("sjybEdit2", "自由度1", "请输入有效自由度1"), {5}),
          parameter(integer("sjybEdit3", "自由度2", "请输入有效自由度2"), {5}),
          written_grid("SGrid3")},
         {{.sub = 1, .navigation = "jyfbsjs", .caption = "均匀分布", .button = "生成均匀分布随机数"},
          {.sub = 2, .navigation = "ztfbsjs", .caption = "正态分布", .button = "生成正态分布随机数"},
          {.sub = 3, .navigation = "kffbsjs", .caption = "卡方分布", .button = "生成卡方分布随机数"},
          {.sub = 4, .navigation = "tfbsjs", .caption = "t分布", .button = "生成t分布随机数"},
          {.sub = 5, .navigation = "ffbsjs", .caption = "F分布", .button = "生成F分布随机数"}},
         random_samples},
    };
}

std::vector<GroupInfo> tools_groups() {
    return {{.key = "sjyb",
             .action = "sjyb",
             .caption = "随机数",
             .menu_place = 11,
             .button_place = 3,
             .button = "sjybButton1",
             .number = 33,
             .status = "随机数",
             .description = "生成各种分布的随机数。",
             .example_button = "sjssltoolbarButton1"}};
}

[[maybe_unused]] const bool registered = register_family({"tools", tools_actions, tools_examples, tools_groups});

}  // namespace

}  // namespace velmora
