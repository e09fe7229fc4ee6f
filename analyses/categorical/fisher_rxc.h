#pragma once
// The Fisher–Freeman–Halton exact test of an R×C table: the sum of the
// probabilities of all tables with the observed margins that are no more
// probable than the observed one (within a relative 1e-7, as the 2×2 test
// counts ties). Where the exact sum would take more than about a second, a
// Monte Carlo P from a million random tables with the observed margins.
#include <vector>

#include "analyses/categorical/count_table.h"
#include "numeric/permutation_p.h"
#include "report/html.h"
#include "settings/decimals.h"

namespace velmora::categorical {

// Work of the exact sum beyond which the random tables are drawn (about
// half a second), and the most time, in nanoseconds or so, the million
// draws may take. Tests lower them to reach the other paths with small
// tables.
struct RxcLimits {
    long long work = 30'000'000 / kWorkScale;
    double monte_carlo_cost = 2e9;
};

// `counts` by rows, every row as long as the first; whole counts of at least
// 0. Rows and columns of zeros take no part. Undefined when the counts are
// not whole numbers.
PermutationP fisher_rxc(const std::vector<std::vector<long double>>& counts, const RxcLimits& limits = {});

// The block "Fisher精确概率" of the R×C report: the P of the test and how
// it was had, appended to the table of the overall test.
void fisher_rxc_block(report::Table& table, const CountTable& counts, const Decimals& dec);

}  // namespace velmora::categorical
