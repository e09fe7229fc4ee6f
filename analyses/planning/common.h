#pragma once
// What the sample-size analyses share: the checks of α, power, size and
// dropout, the search from a target power to the size, and the report with
// its power curve, so that each analysis only states its test.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "analyses/action.h"
#include "analyses/common/inputs.h"
#include "analyses/planning/power.h"
#include "report/html.h"

namespace velmora::planning {

// Sizes past this per group are refused: no study is planned so large, and
// the noncentral tails hold their accuracy up to about these degrees of
// freedom.
inline constexpr long long kLargestSize = 1000000;
// The largest size after dropout a report prints.
inline constexpr long double kLargestInflated = 1e12L;

// The controls a sub-analysis reads besides the test's own.
struct GoalControls {
    const char* power;    // the target power (size sub-analysis)
    const char* dropout;  // the dropout rate, optional (size sub-analysis)
    const char* size;     // the size per group (power sub-analysis)
};

// What is asked: the size for a target power, or the power of a size.
struct Goal {
    bool find_size = true;
    long double power = 0;
    long double dropout = 0;
    bool dropout_given = false;
    long long size = 0;
};

// The sub-analysis asks for a size (odd) or a power (even).
bool asks_size(int sub);

// The goal read and checked; a message when a value is out of range.
std::variant<Goal, std::string> read_goal(const Inputs& in, int sub, const GoalControls& controls,
                                          long long lowest);

// Messages of the checks that several analyses share; nothing when fine.
std::optional<std::string> alpha_problem(long double alpha);

// The sides combo box's items, and its reading.
std::vector<std::string> sides_items();
Sides sides_of(int index);

// A group of the study as the report names it: `count` groups of `size`.
struct GroupSize {
    std::string label;  // "每组样本量", "第一组样本量", "对子数", ...
    long long size = 0;
    int count = 1;
};

struct Design {
    std::string title;  // "两独立样本均数比较"
    std::vector<std::pair<std::string, std::string>> inputs;  // echoed, in order
    PowerCurve power;   // of the first group's size, continuous
    // The power of a whole first-group size with the other groups' sizes as
    // the study would have them (rounded up); empty: `power`.
    PowerCurve at_size{};
    long long lowest = 2;  // the smallest size the test takes
    std::function<std::vector<GroupSize>(long long)> groups;
    std::string axis;   // the curve's x axis: what the size counts
    // Rows of the result after the power (the continuity-corrected size).
    std::function<void(report::Table&, const Goal&, long long)> more{};
    // A remark of the analysis for the notes row, and one more when the size
    // is sought.
    std::string remark{};
    std::string size_remark{};
};

// The report of the design for the goal, with its power curve; a message
// when no size up to kLargestSize reaches the target.
Outcome solve(const ActionInput& input, const Design& design, const Goal& goal);

}  // namespace velmora::planning
