// The rank-sum P is the sum of two tails of the distribution of the
// smaller sample's doubled rank sum. Two recursions reach it, and the one
// whose work stays within its limit is taken:
// - with few, large tie groups, a walk over the groups that keeps only the
//   partial sums that occur, for each count of first-sample members placed
//   so far, with the probability of reaching each (the members of a group
//   are drawn by the hypergeometric law of what is left, so the
//   probabilities of a stage sum to one and never overflow);
// - with many distinct values, a knapsack over the pooled values in order,
//   holding for each count chosen so far a window of partial sums (below).
// Both settle a partial sum at once when every completion lies in the tail,
// or none does: the least and the most the remaining members can add are
// sums of the lowest and the highest remaining doubled ranks.
//
// The signed-rank distribution is symmetric about its mean, so its P is
// twice the lower tail, a knapsack over the doubled midranks divided by
// their common factor.
#include "analyses/rank/exact_rank.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "numeric/rounding.h"

namespace velmora::rank {

namespace {

constexpr long long kLargestPool = 100'000'000;
// The pool a Monte Carlo draw shuffles is held whole.
constexpr long long kLargestDrawnPool = 10'000'000;

PermutationP exact(long double p) {
    PermutationP result;
    result.method = PermutationMethod::Exact;
    result.p = std::min(1.0L, p);
    return result;
}

PermutationP too_large() {
    PermutationP result;
    result.method = PermutationMethod::TooLarge;
    return result;
}

std::vector<TieGroup> nonempty(const std::vector<TieGroup>& groups) {
    std::vector<TieGroup> kept;
    for (const TieGroup& g : groups)
        if (g.size > 0) kept.push_back(g);
    return kept;
}

// Doubled midranks of the groups: the positions before a group c, its size
// t, give 2c + t + 1.
std::vector<long long> doubled_midranks(const std::vector<TieGroup>& groups) {
    std::vector<long long> scores;
    long long before = 0;
    for (const TieGroup& g : groups) {
        scores.push_back(2 * before + g.size + 1);
        before += g.size;
    }
    return scores;
}

struct Entry {
    long long sum;
    long double prob;
};

// P(S ≤ low or S ≥ high) of the sum S of the doubled midranks of m members
// drawn from the groups, or nothing once the work passes `limit`.
class RankSumTails {
public:
    RankSumTails(const std::vector<TieGroup>& groups, const std::vector<long long>& scores, long long m)
        : groups_(groups), scores_(scores), m_(m) {
        starts_.push_back(0);
        sums_.push_back(0);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            n_ += groups[g].size;
            starts_.push_back(n_);
            sums_.push_back(sums_.back() + groups[g].size * scores[g]);
        }
    }

