// The Monte Carlo P and its 99 % Wilson interval, and the seeded draws.
#include <gtest/gtest.h>

#include "numeric/permutation_p.h"

namespace velmora {
namespace {

// The interval holds the share drawn, even at 0 and 1 where its rounded
// ends once left it (a P of 1 above its interval); it mirrors about 1/2.
TEST(MonteCarloP, IntervalHoldsTheShareAndMirrors) {
    for (const long long draws : {10'000LL, 1'000'000LL}) {
        for (const long long hits : {0LL, 1LL, draws / 20, draws / 2, draws - 1, draws}) {
            const PermutationP p = monte_carlo_p(hits, draws);
            const PermutationP mirror = monte_carlo_p(draws - hits, draws);
            EXPECT_EQ(p.method, PermutationMethod::MonteCarlo);
            EXPECT_LE(0, p.low);
            EXPECT_LE(p.low, p.p) << hits << " of " << draws;
            EXPECT_LE(p.p, p.high) << hits << " of " << draws;
            EXPECT_LE(p.high, 1);
            EXPECT_NEAR(p.low, 1 - mirror.high, 1e-15L);
        }
    }
    EXPECT_EQ(monte_carlo_p(0, 1'000'000).low, 0);
    EXPECT_EQ(monte_carlo_p(1'000'000, 1'000'000).high, 1);
}

TEST(SeededDraws, SameSeedSameSequenceWithinRange) {
    SeededDraws a, b, other(1);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t x = a.below(7);
        EXPECT_EQ(x, b.below(7));
        EXPECT_LT(x, 7U);
        differs |= other.below(7) != x;
        const double u = a.uniform();
        EXPECT_EQ(u, b.uniform());
        EXPECT_TRUE(u >= 0 && u < 1);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace velmora
