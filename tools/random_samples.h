#pragma once
// The random-sample page: random_samples writes samples of the current distribution
// (sjyb_sub 1 uniform, 2 normal, 3 chi-square, 4 t, 5 F) into the raw-data grid.
#include "analyses/action.h"

namespace velmora {

inline constexpr int kMaxSampleGroups = 1000;
// All groups together: ten million values fill about 300 MB of grid and take
// seconds; a mistyped size of hundreds of millions would exhaust the memory.
inline constexpr long long kMaxSampleValues = 10'000'000;

Outcome random_samples(const ActionInput& input);

// x rounded to d decimals as round(x / 10^-d) · 10^-d, ties to even
// (2.5 → 2, 3.5 → 4 with d = 0).
long double round_to_even(long double x, int d);

}  // namespace velmora
