// The sort under every rank test: above a few thousand values it sorts the
// bit patterns by radix, which must agree with comparing the values.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analyses/rank/ranks.h"

namespace velmora::rank {
namespace {

TEST(Sorted, RadixOrderIsTheOrderOfTheValues) {
    std::mt19937_64 random(3);
    std::normal_distribution<double> spread(0, 1e3);
    std::uniform_int_distribution<int> kind(0, 9);
    for (const std::size_t n : {std::size_t{100}, std::size_t{5000}, std::size_t{70000}}) {
        std::vector<double> values;
        for (std::size_t i = 0; i < n; ++i) {
            const int k = kind(random);
            // Repeated values, both zeros, tiny and huge magnitudes of either sign.
            values.push_back(k == 0 ? 0.0 : k == 1 ? -0.0 : k == 2 ? 12.5 : k == 3 ? -1e-300 * spread(random)
                             : k == 4 ? 1e300 * spread(random) : std::round(spread(random) * 100) / 100);
        }
        std::vector<double> expected = values;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted(values), expected) << n;
    }
}

}  // namespace
}  // namespace velmora::rank
