#pragma once
// `velmora-cli list` and `velmora-cli help ACTION`: what the registry holds,
// in a form a user can copy calls from.
#include <string>

#include "analyses/registry.h"

namespace velmora::cli {

// Every action: name and caption, then its inputs: control name, label, kind
// (with how the command line gives it) and the sub-analyses that read it.
std::string list_text();

// One action as in the list, with an example call.
std::string help_text(const ActionInfo& action);

// The example call: from the action's first example when it has one (with
// the example's data file printed under it), else from its inputs.
std::string example_call(const ActionInfo& action);

}  // namespace velmora::cli
