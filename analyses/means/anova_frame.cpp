// The one calculate button of the analysis-of-variance page: the notice
// about unselected data columns, then the design that fcfx_sub names.
#include "analyses/means/anova.h"
#include "data/columns.h"

namespace velmora {

namespace {

Outcome design(const ActionInput& input) {
    // The options are check boxes, combo boxes and a name: they always read.
    const Inputs options(input, "jsfcfx");
    switch (input.sub) {
        case 1: return means::one_way_anova(input, options);
        case 2: return means::block_anova(input, options);
        case 3: return means::repeated_measures_anova(input, options);
        case 4: return means::summary_anova(input, options);
        default: return {};
    }
}

}  // namespace

Outcome analysis_of_variance(const ActionInput& input) {
    Outcome out = design(input);
    const GridModel* grid = input.grid("SGrid3");
    if (grid != nullptr && input.chooser != nullptr)
        if (auto notice = unselected_data_notice(*grid, *input.chooser)) out.messages.insert(out.messages.begin(), *notice);
    // The view is emptied before anything else, and stays empty when the
    // design shows nothing.
    out.cleared_first = true;
    if (out.view == Outcome::View::Keep) out.view = Outcome::View::Clear;
    return out;
}

}  // namespace velmora
