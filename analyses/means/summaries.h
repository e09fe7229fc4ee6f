#pragma once
// The two-sample summary forms of the t and z tests: size, mean and
// standard deviation of each sample, read, checked and described alike.
#include <functional>
#include <string>
#include <variant>

#include "analyses/action.h"
#include "report/html.h"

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

// "描述性统计量" of the two samples: sizes, means and standard deviations,
// the means and deviations written by `value_text` (the t test prints them
// as typed, the z test at proc_dec).
void summaries_block(report::Table& table, const TwoSummaries& s,
                     const std::function<std::string(long double)>& value_text);

}  // namespace velmora::means
