#pragma once
// `velmora-cli dist NAME ARGS...`: one distribution routine's value, so any
// P value or critical value in a report can be checked from outside.
#include <string>
#include <vector>

namespace velmora::cli {

// The value printed with 17 significant digits. Throws CliError for an
// unknown routine or a bad argument (wrong count, not a number, integer
// expected).
std::string dist_value(const std::vector<std::string>& args);

// One line per routine: its name and argument names, in the routine's order.
std::string dist_usage();

}  // namespace velmora::cli
