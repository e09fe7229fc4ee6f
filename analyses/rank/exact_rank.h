#pragma once
// Exact two-sided P values of the rank tests: the conditional permutation
// distribution of the statistic given the ties, P(|T − E T| ≥ |t − E T|).
// Every member of a tie group takes the group's midrank; doubled, every
// midrank is a whole number, so the statistic and its distribution are
// held in integers and ties of the statistic compare exactly.
//
// Where the recursion would take more than about a second the P comes from
// a million seeded random permutations instead; where even those would be
// slow the samples are large enough for the normal approximation, and no P
// is given.
#include <optional>
#include <span>
#include <vector>

#include "numeric/permutation_p.h"

namespace velmora::rank {

// One group of equal values (equal magnitudes for the signed-rank test), in
// ascending order of value: its size and how many of it belong to the
// first sample (are positive differences).
struct TieGroup {
    long long size = 0;
    long long first = 0;
};

// The tie groups of two samples, each sorted ascending.
std::vector<TieGroup> tie_groups(std::span<const double> first, std::span<const double> second);

// The tie groups of ranked data: each grade's counts of the two groups, in
// grade order. Nothing when a count is not a whole number of at least 0 (or
// too large to count), since the permutations count subjects.
std::optional<std::vector<TieGroup>> grade_tie_groups(std::span<const double> first, std::span<const double> second);

// The rank-sum test of two independent samples: every split of the pooled
// values into groups of the observed sizes equally likely. Undefined when
// a sample is empty.
PermutationP rank_sum_exact(const std::vector<TieGroup>& groups);

// The signed-rank test: the signs of the nonzero differences independent
// and each sign equally likely. `groups` holds the magnitudes' tie groups
// with their counts of positive differences. Undefined without a nonzero
// difference.
PermutationP signed_rank_exact(const std::vector<TieGroup>& groups);

// The same from raw data, for tests against other software.
PermutationP rank_sum_exact(std::span<const double> x, std::span<const double> y);
PermutationP signed_rank_exact(std::span<const double> x, std::span<const double> y);

// Work of the exact recursions beyond which the Monte Carlo draws are taken
// (about half a second each), and the largest sample whose million draws
// take about as long. Tests lower them to reach the other paths with small data.
struct ExactLimits {
    long long dense_work = 500'000'000 / kWorkScale;  // cells of the banded walk, times their sources
    long long work = 3'000'000 / kWorkScale;          // sums of the recursion over tie groups
    long long monte_carlo_size = 300;
};
PermutationP rank_sum_exact(const std::vector<TieGroup>& groups, const ExactLimits& limits);
PermutationP signed_rank_exact(const std::vector<TieGroup>& groups, const ExactLimits& limits);

}  // namespace velmora::rank
