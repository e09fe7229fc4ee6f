#include "analyses/categorical/actions.h"

namespace velmora {

std::vector<ActionInfo> categorical_actions() { return {}; }

std::vector<Example> categorical_examples() { return {}; }

}  // namespace velmora
