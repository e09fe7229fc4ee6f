// The rank-sum P is the sum of two tails of the distribution of the
// smaller sample's doubled rank sum. Two recursions reach it, and the one
// whose work stays within its limit is taken:
// - with few, large tie groups, a walk over the groups that keeps only the
//   partial sums that occur, for each count of first-sample members placed
//   so far, with the probability of reaching each (the members of a group
//   are drawn by the hypergeometric law of what is left, so the
//   probabilities of a stage sum to one and never overflow);
// - with many distinct values, a walk over the groups that holds, for each
//   count placed so far, dense bands of the partial sums (below).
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
#include <memory>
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

long long floor_div(long long a, long long b) { return a / b - (a % b != 0 && a < 0); }

// P(S ≤ low or S ≥ high) by a walk over the tie groups in order of value
// that holds, for each count k of first-sample members placed so far, the
// probabilities of the partial sums still undecided, densely: a group of t
// equal scores a moves (k, s) to (k + j, s + j·a) with the hypergeometric
// chance of j of the t among what is left. A partial sum is undecided while
// its completions straddle `low` or straddle `high`; the two bands of such
// sums are held apart once the rest can no longer reach from one to the
// other, and what falls below the lower band or above the upper one is
// counted at once. A count's t + 1 sources are neighbours, so one group is
// a single pass through memory however many members it has; with many
// distinct values this is far quicker than keeping sums sparse, and the
// work is known before it starts.
class BandedTails {
public:
    // `scores` divided by their common `factor`, whose multiples alone the
    // sums can take.
    BandedTails(const std::vector<TieGroup>& groups, const std::vector<long long>& scores, long long m, long long factor)
        : m_(m) {
        starts_.push_back(0);
        sums_.push_back(0);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            sizes_.push_back(groups[g].size);
            scores_.push_back(scores[g] / factor);
            n_ += groups[g].size;
            starts_.push_back(n_);
            sums_.push_back(sums_.back() + groups[g].size * scores_.back());
        }
    }

    // Cells the walk will fill, times the sources each is read from; stops
    // counting past `limit`.
    long double work(long long low, long long high, long long limit) const {
        long double cells = 0;
        for (std::size_t g = 0; g < sizes_.size() && cells <= limit; ++g) {
            const long long placed = starts_[g + 1];
            for (long long k = first_count(placed); k <= last_count(placed); ++k) {
                const Bands b = bands(placed, k, low, high);
                const long long sources =
                    std::min(sizes_[g], k - first_count(starts_[g])) + 1 - std::max(0LL, k - last_count(starts_[g]));
                cells += static_cast<long double>(b.width(0) + b.width(1)) * static_cast<long double>(sources);
            }
        }
        return cells;
    }

    template <class Real>
    long double run(long long low, long long high, const LogFactorials& lf) const {
        // The empty start, decided at once where every draw is in one tail.
        if (most(m_) <= low || least(0, m_) >= high) return 1;
        std::vector<Layout> current(static_cast<std::size_t>(m_) + 1), next(current.size());
        // Each stage's bands lie in one array, allocated once; every cell of
        // a stage is written once, so the arrays are left uncleared.
        const std::size_t largest = largest_stage(low, high);
        auto current_p = std::make_unique_for_overwrite<Real[]>(largest);
        auto next_p = std::make_unique_for_overwrite<Real[]>(largest);
        if (current[0].place(bands(0, 0, low, high), 0) == 0) return 0;
        current_p[0] = 1;
        std::vector<Source<Real>> sources;
        long double tail = 0;
        for (std::size_t g = 0; g < sizes_.size(); ++g) {
            const long long t = sizes_[g], a = scores_[g], before = starts_[g], placed = starts_[g + 1];
            const long long left = n_ - before;
            std::size_t cells = 0;
            for (long long k = first_count(placed); k <= last_count(placed); ++k)
                cells = next[static_cast<std::size_t>(k)].place(bands(placed, k, low, high), cells);
            for (long long k = first_count(placed); k <= last_count(placed); ++k) {
                const long long r = m_ - k;
                // Sums at or below `lower` end in the lower tail whatever
                // follows; at or above `upper` in the upper.
                const long long lower = low - most(r), upper = high - least(placed, r);
                const long long j_first = std::max(0LL, k - last_count(before));
                const long long j_last = std::min(t, k - first_count(before));
                sources.clear();
                for (long long j = j_first; j <= j_last; ++j) {
                    const long long wanted = r + j;  // members still to place before the group
                    const long double chance =
                        std::exp(lf.choose(t, j) + lf.choose(left - t, wanted - j) - lf.choose(left, wanted));
                    tail += chance * undecided(current[static_cast<std::size_t>(k - j)], current_p.get(), j * a,
                                               lower, upper, static_cast<Real>(chance), sources);
                }
                gather(sources, next[static_cast<std::size_t>(k)], next_p.get());
            }
            std::swap(current, next);
            std::swap(current_p, next_p);
        }
        return tail;
    }

