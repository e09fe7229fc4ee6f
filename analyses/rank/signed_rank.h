#pragma once
// The Wilcoxon signed-rank statistic shared by the paired and the
// one-sample test.
#include <vector>

#include "analyses/rank/common.h"
#include "numeric/permutation_p.h"

namespace velmora::rank {

struct SignedRankTest {
    long double plus = 0;   // T(+)
    long double minus = 0;  // T(−)
    long double t = 0;      // the smaller, T(−) when they are equal
    NormalTest z;           // NaN when every difference is zero
    PermutationP exact;     // of the same ranks
};

// x − y rounded to 10 decimals, as the differences are ranked: differences
// that part only beyond the tenth decimal are one tie.
double rounded_difference(double x, double y);

// Ranks the nonzero differences by absolute value with midranks, gives each
// rank the sign of its difference and tests
// z = |T − n′(n′ + 1)/4| / √(n′(n′ + 1)(2n′ + 1)/24 − Σ(t³ − t)/48),
// and the exact P of the same ranks.
SignedRankTest signed_rank_test(const std::vector<double>& differences, const Decimals& dec);

// The reason shown in place of z when every difference is zero.
inline constexpr const char* kAllDifferencesZero = "差值全为0";

}  // namespace velmora::rank
