// The one calculate button of the correlation page runs the analysis that
// xgfx_sub names.
#include "analyses/association/association.h"

namespace velmora {

Outcome jsxgfx(const ActionInput& input) {
    switch (input.sub) {
        case 1: return association::pearson(input);
        case 2: return association::spearman(input);
        case 3: return association::kendall(input);
        case 4: return association::partial_correlation(input);
        default: return {};
    }
}

}  // namespace velmora
