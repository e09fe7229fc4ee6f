#include "analyses/means/actions.h"

namespace velmora {

std::vector<ActionInfo> means_actions() { return {}; }

std::vector<Example> means_examples() { return {}; }

}  // namespace velmora
