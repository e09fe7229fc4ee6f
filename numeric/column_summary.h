#pragma once
// Summaries of one column of values beyond its mean and spread: the
// geometric and harmonic means, order statistics, the trimmed mean and the
// modes. Order statistics come from selection (Hoare's quickselect), not from
// sorting, so a million values cost a few passes.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora {

// exp(mean of ln x): nothing for no values or a value 0 or negative. The
// product of the values, raised to 1/n, would overflow long before n
// reaches thousands.
std::optional<long double> geometric_mean(std::span<const double> values);

// n / Σ(1/x), negative values allowed: nothing when a value is exactly 0,
// infinite when the reciprocals cancel to 0.
std::optional<long double> harmonic_mean(std::span<const double> values);

// The values of the given 0-based ranks in ascending order (ranks ascending,
// each below values.size()).
std::vector<double> order_statistics(std::vector<double> values, std::span<const std::size_t> ranks);

// The middle value, or the mean of the two middle values; NaN for no values.
long double median(std::span<const double> values);

// The quartiles the descriptive report prints: each the median of one half of
// the sorted values, the middle value of an odd count belonging to neither
// half (at least two values).
struct Quartiles {
    long double lower = 0, upper = 0;
};
Quartiles quartiles(const std::vector<double>& values);

// The mean of the values left when the `cut` smallest and the `cut` largest
// are dropped (2·cut below values.size()).
long double trimmed_mean(std::vector<double> values, std::size_t cut);

// On ascending values: every value reaching the highest count of exact
// repeats, in order, each followed by ",", then "个数" and the count
// ("4.91,5.2,个数3"); empty when no value repeats.
std::string mode_text(std::span<const double> sorted);

}  // namespace velmora
