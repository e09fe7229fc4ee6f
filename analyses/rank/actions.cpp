/*
 * Lists two calculate actions for the registry, jszhjy with its test-value edit and two radio
 * buttons, and jsfcqxjy, both reading grid SGrid3.
 */
#include "analyses/rank/actions.h"

namespace velmora {

std::vector<ActionInfo> rank_actions() {
    const std::vector<std::string> raw{"SGrid3"};
    return {
        {"jszhjy", "计算秩和检验", "zhjy",
         {{"zhjyEdit1", "检验值"},
          {"zhjyRadioButton1", "两样本Wilcoxon", "1"},
          {"zhjyRadioButton2", "多样本Kruskal-Wallis H", "0"}},
         raw, jszhjy},
        {"jsfcqxjy", "方差齐性检验", "fcqx", {}, raw, jsfcqxjy},
    };
}

}  // namespace velmora