    std::optional<long double> run(long long low, long long high, long long limit) const {
        // Each group visits every count of first-sample members at least.
        if (static_cast<long double>(m_ + 1) * static_cast<long double>(groups_.size()) > limit) return std::nullopt;
        const LogFactorials lf(n_);
        std::vector<std::vector<Entry>> current(static_cast<std::size_t>(m_) + 1), next(current.size());
        std::vector<std::vector<std::size_t>> runs(current.size());
        std::vector<long double> cumulative;
        current[0] = {{0, 1.0L}};
        long double tail = 0;
        long long work = 0, placed = 0;
        for (std::size_t g = 0; g < groups_.size(); ++g) {
            const long long t = groups_[g].size, left = n_ - placed, after = placed + t;
            for (std::size_t k = 0; k < next.size(); ++k) {
                next[k].clear();
                runs[k].clear();
            }
            for (long long k = m_; k >= 0; --k) {
                const std::vector<Entry>& from = current[static_cast<std::size_t>(k)];
                if (from.empty()) continue;
                cumulative.assign(from.size() + 1, 0.0L);
                for (std::size_t i = 0; i < from.size(); ++i) cumulative[i + 1] = cumulative[i] + from[i].prob;
                const long long r = m_ - k;
                const long double log_ways = lf.choose(left, r);
                for (long long j = std::max(0LL, r - (left - t)); j <= std::min(t, r); ++j) {
                    const long double w = std::exp(lf.choose(t, j) + lf.choose(left - t, r - j) - log_ways);
                    const long long rest = r - j;
                    const long long least = below(after + rest) - below(after);
                    const long long most = below(n_) - below(n_ - rest);
                    const long long shift = j * scores_[g];
                    // Partial sums (before the shift) at or below `all_low`
                    // end in the lower tail whatever follows, at or above
                    // `all_high` in the upper; strictly between `none_low`
                    // and `none_high` they end in neither.
                    const long long all_low = low - most - shift, all_high = high - least - shift;
                    const long long none_low = low - least - shift, none_high = high - most - shift;
                    const auto at = [&](long long s, bool after_equal) {
                        const auto it = after_equal
                                            ? std::upper_bound(from.begin(), from.end(), s,
                                                               [](long long v, const Entry& e) { return v < e.sum; })
                                            : std::lower_bound(from.begin(), from.end(), s,
                                                               [](const Entry& e, long long v) { return e.sum < v; });
                        return static_cast<std::size_t>(it - from.begin());
                    };
                    const std::size_t low_end = at(all_low, true), high_start = std::max(low_end, at(all_high, false));
                    tail += w * (cumulative[low_end] + cumulative[from.size()] - cumulative[high_start]);
                    std::size_t band_start = std::clamp(at(none_low, true), low_end, high_start);
                    std::size_t band_end = std::clamp(at(none_high, false), band_start, high_start);
                    if (none_low >= none_high) band_start = band_end = high_start;
                    auto& out = next[static_cast<std::size_t>(k + j)];
                    for (const auto& [begin, end] : {std::pair{low_end, band_start}, std::pair{band_end, high_start}}) {
                        if (begin == end) continue;
                        runs[static_cast<std::size_t>(k + j)].push_back(out.size());
                        for (std::size_t i = begin; i < end; ++i) out.push_back({from[i].sum + shift, from[i].prob * w});
                        work += static_cast<long long>(end - begin);
                    }
                    work += 2;
                    if (work > limit) return std::nullopt;
                }
            }
            for (std::size_t k = 0; k < next.size(); ++k) {
                settle(next[k], runs[k]);
                work += static_cast<long long>(next[k].size());
            }
            if (work > limit) return std::nullopt;
            std::swap(current, next);
            placed = after;
        }
        return tail;
    }

private:
    // The sum of the doubled midranks of the lowest `positions` places.
    long long below(long long positions) const {
        const auto g = static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), positions) - starts_.begin()) - 1;
        if (g + 1 >= starts_.size()) return sums_.back();
        return sums_[g] + (positions - starts_[g]) * scores_[g];
    }

    // Sorted runs merged into one list of distinct sums.
    static void settle(std::vector<Entry>& entries, const std::vector<std::size_t>& runs) {
        if (runs.size() > 1) {
            const auto by_sum = [](const Entry& a, const Entry& b) { return a.sum < b.sum; };
            if (runs.size() > 6) {
                std::sort(entries.begin(), entries.end(), by_sum);
            } else {
                for (std::size_t r = 1; r < runs.size(); ++r) {
                    const auto end = r + 1 < runs.size() ? entries.begin() + static_cast<std::ptrdiff_t>(runs[r + 1])
                                                         : entries.end();
                    std::inplace_merge(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(runs[r]), end,
                                       by_sum);
                }
            }
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (kept > 0 && entries[kept - 1].sum == entries[i].sum)
                entries[kept - 1].prob += entries[i].prob;
            else
                entries[kept++] = entries[i];
        }
        entries.resize(kept);
    }

    const std::vector<TieGroup>& groups_;
    const std::vector<long long>& scores_;
    long long m_;
    long long n_ = 0;
    std::vector<long long> starts_;  // places before each group, then n
    std::vector<long long> sums_;    // their doubled midranks' sum
};

