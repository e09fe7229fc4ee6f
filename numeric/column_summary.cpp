/*
 * Computes one-column summaries, adding in long double. median and quartiles get their values
 * through order_statistics, which runs std::nth_element over ever shorter ranges of its own copy
 * instead of sorting. trimmed_mean uses two selections the same way. mode_text alone expects input
 * that is already sorted, and makes two passes over runs of equal values.
 */
#include "numeric/column_summary.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numeric/rounding.h"

namespace velmora {

// The logarithms are taken of the ratios to the first value: for values of
// one magnitude they are small and sum without losing digits.
std::optional<long double> geometric_mean(std::span<const double> values) {
    if (values.empty()) return std::nullopt;
    // For {2, 8} the log ratios sum to ln 4; halved and exponentiated that gives 2, times the
    // pivot 2 gives 4.
    const long double pivot = values.front();
    long double log_sum = 0.0L;
    for (const double x : values) {
        if (!(x > 0)) return std::nullopt;
        log_sum += std::log(x / pivot);
    }
    return pivot * std::exp(log_sum / static_cast<long double>(values.size()));
}

std::optional<long double> harmonic_mean(std::span<const double> values) {
    long double reciprocal_sum = 0.0L;
    for (const double x : values) {
        if (x == 0) return std::nullopt;
        reciprocal_sum += 1.0L / x;
    }
    // Mixed signs can cancel exactly: {1, −1} gives a sum of 0 and an infinite result.
    if (reciprocal_sum == 0) return std::numeric_limits<long double>::infinity();
    return static_cast<long double>(values.size()) / reciprocal_sum;
}

// Each selection leaves everything after its rank no smaller, so the next,
// larger rank is searched for among those alone.
std::vector<double> order_statistics(std::vector<double> values, std::span<const std::size_t> ranks) {
    std::vector<double> found;
    found.reserve(ranks.size());
    auto from = values.begin();
    for (const std::size_t rank : ranks) {
        const auto at = values.begin() + static_cast<std::ptrdiff_t>(rank);
        // A repeated rank lies before from and is already in place from the previous selection, so
        // it is read without selecting again.
        if (at >= from) {
            std::nth_element(from, at, values.end());
            from = at + 1;
        }
        found.push_back(*at);
    }
    return found;
}

long double median(std::span<const double> values) {
    const std::size_t n = values.size();
    if (n == 0) return std::numeric_limits<long double>::quiet_NaN();
    const std::vector<double> copy(values.begin(), values.end());
    if (n % 2 == 1) {
        const std::size_t middle[] = {n / 2};
        return order_statistics(copy, middle).front();
    }
    const std::size_t middle[] = {n / 2 - 1, n / 2};
    const std::vector<double> pair = order_statistics(copy, middle);
    return (static_cast<long double>(pair[0]) + pair[1]) / 2;
}

// The median of a half of h values sits at ranks (h−1)/2 and h/2 within it.
Quartiles quartiles(const std::vector<double>& values) {
    const std::size_t n = values.size();
    // For n = 7, h = 3 and the ranks are 1, 1, 5, 5; for n = 8, h = 4 and the ranks are 1, 2, 5,
    // 6, averaged in pairs.
    const std::size_t h = n % 2 == 1 ? (n - 1) / 2 : n / 2;
    const std::size_t a = (h - 1) / 2, b = h / 2;
    const std::size_t ranks[] = {a, b, n - h + a, n - h + b};
    const std::vector<double> found = order_statistics(values, ranks);
    return {(static_cast<long double>(found[0]) + found[1]) / 2,
            (static_cast<long double>(found[2]) + found[3]) / 2};
}

long double trimmed_mean(std::vector<double> values, std::size_t cut) {
    const auto low = values.begin() + static_cast<std::ptrdiff_t>(cut);
    const auto high = values.end() - static_cast<std::ptrdiff_t>(cut);
    if (cut > 0) {
        // The first selection puts the cut smallest values before low; the second, on the rest,
        // puts the cut largest from high onward. A cut of 0 averages all values.
        std::nth_element(values.begin(), low, values.end());
        std::nth_element(low, high, values.end());
    }
    long double sum = 0.0L;
    for (auto it = low; it != high; ++it) sum += *it;
    return sum / static_cast<long double>(high - low);
}

std::string mode_text(std::span<const double> sorted) {
    // most starts at 1, so empty input or all-distinct values yield "".
    std::size_t most = 1;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i + 1;
        while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
        most = std::max(most, j - i);
        i = j;
    }
    if (most <= 1) return "";
    std::string text;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i + 1;
        while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
        // For {1, 2, 2, 3, 3} this writes "2,3," and then "个数2".
        if (j - i == most) text += FloatToStr(sorted[i]) + ",";
        i = j;
    }
    return text + "个数" + std::to_string(most);
}

}  // namespace velmora
