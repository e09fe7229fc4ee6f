// Spearman's rank correlation: Pearson's coefficient of the ranks, values
// that agree to 10 decimal places sharing the mean of their positions; its
// test and interval are Pearson's.
#include "analyses/association/association.h"
#include "analyses/association/correlation.h"

namespace velmora::association {

namespace {

// Positions from 1 in ascending order; tied values share the mean of
// their group's positions.
std::vector<double> mean_ranks(const std::vector<double>& values) {
    const TieGroups groups = tie_groups(values);
    std::vector<double> group_rank(groups.size.size());
    double before = 0;
    for (std::size_t g = 0; g < groups.size.size(); ++g) {
        group_rank[g] = before + (groups.size[g] + 1) / 2.0;
        before += groups.size[g];
    }
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) ranks[i] = group_rank[groups.group[i]];
    return ranks;
}

}  // namespace

Outcome spearman(const ActionInput& input) {
    auto checked = two_variables(input);
    if (auto* ended = std::get_if<Outcome>(&checked)) return std::move(*ended);
    const TwoVariables& data = std::get<TwoVariables>(checked);

    const long double r = correlation(mean_ranks(data.x), mean_ranks(data.y));
    return correlation_report(data, "Spearman相关分析", r, "秩次全部相同", input, FittedLine::None);
}

}  // namespace velmora::association