// P(S ≤ bound) for S the sum of m of the item scores (positive whole
// numbers, ascending), by a knapsack over the items in order: the
// probability of each count k chosen so far and each partial sum, where each
// item is chosen with the chance that what is left to choose has among what
// is left. Only the partial sums still undecided are held, one window of
// sums for each k: those above bound − (the least the rest can add) never
// reach the tail and are dropped; those at or below bound − (the most the
// rest can add) reach it whatever follows and are counted at once. With many
// distinct values this is far quicker than keeping sums sparse, and the
// work is known before it starts.
class LowerTail {
public:
    LowerTail(std::vector<long long> items, long long m) : items_(std::move(items)), m_(m) {
        n_ = static_cast<long long>(items_.size());
        prefix_.assign(items_.size() + 1, 0);
        for (std::size_t i = 0; i < items_.size(); ++i) prefix_[i + 1] = prefix_[i] + items_[i];
    }

    // The cells the recursion will visit.
    long long work(long long bound) const {
        long long cells = 0;
        for (long long p = 1; p <= n_; ++p)
            for (long long k = std::max(0LL, m_ - (n_ - p)); k <= std::min(p, m_); ++k) {
                const Window w = window(p, k, bound);
                if (w.lo <= w.hi) cells += w.hi - w.lo + 1;
            }
        return cells;
    }

    template <class Real>
    long double run(long long bound) const {
        struct Sums {
            long long lo = 0;
            std::vector<Real> p;
        };
        std::vector<Sums> current(static_cast<std::size_t>(m_) + 1), next(current.size());
        long double tail = 0;
        // The empty start is undecided unless every draw ends in the tail.
        if (prefix_[static_cast<std::size_t>(n_)] - prefix_[static_cast<std::size_t>(n_ - m_)] <= bound) return 1;
        current[0] = {0, {Real(1)}};
        for (long long p = 0; p < n_; ++p) {
            for (Sums& sums : next) sums.p.clear();
            const long long a = items_[static_cast<std::size_t>(p)];
            const long double left = static_cast<long double>(n_ - p);
            for (long long k = std::min(p + 1, m_); k >= std::max(0LL, m_ - (n_ - p - 1)); --k) {
                Sums& into = next[static_cast<std::size_t>(k)];
                const Window w = window(p + 1, k, bound);
                const bool open = w.lo <= w.hi;
                if (open) {
                    into.lo = w.lo;
                    into.p.assign(static_cast<std::size_t>(w.hi - w.lo + 1), Real(0));
                }
                // Sums at or below this reach the tail whatever follows.
                const long long settled = bound - most(p + 1, m_ - k);
                const auto add = [&](const Sums& from, long long shift, long double chance) {
                    const auto c = static_cast<Real>(chance);
                    const long long first = from.lo + shift, count = static_cast<long long>(from.p.size());
                    // from.p[i] lands on the sum first + i.
                    const long long below = std::clamp(settled - first + 1, 0LL, count);
                    Real settled_mass = 0;
                    for (long long i = 0; i < below; ++i) settled_mass += from.p[static_cast<std::size_t>(i)];
                    tail += static_cast<long double>(settled_mass) * chance;
                    if (!open) return;
                    const long long begin = std::max(below, w.lo - first), end = std::min(count, w.hi - first + 1);
                    if (begin >= end) return;
                    Real* out = into.p.data() + (first + begin - w.lo);
                    const Real* in = from.p.data() + begin;
                    for (long long i = 0; i < end - begin; ++i) out[i] += in[i] * c;
                };
                if (k <= p) add(current[static_cast<std::size_t>(k)], 0, 1 - (m_ - k) / left);
                if (k >= 1) add(current[static_cast<std::size_t>(k - 1)], a, (m_ - k + 1) / left);
            }
            std::swap(current, next);
        }
        return tail;
    }

private:
    struct Window {
        long long lo, hi;
    };

