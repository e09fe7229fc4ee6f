#pragma once
// What the exact tests of small samples share: the answer they give (an
// exact P, a Monte Carlo P with its interval, or none), a table of log
// factorials, and the seeded generator of the Monte Carlo draws.
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace velmora {

// How a permutation P value was had.
enum class PermutationMethod {
    Exact,       // the whole conditional distribution, by recursion
    MonteCarlo,  // random draws with the observed margins
    TooLarge,    // neither within reach; the large-sample test stands
    Undefined,   // the data define no test
};

struct PermutationP {
    PermutationMethod method = PermutationMethod::Undefined;
    long double p = std::numeric_limits<long double>::quiet_NaN();
    // The 99 % interval of a Monte Carlo P.
    long double low = std::numeric_limits<long double>::quiet_NaN();
    long double high = std::numeric_limits<long double>::quiet_NaN();
    long long draws = 0;
};

// Draws of every Monte Carlo P, and its seed: the same data give the same P.
// A fuzzing build (its sanitizers slow everything tenfold, and each input
// must end within the fuzzer's timeout) draws and works a hundredth as much.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr long long kMonteCarloDraws = 10'000;
inline constexpr long long kWorkScale = 100;
#else
inline constexpr long long kMonteCarloDraws = 1'000'000;
inline constexpr long long kWorkScale = 1;
#endif
inline constexpr std::uint64_t kMonteCarloSeed = 20'240'917;

// A P from `hits` of `draws`, with its 99 % Wilson score interval (which
// stays inside [0, 1] and is not empty when no draw hits).
PermutationP monte_carlo_p(long long hits, long long draws);

// log(k!) for k = 0..n in extended precision.
class LogFactorials {
public:
    explicit LogFactorials(long long n);
    long double operator()(long long k) const {
        return k < static_cast<long long>(table_.size()) ? table_[static_cast<std::size_t>(k)]
                                                         : std::lgamma(static_cast<long double>(k) + 1);
    }
    // log of the binomial coefficient C(n, k), k within 0..n.
    long double choose(long long n, long long k) const { return (*this)(n) - (*this)(k) - (*this)(n - k); }

private:
    // Larger arguments take the log-gamma function: a longer running sum
    // would gather more rounding than it has.
    static constexpr long long kTabled = 32'768;
    std::vector<long double> table_;
};

// The generator of the Monte Carlo draws: xoshiro256** (Blackman and
// Vigna) seeded through splitmix64, written out here so that the sequence,
// and with it every Monte Carlo P, is the same with any compiler and
// library; a million draws of a few hundred numbers each take well under
// a second.
class SeededDraws {
public:
    explicit SeededDraws(std::uint64_t seed = kMonteCarloSeed);
    // 64 random bits.
    std::uint64_t bits() {
        const std::uint64_t result = rotate(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotate(state_[3], 45);
        return result;
    }
    // Uniform on 0..n−1 (1 ≤ n < 2^32), by Lemire's multiply-and-reject.
    std::uint32_t below(std::uint32_t n) {
        std::uint64_t product = (bits() >> 32) * n;
        if (static_cast<std::uint32_t>(product) < n) {
            const std::uint32_t threshold = (0U - n) % n;
            while (static_cast<std::uint32_t>(product) < threshold) product = (bits() >> 32) * n;
        }
        return static_cast<std::uint32_t>(product >> 32);
    }
    // Uniform on [0, 1) with 53 random bits.
    double uniform() { return static_cast<double>(bits() >> 11) * 0x1.0p-53; }

private:
    static std::uint64_t rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t state_[4];
};

}  // namespace velmora
