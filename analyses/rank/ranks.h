#pragma once
// Ranking shared by the rank-sum tests. Ranks are midranks: every member of
// a group of equal values gets the mean of the positions the group holds.
#include <span>
#include <vector>

namespace velmora::rank {

// Two samples ranked together, each given sorted ascending: the rank sum of
// each and the tie sum Σ(t³ − t) over the groups of equal values. One linear
// merge, so the order of equal values inside a sample never matters.
struct RankSums {
    long double first = 0;
    long double second = 0;
    long double ties = 0;
};
RankSums merged_rank_sums(std::span<const double> first, std::span<const double> second);

// The values sorted ascending.
std::vector<double> sorted(std::vector<double> values);
// The median of values sorted ascending: the middle one, or the mean of the
// two middle ones.
long double median_of_sorted(std::span<const double> values);
// The same for values in any order, in linear time.
long double median(std::vector<double> values);

// The normal deviate of the rank-sum T of a group of size m among two groups
// of sizes n1 and n2, corrected for ties, without continuity correction:
// (T − m(N + 1)/2) / √((1 − Σ(t³ − t)/(N³ − N))·n1·n2·(N + 1)/12).
// NaN when the variance is not positive (all values tied, or an empty group).
long double rank_sum_z(long double t, long double m, long double n1, long double n2, long double ties);

}  // namespace velmora::rank
