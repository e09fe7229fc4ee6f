#include "analyses/rank/ranks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::rank {

namespace {

// Length of the run of values equal to `value` starting at `from`.
std::size_t run_length(std::span<const double> values, std::size_t from, double value) {
    std::size_t end = from;
    while (end < values.size() && values[end] == value) ++end;
    return end - from;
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
    std::sort(values.begin(), values.end());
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
