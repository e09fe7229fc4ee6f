#include "analyses/rank/ranks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace velmora::rank {

namespace {

// Length of the run of values equal to `value` starting at `from`.
std::size_t run_length(std::span<const double> values, std::size_t from, double value) {
    std::size_t end = from;
    while (end < values.size() && values[end] == value) ++end;
    return end - from;
}

// A double's bit pattern turned into an unsigned key of the same order:
// negatives reversed, positives above them.
std::uint64_t order_key(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return bits >> 63 ? ~bits : bits | (std::uint64_t{1} << 63);
}

double from_order_key(std::uint64_t key) {
    return std::bit_cast<double>(key >> 63 ? key & ~(std::uint64_t{1} << 63) : ~key);
}

// Least-significant-digit radix sort on the order keys, 16 bits a pass: a
// stable sort in linear time, several times faster than comparing on a
// million values. Passes in which every key has the same digit are skipped.
void radix_sort(std::vector<double>& values) {
    constexpr int kDigits = 1 << 16;
    const std::size_t n = values.size();
    // Every slot is written before it is read: no zeroing of the buffers.
    auto keys = std::make_unique_for_overwrite<std::uint64_t[]>(n);
    auto moved = std::make_unique_for_overwrite<std::uint64_t[]>(n);
    std::vector<std::uint32_t> counts(4 * kDigits, 0);
    for (std::size_t i = 0; i < n; ++i) {
        keys[i] = order_key(values[i]);
        for (int pass = 0; pass < 4; ++pass) ++counts[pass * kDigits + ((keys[i] >> (16 * pass)) & 0xFFFF)];
    }
    for (int pass = 0; pass < 4; ++pass) {
        std::uint32_t* count = &counts[static_cast<std::size_t>(pass) * kDigits];
        const int shift = 16 * pass;
        if (count[(keys[0] >> shift) & 0xFFFF] == n) continue;
        std::uint32_t start = 0;
        for (int digit = 0; digit < kDigits; ++digit) start += std::exchange(count[digit], start);
        for (std::size_t i = 0; i < n; ++i) moved[count[(keys[i] >> shift) & 0xFFFF]++] = keys[i];
        keys.swap(moved);
    }
    for (std::size_t i = 0; i < n; ++i) values[i] = from_order_key(keys[i]);
}

}  // namespace

RankSums merged_rank_sums(std::span<const double> first, std::span<const double> second) {
    RankSums sums;
    std::size_t i = 0, j = 0;
    long double ranked = 0;  // positions taken by the smaller values
    while (i < first.size() || j < second.size()) {
        const double value = j == second.size() || (i < first.size() && first[i] < second[j]) ? first[i]
                                                                                              : second[j];
        const std::size_t in_first = run_length(first, i, value);
        const std::size_t in_second = run_length(second, j, value);
        const long double t = static_cast<long double>(in_first + in_second);
        const long double midrank = ranked + (t + 1) / 2;
        sums.first += in_first * midrank;
        sums.second += in_second * midrank;
        sums.ties += t * t * t - t;
        ranked += t;
        i += in_first;
        j += in_second;
    }
    return sums;
}

std::vector<double> sorted(std::vector<double> values) {
    // Below some thousands of values the radix passes cost more than they save.
    if (values.size() < 4096)
        std::sort(values.begin(), values.end());
    else
        radix_sort(values);
    return values;
}

long double median_of_sorted(std::span<const double> values) {
    const std::size_t n = values.size();
    if (n == 0) return std::numeric_limits<long double>::quiet_NaN();
    if (n % 2 == 1) return values[n / 2];
    return (static_cast<long double>(values[n / 2 - 1]) + values[n / 2]) / 2;
}

long double median(std::vector<double> values) {
    const std::size_t n = values.size();
    if (n == 0) return std::numeric_limits<long double>::quiet_NaN();
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(n / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (n % 2 == 1) return *middle;
    const double below = *std::max_element(values.begin(), middle);
    return (static_cast<long double>(below) + *middle) / 2;
}

long double rank_sum_z(long double t, long double m, long double n1, long double n2, long double ties) {
    const long double n = n1 + n2;
    const long double variance = (1 - ties / (n * n * n - n)) * n1 * n2 * (n + 1) / 12;
    if (!(variance > 0)) return std::numeric_limits<long double>::quiet_NaN();
    return (t - m * (n + 1) / 2) / std::sqrt(variance);
}

}  // namespace velmora::rank
