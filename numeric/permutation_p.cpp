/*
 * Builds the Monte Carlo P with its Wilson score interval, fills the log-factorial table by a
 * running sum of logs, and seeds the four state words of SeededDraws through splitmix64.
 */
#include "numeric/permutation_p.h"

#include <algorithm>
#include <cmath>

namespace velmora {

PermutationP monte_carlo_p(long long hits, long long draws) {
    PermutationP result;
    result.method = PermutationMethod::MonteCarlo;
    result.draws = draws;
    const long double n = static_cast<long double>(draws);
    const long double p = hits / n;
    // z of the two-sided 99 % level.
    constexpr long double z = 2.5758293035489004L;
    const long double z2 = z * z;
    // This is the Wilson centre, pulled from p̂ towards ½; with hits = 0 of 1,000,000 draws, p̂ =
    // 0 and the centre is about 3.3e-6.
    const long double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const long double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    result.p = p;
    // The interval holds p̂; at p̂ = 0 or 1 its rounded end could miss it.
    result.low = std::clamp(centre - half, 0.0L, p);
    result.high = std::clamp(centre + half, p, 1.0L);
    return result;
}

LogFactorials::LogFactorials(long long n)
    : table_(static_cast<std::size_t>(std::clamp(n, 0LL, kTabled)) + 1, 0.0L) {
    // table_[k] is log 2 + … + log k, and entries 0 and 1 stay 0 because 0! = 1! = 1.
    for (std::size_t k = 2; k < table_.size(); ++k) table_[k] = table_[k - 1] + std::log(static_cast<long double>(k));
}

SeededDraws::SeededDraws(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
        // The seed arrives by value, so advancing it here changes only this local copy, and each
        // state word takes the next output.
        seed += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        word = z ^ (z >> 31);
    }
}

}  // namespace velmora
