#pragma once
// Ranked (ordinal frequency) data: each grid row a grade in order, each
// column a group holding its count in every grade. Every member of a grade
// takes the grade's midrank. Counts are used as they stand, whole or not,
// in the rank sums, the sizes and the tie sum alike.
#include <vector>

#include "data/columns.h"

namespace velmora::rank {

struct GradeRanks {
    std::vector<long double> sizes;      // n_j = Σ_g f_jg
    std::vector<long double> rank_sums;  // R_j = Σ_g midrank_g · f_jg
    long double total = 0;               // N = Σ_j n_j
    long double ties = 0;                // Σ_g (t_g³ − t_g), t_g the grade's total
};

// The columns must have equal lengths.
GradeRanks grade_ranks(const std::vector<NumericColumn>& groups);

// The reason a statistic of ranked data is undefined: an empty group, or
// (when no group is empty) every observation in one grade.
const char* undefined_reason(const GradeRanks& ranks);

}  // namespace velmora::rank
