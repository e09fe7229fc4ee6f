/*
 * Makes one pass over the grades of ordinal frequency columns and builds each group's size and
 * midrank sum, the tie sum Σ(t³ − t) and the total count. It also words why a statistic of such
 * data is undefined.
 */
#include "analyses/rank/grades.h"

#include <algorithm>

namespace velmora::rank {

GradeRanks grade_ranks(const std::vector<NumericColumn>& groups) {
    GradeRanks ranks;
    ranks.sizes.assign(groups.size(), 0);
    ranks.rank_sums.assign(groups.size(), 0);
    const std::size_t grades = groups.empty() ? 0 : groups.front().values.size();
    long double ranked = 0;  // observations in the lower grades
    for (std::size_t g = 0; g < grades; ++g) {
        long double t = 0;
        for (const NumericColumn& group : groups) t += group.values[g];
        // The grade's members take the ranks after every lower grade. With grade totals 3 then 4,
        // the first midrank is 0 + 4/2 = 2 (ranks 1 to 3) and the second is 3 + 5/2 = 5.5 (ranks 4
        // to 7).
        const long double midrank = ranked + (t + 1) / 2;
        for (std::size_t j = 0; j < groups.size(); ++j) {
            ranks.sizes[j] += groups[j].values[g];
            ranks.rank_sums[j] += midrank * groups[j].values[g];
        }
        ranks.ties += t * t * t - t;
        ranked += t;
    }
    ranks.total = ranked;
    return ranks;
}

const char* undefined_reason(const GradeRanks& ranks) {
    const bool empty_group = std::any_of(ranks.sizes.begin(), ranks.sizes.end(), [](long double n) { return n <= 0; });
    return empty_group ? "有一组例数为0" : "全部观察值在同一等级";
}

}  // namespace velmora::rank