    long long most(long long p, long long r) const {
        return prefix_[static_cast<std::size_t>(n_)] - prefix_[static_cast<std::size_t>(std::max(p, n_ - r))];
    }
    long long least(long long p, long long r) const {
        return prefix_[static_cast<std::size_t>(p + r)] - prefix_[static_cast<std::size_t>(p)];
    }

    // Undecided sums of k chosen among the first p items.
    Window window(long long p, long long k, long long bound) const {
        const long long r = m_ - k;
        const long long reach_lo = prefix_[static_cast<std::size_t>(k)];
        const long long reach_hi = prefix_[static_cast<std::size_t>(p)] - prefix_[static_cast<std::size_t>(p - k)];
        return {std::max(reach_lo, bound - most(p, r) + 1), std::min(reach_hi, bound - least(p, r))};
    }

    std::vector<long long> items_;
    long long m_;
    long long n_ = 0;
    std::vector<long long> prefix_;
};

long long floor_div(long long a, long long b) { return a / b - (a % b != 0 && a < 0); }

// P(S ≤ low or S ≥ high) by the knapsack over items, the upper tail as the
// lower tail of the items reflected, or nothing when that would take more
// than `limit` cells.
std::optional<long double> dense_tails(const std::vector<TieGroup>& groups, const std::vector<long long>& scores,
                                       long long m, long long low, long long high, long long limit) {
    long long n = 0, factor = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        n += groups[g].size;
        factor = std::gcd(factor, scores[g]);
    }
    // Counting the cells alone takes n·m steps.
    if (static_cast<long double>(n) * static_cast<long double>(m) > static_cast<long double>(limit)) return std::nullopt;
    std::vector<long long> items, reflected;
    for (std::size_t g = 0; g < groups.size(); ++g) items.insert(items.end(), static_cast<std::size_t>(groups[g].size), scores[g] / factor);
    const long long span = items.front() + items.back();
    for (auto it = items.rbegin(); it != items.rend(); ++it) reflected.push_back(span - *it);
    const long long lower_bound = floor_div(low, factor);
    const long long upper_bound = m * span + floor_div(-high, factor);  // m·span − ⌈high/factor⌉
    const LowerTail lower(std::move(items), m), upper(std::move(reflected), m);
    if (lower.work(lower_bound) + upper.work(upper_bound) > limit) return std::nullopt;
    // Doubles are quicker; below some 1e-295 a draw's probability needs the
    // range of long double.
    const LogFactorials lf(n);
    if (lf.choose(n, m) < 680)
        return lower.run<double>(lower_bound) + upper.run<double>(upper_bound);
    return lower.run<long double>(lower_bound) + upper.run<long double>(upper_bound);
}

// Draws of m of the pooled doubled midranks; the share whose sum lies at or
// beyond the bounds.
PermutationP rank_sum_draws(const std::vector<TieGroup>& groups, const std::vector<long long>& scores, long long m,
                            long long low, long long high) {
    std::vector<long long> pool;
    for (std::size_t g = 0; g < groups.size(); ++g) pool.insert(pool.end(), static_cast<std::size_t>(groups[g].size), scores[g]);
    SeededDraws draws;
    const auto n = static_cast<std::uint32_t>(pool.size());
    long long hits = 0;
    for (long long d = 0; d < kMonteCarloDraws; ++d) {
        long long sum = 0;
        // A partial Fisher–Yates shuffle: the first m of any arrangement
        // after it are a uniform draw, so the pool need not be reset.
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(m); ++i) {
            std::swap(pool[i], pool[i + draws.below(n - i)]);
            sum += pool[i];
        }
        if (sum <= low || sum >= high) ++hits;
    }
    return monte_carlo_p(hits, kMonteCarloDraws);
}