private:
    // Up to two bands of undecided sums, [lo, hi] each, the lower first.
    struct Bands {
        int count = 0;
        long long lo[2] = {0, 0}, hi[2] = {-1, -1};
        long long width(int i) const { return i < count ? hi[i] - lo[i] + 1 : 0; }
    };

    // Where a count's bands lie in its stage's array.
    struct Layout {
        int count = 0;
        long long lo[2] = {0, 0};
        std::size_t at[2] = {0, 0}, size[2] = {0, 0};

        // Lays the bands out from `from` on; returns where the next count starts.
        std::size_t place(const Bands& b, std::size_t from) {
            count = b.count;
            for (int i = 0; i < count; ++i) {
                lo[i] = b.lo[i];
                at[i] = from;
                size[i] = static_cast<std::size_t>(b.width(i));
                from += size[i];
            }
            return from;
        }
    };

    // A run of sums still undecided after the group: p[i], times `chance`,
    // lands on the sum first + i, for i from 0 to size − 1.
    template <class Real>
    struct Source {
        const Real* p;
        long long first, size;
        Real chance;
    };

    // The sums of `from`, shifted: returns the mass (before `chance`) that
    // lands at or below `lower` or at or above `upper`, and keeps the runs
    // between as sources of the next stage.
    template <class Real>
    static long double undecided(const Layout& from, const Real* from_p, long long shift, long long lower,
                                 long long upper, Real chance, std::vector<Source<Real>>& sources) {
        long double settled = 0;
        for (int i = 0; i < from.count; ++i) {
            const Real* in = from_p + from.at[i];
            const long long first = from.lo[i] + shift, size = static_cast<long long>(from.size[i]);
            const long long below = std::clamp(lower - first + 1, 0LL, size);
            const long long above = std::clamp(upper - first, below, size);
            Real mass = 0;
            for (long long s = 0; s < below; ++s) mass += in[s];
            for (long long s = above; s < size; ++s) mass += in[s];
            settled += static_cast<long double>(mass);
            if (below < above) sources.push_back({in + below, first + below, above - below, chance});
        }
        return settled;
    }

    // Each cell of `into`'s bands: the sum over the sources that land on
    // it, added up a block at a time so that the block stays in the
    // nearest cache while every source is added.
    template <class Real>
    static void gather(const std::vector<Source<Real>>& sources, const Layout& into, Real* into_p) {
        constexpr long long kBlock = 512;
        Real block[kBlock];
        for (int o = 0; o < into.count; ++o) {
            const long long size = static_cast<long long>(into.size[o]);
            for (long long start = 0; start < size; start += kBlock) {
                const long long lo = into.lo[o] + start, length = std::min(kBlock, size - start);
                std::fill(block, block + length, Real(0));
                for (const Source<Real>& source : sources) {
                    const long long begin = std::max(lo, source.first), end = std::min(lo + length, source.first + source.size);
                    if (begin >= end) continue;
                    const Real* in = source.p + (begin - source.first);
                    Real* out = block + (begin - lo);
                    for (long long s = 0; s < end - begin; ++s) out[s] += in[s] * source.chance;
                }
                std::copy(block, block + length, into_p + into.at[o] + start);
            }
        }
    }

    // The most cells any stage holds.
    std::size_t largest_stage(long long low, long long high) const {
        long long largest = 1;
        for (std::size_t g = 0; g < sizes_.size(); ++g) {
            long long cells = 0;
            for (long long k = first_count(starts_[g + 1]); k <= last_count(starts_[g + 1]); ++k) {
                const Bands b = bands(starts_[g + 1], k, low, high);
                cells += b.width(0) + b.width(1);
            }
            largest = std::max(largest, cells);
        }
        return static_cast<std::size_t>(largest);
    }

    long long first_count(long long placed) const { return std::max(0LL, m_ - (n_ - placed)); }
    long long last_count(long long placed) const { return std::min(placed, m_); }

    // The sum of the scores of the lowest `positions` places.
    long long below(long long positions) const {
        const auto g = static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), positions) - starts_.begin()) - 1;
        if (g + 1 >= starts_.size()) return sums_.back();
        return sums_[g] + (positions - starts_[g]) * scores_[g];
    }
    // The least and the most r members can add from the places after `placed`.
    long long least(long long placed, long long r) const { return below(placed + r) - below(placed); }
    long long most(long long r) const { return sums_.back() - below(n_ - r); }

    // The undecided sums of k members among the first `placed` places.
    Bands bands(long long placed, long long k, long long low, long long high) const {
        const long long r = m_ - k;
        const long long reach_lo = below(k), reach_hi = below(placed) - below(placed - k);
        const long long rest_lo = least(placed, r), rest_hi = most(r);
        Bands b;
        const long long lo[2] = {std::max(reach_lo, low - rest_hi + 1), std::max(reach_lo, high - rest_hi)};
        const long long hi[2] = {std::min(reach_hi, low - rest_lo), std::min(reach_hi, high - rest_lo - 1)};
        for (int i = 0; i < 2; ++i) {
            if (lo[i] > hi[i]) continue;
            if (b.count == 1 && lo[i] <= b.hi[0] + 1) {
                b.hi[0] = std::max(b.hi[0], hi[i]);
                continue;
            }
            b.lo[b.count] = lo[i];
            b.hi[b.count] = hi[i];
            ++b.count;
        }
        return b;
    }

    long long m_;
    long long n_ = 0;
    std::vector<long long> sizes_, scores_;
    std::vector<long long> starts_;  // places before each group, then n
    std::vector<long long> sums_;    // their scores' sum
};

