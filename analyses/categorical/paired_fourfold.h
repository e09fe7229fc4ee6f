#pragma once
// The paired four-fold table (McNemar's test): two classifications of the
// same subjects, cells a (+,+), b (+,−), c (−,+), d (−,−).
#include <optional>

#include "analyses/action.h"

namespace velmora {

// The exact two-sided binomial P of the discordant pairs b and c (each
// truncated to a whole number), capped at 1; nothing when b + c exceeds
// 1754, the largest n whose factorial extended precision holds.
std::optional<long double> paired_exact_p(long double b, long double c);

// The calculate action of the page "配对资料".
Outcome paired_fourfold_chi_square(const ActionInput& input);

}  // namespace velmora
