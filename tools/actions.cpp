/*
 * Declares the single random-sample action for the registry: its page, five labelled edit fields
 * (decimals and groups default to 2), and the grid SGrid3 it fills.
 */
#include "tools/actions.h"

#include "tools/random_samples.h"

namespace velmora {

std::vector<ActionInfo> tools_actions() {
    return {
        {"jssjyb", "生成随机样本", "sjyb",
         {{"sjybEdit1", "数量"},
          {"sjybEdit2", "最小值/平均数/自由度/自由度1"},
          {"sjybEdit3", "最大值/标准差/自由度2"},
          {"sjybEdit4", "小数位", "2"},
          {"sjybEdit5", "组数", "2"}},
         {"SGrid3"}, jssjyb},
    };
}

}  // namespace velmora
