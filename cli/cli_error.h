#pragma once
// A mistake in what the user asked for: a bad argument, an unreadable or
// malformed file. Reported as one line on standard error with exit status 2.
#include <stdexcept>
#include <string>

namespace velmora::cli {

struct CliError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace velmora::cli
