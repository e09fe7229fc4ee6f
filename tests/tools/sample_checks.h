#pragma once
// Draws of each distribution the random-sample page offers, with the
// distribution function we compute for it, so a sample can be compared with
// the distribution it should follow.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "numeric/distributions.h"
#include "tools/random_deviates.h"

namespace velmora::test {

struct DistributionCase {
    std::string name;
    std::function<double(RandomSource&)> draw;
    std::function<double(double)> cdf;
};

inline std::vector<DistributionCase> distribution_cases() {
    const auto chi_square = [](int df) {
        return DistributionCase{"chi-square(" + std::to_string(df) + ")",
                                [df](RandomSource& s) { return chi_square_deviate(s, df); },
                                [df](double x) { return x <= 0 ? 0.0 : double(1 - kf2p(df, x)); }};
    };
    const auto t = [](int df) {
        return DistributionCase{"t(" + std::to_string(df) + ")",
                                [df](RandomSource& s) { return t_deviate(s, df); },
                                [df](double x) { return x < 0 ? t2p(df, x) / 2 : 1 - t2p(df, x) / 2; }};
    };
    const auto f = [](int df1, int df2) {
        return DistributionCase{"F(" + std::to_string(df1) + "," + std::to_string(df2) + ")",
                                [df1, df2](RandomSource& s) { return f_deviate(s, df1, df2); },
                                [df1, df2](double x) { return x <= 0 ? 0.0 : 1 - f2p(df1, df2, x); }};
    };
    return {
        {"uniform(10,30)", [](RandomSource& s) { return 10 + 20 * s.uniform(); },
         [](double x) { return std::clamp((x - 10) / 20, 0.0, 1.0); }},
        {"normal(30,5)", [](RandomSource& s) { return 30 + 5 * standard_normal(s); },
         [](double x) { const double z = (x - 30) / 5; return z < 0 ? z2p(z) / 2 : 1 - z2p(z) / 2; }},
        chi_square(1),  // shape 0.5: Ahrens and Dieter's GS
        chi_square(2),  // shape 1: the exponential
        chi_square(7),  // shape 3.5: Cheng's GB
        t(2),
        t(10),
        f(2, 3),
        f(10, 20),
    };
}

inline std::vector<double> draw_sorted(const DistributionCase& distribution, std::size_t count,
                                       std::uint64_t seed) {
    RandomSource source(seed);
    std::vector<double> values(count);
    for (double& value : values) value = distribution.draw(source);
    std::sort(values.begin(), values.end());
    return values;
}

// The Kolmogorov-Smirnov distance of a sorted sample from a distribution function.
inline double ks_distance(const std::vector<double>& sorted, const std::function<double(double)>& cdf) {
    const double n = static_cast<double>(sorted.size());
    double distance = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const double f = cdf(sorted[i]);
        distance = std::max({distance, f - i / n, (i + 1) / n - f});
    }
    return distance;
}

// The sample's p quantile (the value below which a fraction p lies).
inline double sample_quantile(const std::vector<double>& sorted, double p) {
    return sorted[static_cast<std::size_t>(p * static_cast<double>(sorted.size()))];
}

}  // namespace velmora::test