// Draws of random signs; the share whose positive sum lies at or below
// `low` or at or above `high`.
PermutationP signed_rank_draws(const std::vector<TieGroup>& groups, const std::vector<long long>& scores, long long low,
                               long long high) {
    std::vector<long long> pool;
    for (std::size_t g = 0; g < groups.size(); ++g) pool.insert(pool.end(), static_cast<std::size_t>(groups[g].size), scores[g]);
    SeededDraws draws;
    long long hits = 0;
    for (long long d = 0; d < kMonteCarloDraws; ++d) {
        long long sum = 0;
        for (std::size_t i = 0; i < pool.size(); i += 64) {
            const std::uint64_t signs = draws.bits();
            for (std::size_t b = 0; b < 64 && i + b < pool.size(); ++b)
                if (signs >> b & 1) sum += pool[i + b];
        }
        if (sum <= low || sum >= high) ++hits;
    }
    return monte_carlo_p(hits, kMonteCarloDraws);
}

// P(T(+) ≤ bound·factor): a knapsack over the nonzero differences, each
// positive with chance one half.
template <class Real>
long double lower_signed_tail(const std::vector<TieGroup>& groups, const std::vector<long long>& scores, long long factor,
                              long long bound) {
    std::vector<Real> ways(static_cast<std::size_t>(bound) + 1, Real(0)), next(ways.size());
    ways[0] = 1;
    long long reach = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const long long step = scores[g] / factor;
        for (long long item = 0; item < groups[g].size; ++item) {
            reach = std::min(bound, reach + step);
            const auto top = static_cast<std::size_t>(reach) + 1, shift = static_cast<std::size_t>(step);
            for (std::size_t s = 0; s < std::min(shift, top); ++s) next[s] = ways[s] / 2;
            for (std::size_t s = shift; s < top; ++s) next[s] = (ways[s] + ways[s - shift]) / 2;
            std::swap(ways, next);
        }
    }
    long double lower = 0;
    for (const Real w : ways) lower += w;
    return lower;
}

}  // namespace

std::vector<TieGroup> tie_groups(std::span<const double> first, std::span<const double> second) {
    std::vector<TieGroup> groups;
    std::size_t i = 0, j = 0;
    while (i < first.size() || j < second.size()) {
        const double value = j == second.size() || (i < first.size() && first[i] < second[j]) ? first[i] : second[j];
        TieGroup g;
        while (i < first.size() && first[i] == value) ++i, ++g.first, ++g.size;
        while (j < second.size() && second[j] == value) ++j, ++g.size;
        groups.push_back(g);
    }
    return groups;
}

std::optional<std::vector<TieGroup>> grade_tie_groups(std::span<const double> first, std::span<const double> second) {
    std::vector<TieGroup> groups;
    for (std::size_t g = 0; g < first.size() && g < second.size(); ++g) {
        for (const double count : {first[g], second[g]})
            if (!(count >= 0 && count <= 1e12 && count == std::floor(count))) return std::nullopt;
        const auto in_first = static_cast<long long>(first[g]);
        groups.push_back({in_first + static_cast<long long>(second[g]), in_first});
    }
    return groups;
}

