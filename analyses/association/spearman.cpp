// Spearman's rank correlation: Pearson's coefficient of the ranks, values
// that agree to 10 decimal places sharing the mean of their positions; its
// test and interval are Pearson's.
#include <algorithm>
#include <numeric>

#include "analyses/association/association.h"
#include "analyses/association/correlation.h"

namespace velmora::association {

namespace {

// Positions from 1 in ascending order, a stable sort keeping equal values
// in input order; each run of tied values gets the mean of its positions.
std::vector<double> mean_ranks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&values](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t first = 0; first < order.size();) {
        const long double key = tie_key(values[order[first]]);
        std::size_t last = first;
        while (last + 1 < order.size() && tie_key(values[order[last + 1]]) == key) ++last;
        const double rank = (static_cast<double>(first) + static_cast<double>(last)) / 2 + 1;
        for (std::size_t i = first; i <= last; ++i) ranks[order[i]] = rank;
        first = last + 1;
    }
    return ranks;
}

}  // namespace

Outcome spearman(const ActionInput& input) {
    auto checked = two_variables(input);
    if (auto* ended = std::get_if<Outcome>(&checked)) return std::move(*ended);
    const TwoVariables& data = std::get<TwoVariables>(checked);

    const long double r = correlation(mean_ranks(data.x), mean_ranks(data.y));
    report::Document doc(input.style);
    doc << report::table_open_99 << descriptive_block(data, input.dec)
        << correlation_rows("Spearman相关分析", r, static_cast<int>(data.x.size()), input.dec,
                            "秩次全部相同");
    return finish(doc, 1, input);
}

}  // namespace velmora::association
