/*
 * Looks up a control's text or grid by name in ActionInput's maps. An absent control yields an
 * empty string or nullptr rather than an error.
 */
#include "analyses/action.h"

namespace velmora {

const std::string& ActionInput::text(const std::string& control) const {
    // The static empty string keeps the returned reference valid when the control is absent.
    static const std::string empty;
    auto it = texts.find(control);
    return it == texts.end() ? empty : it->second;
}

const GridModel* ActionInput::grid(const std::string& control) const {
    auto it = grids.find(control);
    return it == grids.end() ? nullptr : it->second;
}

}  // namespace velmora