// The banded walk on the doubled midranks divided by their common factor.
class DenseTails {
public:
    DenseTails(const std::vector<TieGroup>& groups, const std::vector<long long>& scores, long long m, long long low,
               long long high)
        : groups_(groups.size()), m_(m), n_(0), factor_(0) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            n_ += groups[g].size;
            factor_ = std::gcd(factor_, scores[g]);
        }
        lower_ = floor_div(low, factor_);
        upper_ = -floor_div(-high, factor_);
        walk_.emplace(groups, scores, m, factor_);
    }

    // Cells times sources, counted up to a little past `limit`.
    long double work(long long limit) const {
        // Counting the cells alone visits every count of every group.
        const long double counting = static_cast<long double>(groups_) * static_cast<long double>(m_ + 1);
        return counting > static_cast<long double>(limit) ? counting : walk_->work(lower_, upper_, limit);
    }

    long double run() const {
        // Doubles are quicker; below some 1e-295 a draw's probability needs
        // the range of long double.
        const LogFactorials lf(n_);
        if (lf.choose(n_, m_) < 680) return walk_->run<double>(lower_, upper_, lf);
        return walk_->run<long double>(lower_, upper_, lf);
    }

private:
    std::size_t groups_;
    long long m_, n_, factor_;
    long long lower_ = 0, upper_ = 0;
    std::optional<BandedTails> walk_;
};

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
    // The banded walk's work is known before it starts, the sparse walk's
    // only as it goes. The banded walk is the quicker unless a handful of
    // large tie groups (grades of ranked data) leave few distinct sums, and
    // then it is taken first only where it is cheap anyway. Each is tried
    // where the other gives up.
    const DenseTails dense(kept, scores, m, low, high);
    const long double dense_work = dense.work(limits.dense_work);
    const bool dense_fits = dense_work <= static_cast<long double>(limits.dense_work);
    const bool few_groups = kept.size() <= 16 && 8 * static_cast<long long>(kept.size()) <= n;
    if (dense_fits && (!few_groups || dense_work <= static_cast<long double>(limits.dense_work) / 4))
        return exact(dense.run());
    if (const auto p = RankSumTails(kept, scores, m).run(low, high, limits.work)) return exact(*p);
    if (dense_fits) return exact(dense.run());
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