PermutationP rank_sum_exact(const std::vector<TieGroup>& groups, const ExactLimits& limits) {
    std::vector<TieGroup> kept = nonempty(groups);
    long long n = 0, m = 0;
    for (const TieGroup& g : kept) n += g.size, m += g.first;
    if (m == 0 || m == n) return {};
    // Beyond this the sums would leave 64 bits and the normal approximation
    // is all there is to say.
    if (n > kLargestPool) return too_large();
    // The smaller sample is drawn: its sum's distance from the mean is the
    // other's, with the sign turned.
    if (2 * m > n) {
        for (TieGroup& g : kept) g.first = g.size - g.first;
        m = n - m;
    }
    const std::vector<long long> scores = doubled_midranks(kept);
    long long observed = 0;
    for (std::size_t g = 0; g < kept.size(); ++g) observed += kept[g].first * scores[g];
    const long long mean = m * (n + 1);
    const long long distance = observed > mean ? observed - mean : mean - observed;
    if (distance == 0) return exact(1);
    const long long low = mean - distance, high = mean + distance;
    // Few, large tie groups favour the walk over groups, many distinct values
    // the knapsack (whose work is known before it starts); each is tried
    // where the other gives up.
    const RankSumTails groups_walk(kept, scores, m);
    if (8 * static_cast<long long>(kept.size()) <= n) {
        if (const auto p = groups_walk.run(low, high, limits.work)) return exact(*p);
        if (const auto p = dense_tails(kept, scores, m, low, high, limits.dense_work)) return exact(*p);
    } else {
        if (const auto p = dense_tails(kept, scores, m, low, high, limits.dense_work)) return exact(*p);
        if (const auto p = groups_walk.run(low, high, limits.work)) return exact(*p);
    }
    if (m <= limits.monte_carlo_size && n <= kLargestDrawnPool) return rank_sum_draws(kept, scores, m, low, high);
    return too_large();
}

PermutationP signed_rank_exact(const std::vector<TieGroup>& groups, const ExactLimits& limits) {
    const std::vector<TieGroup> kept = nonempty(groups);
    if (kept.empty()) return {};
    long long n = 0;
    for (const TieGroup& g : kept) n += g.size;
    if (n > kLargestPool) return too_large();
    const std::vector<long long> scores = doubled_midranks(kept);
    long long total = 0, positive = 0, factor = 0;
    for (std::size_t g = 0; g < kept.size(); ++g) {
        total += kept[g].size * scores[g];
        positive += kept[g].first * scores[g];
        factor = std::gcd(factor, scores[g]);
    }
    // T(+) and T(−) share one distribution: the tail beyond the smaller
    // is the lower one, and the two tails are mirror images.
    const long long smaller = std::min(positive, total - positive);
    if (2 * smaller == total) return exact(1);
    const long long bound = smaller / factor;
    long long work = 0, reach = 0;
    for (std::size_t g = 0; g < kept.size(); ++g) {
        reach = std::min(bound, reach + kept[g].size * (scores[g] / factor));
        work += kept[g].size * (reach + 1);
    }
    if (work > limits.dense_work) {
        if (n <= limits.monte_carlo_size) return signed_rank_draws(kept, scores, smaller, total - smaller);
        return too_large();
    }
    // Every sign pattern has probability 2^−n, within the range of a double
    // up to n = 1000.
    return exact(2 * (n <= 1000 ? lower_signed_tail<double>(kept, scores, factor, bound)
                                : lower_signed_tail<long double>(kept, scores, factor, bound)));
}

PermutationP rank_sum_exact(const std::vector<TieGroup>& groups) { return rank_sum_exact(groups, ExactLimits{}); }
PermutationP signed_rank_exact(const std::vector<TieGroup>& groups) { return signed_rank_exact(groups, ExactLimits{}); }

PermutationP rank_sum_exact(std::span<const double> x, std::span<const double> y) {
    std::vector<double> first(x.begin(), x.end()), second(y.begin(), y.end());
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    return rank_sum_exact(tie_groups(first, second));
}

PermutationP signed_rank_exact(std::span<const double> x, std::span<const double> y) {
    std::vector<double> positive, negative;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        // Rounded as the written test ranks them: differences that part
        // only in floating-point noise are ties.
        const auto d = static_cast<double>(RoundFloat(10, static_cast<long double>(x[i]) - y[i]));
        if (d > 0) positive.push_back(d);
        if (d < 0) negative.push_back(-d);
    }
    std::sort(positive.begin(), positive.end());
    std::sort(negative.begin(), negative.end());
    return signed_rank_exact(tie_groups(positive, negative));
}

}  // namespace velmora::rank
