// The one calculate button of the rank-sum page runs the test that zhjy_sub
// names; for ranked data the page's radio buttons choose between the
// two-group test and Kruskal-Wallis H.
#include "analyses/rank/actions.h"

namespace velmora {

namespace rank {

Outcome ranked_data(const ActionInput& input) {
    return input.text("zhjyRadioButton2") == "1" ? kruskal_wallis(input) : ranked_two_groups(input);
}

}  // namespace rank

Outcome jszhjy(const ActionInput& input) {
    switch (input.sub) {
        case 1: return rank::wilcoxon_paired(input);
        case 2: return rank::wilcoxon_one_sample(input);
        case 3: return rank::rank_sum_two_samples(input);
        case 4: return rank::ranked_data(input);
        default: return {};
    }
}

}  // namespace velmora
