// The exact tests of small samples on fuzzed data: tables of up to 6×6
// small counts for the Fisher–Freeman–Halton test, and samples of up to 60
// values with many ties for the rank tests. Every P is a probability (never
// NaN, infinite or negative; a Monte Carlo P inside its interval), a table
// and its transpose give one P, and the two exact recursions of the rank-sum
// test agree.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analyses/categorical/fisher_rxc.h"
#include "analyses/rank/exact_rank.h"
#include "properties.h"

using namespace velmora;

namespace {

void require_probability(const PermutationP& p, const std::string& what) {
    using fuzz::require;
    switch (p.method) {
        case PermutationMethod::Exact:
            require(std::isfinite(p.p) && p.p >= 0 && p.p <= 1, "exact P outside [0, 1]", what);
            break;
        case PermutationMethod::MonteCarlo:
            require(std::isfinite(p.low) && std::isfinite(p.high) && 0 <= p.low && p.low <= p.p && p.p <= p.high &&
                        p.high <= 1,
                    "Monte Carlo P outside its interval or [0, 1]", what);
            break;
        default: break;
    }
}

bool close(long double a, long double b) { return std::fabs(a - b) <= 1e-9L * std::max(1e-300L, std::fabs(b)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size < 3) return 0;
    // Table: rows and columns from the first byte, counts 0..15 from the next.
    const std::size_t rows = 2 + data[0] % 5, cols = 2 + data[0] / 5 % 5;
    std::vector<std::vector<long double>> table(rows, std::vector<long double>(cols, 0));
    std::string what = "table";
    for (std::size_t i = 0; i < rows * cols && 1 + i < size; ++i) {
        table[i / cols][i % cols] = data[1 + i] % 16;
        what += " " + std::to_string(data[1 + i] % 16);
    }
    fuzz::set_context("fisher_rxc");
    const PermutationP p = categorical::fisher_rxc(table);
    require_probability(p, what);
    std::vector<std::vector<long double>> transposed(cols, std::vector<long double>(rows));
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < cols; ++j) transposed[j][i] = table[i][j];
    const PermutationP t = categorical::fisher_rxc(transposed);
    if (p.method == PermutationMethod::Exact && t.method == PermutationMethod::Exact)
        fuzz::require(close(p.p, t.p), "a table and its transpose differ", what);

    // Samples: the second byte splits the rest into two samples of values
    // 0..(spread) so that ties abound.
    const std::size_t rest = std::min<std::size_t>(size - 1, 120);
    const std::size_t split = std::min<std::size_t>(data[1] % 61, rest);
    const int spread = 2 + data[2] % 30;
    std::vector<double> x, y;
    what = "samples";
    for (std::size_t i = 1; i < 1 + rest; ++i) {
        const double v = data[i] % spread;
        (i - 1 < split ? x : y).push_back(v);
        what += (i - 1 == split ? " | " : " ") + std::to_string(data[i] % spread);
    }
    if (x.size() > 60) x.resize(60);
    if (y.size() > 60) y.resize(60);
    fuzz::set_context("rank_sum_exact");
    const PermutationP rank_sum = rank::rank_sum_exact(x, y);
    require_probability(rank_sum, what);
    std::vector<double> sx = x, sy = y;
    std::sort(sx.begin(), sx.end());
    std::sort(sy.begin(), sy.end());
    const auto groups = rank::tie_groups(sx, sy);
    const rank::ExactLimits defaults;
    const PermutationP dense = rank::rank_sum_exact(groups, rank::ExactLimits{defaults.dense_work, 0, 0});
    const PermutationP sparse = rank::rank_sum_exact(groups, rank::ExactLimits{0, defaults.work, 0});
    if (dense.method == PermutationMethod::Exact && sparse.method == PermutationMethod::Exact)
        fuzz::require(close(dense.p, sparse.p), "the two rank-sum recursions differ", what);

    fuzz::set_context("signed_rank_exact");
    const std::size_t pairs = std::min(x.size(), y.size());
    require_probability(rank::signed_rank_exact(std::vector<double>(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(pairs)),
                                                std::vector<double>(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(pairs))),
                        what);
    return 0;
}
