#pragma once
// The two-sample summary forms of the t and z tests: size, mean and
// standard deviation of each sample, read and checked alike.
#include <string>
#include <variant>

#include "analyses/action.h"

namespace velmora::means {

struct TwoSummaries {
    int n1 = 0;
    long double mean1 = 0, sd1 = 0;
    int n2 = 0;
    long double mean2 = 0, sd2 = 0;
};

// The edits <prefix>Edit1..6 of `action`'s page, or the message of the first
// check that fails: the declared reads in order, then sizes and deviations.
std::variant<TwoSummaries, std::string> two_summaries(const ActionInput& input,
                                                      const std::string& action,
                                                      const std::string& prefix);

}  // namespace velmora::means
