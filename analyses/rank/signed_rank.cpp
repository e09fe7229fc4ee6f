// Wilcoxon signed-rank test with its normal approximation, tie-corrected
// and without continuity correction. The positive and the negative
// differences are ranked together by absolute value, so T(+) and T(−) are
// the two rank sums of one merge of the sorted magnitudes.
#include "analyses/rank/signed_rank.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "analyses/rank/exact_rank.h"
#include "analyses/rank/ranks.h"
#include "numeric/rounding.h"

namespace velmora::rank {

namespace {

long double signed_rank_z(long double t, long double n, long double ties) {
    const long double variance = n * (n + 1) * (2 * n + 1) / 24 - ties / 48;
    if (!(variance > 0)) return std::numeric_limits<long double>::quiet_NaN();
    return std::fabs(t - n * (n + 1) / 4) / std::sqrt(variance);
}

}  // namespace

double rounded_difference(double x, double y) {
    return static_cast<double>(RoundFloat(10, static_cast<long double>(x) - y));
}

SignedRankTest signed_rank_test(const std::vector<double>& differences, const Decimals& dec) {
    const auto positives = std::count_if(differences.begin(), differences.end(), [](double d) { return d > 0; });
    std::vector<double> positive, negative;
    positive.reserve(static_cast<std::size_t>(positives));
    negative.reserve(differences.size() - static_cast<std::size_t>(positives));
    for (const double d : differences) {
        if (d > 0) positive.push_back(d);
        if (d < 0) negative.push_back(-d);
    }
    const long double n = positive.size() + negative.size();
    positive = sorted(std::move(positive));
    negative = sorted(std::move(negative));
    const RankSums sums = merged_rank_sums(positive, negative);
    SignedRankTest test;
    test.exact = signed_rank_exact(tie_groups(positive, negative));
    test.plus = sums.first;
    test.minus = sums.second;
    test.t = std::min(test.minus, test.plus);
    test.z = normal_test(signed_rank_z(test.t, n, sums.ties), dec);
    return test;
}

}  // namespace velmora::rank
