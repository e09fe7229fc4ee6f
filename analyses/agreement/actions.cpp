/*
 * Registers the agreement page's one action, jsyzxjy, which reads yzxComboBox1, yzxComboBox2 and
 * the grid SGrid3.
 */
#include "analyses/agreement/actions.h"

namespace velmora {

std::vector<ActionInfo> agreement_actions() {
    return {
        {"jsyzxjy", "一致性检验(Kappa系数、Kendall协调系数、ICC组内相关系数)", "yzx",
         {{"yzxComboBox1", "Kappa系数种类", "0"}, {"yzxComboBox2", "ICC模型", "0"}},
         {"SGrid3"}, jsyzxjy},
    };
}

}  // namespace velmora
