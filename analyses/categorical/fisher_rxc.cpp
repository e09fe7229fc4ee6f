// The exact sum walks the columns one at a time (the network algorithm of
// Mehta and Patel). A node is what a partial table leaves: the remaining row
// totals, sorted, since the tables that complete it do not depend on which
// row holds which total. Each node keeps the distinct "past" values of the
// partial tables that reach it, Σ over their columns of
// log(c_j! / Π_i x_ij!), with how many partial tables share each. A table's
// probability is exp(its full value + Σ log r_i! − log N!), so a past value
// and the node's bounds on what the remaining columns can add settle at once
// whether every completion counts (then their whole mass, known in closed
// form, is added) or none does; only the undecided pasts are expanded.
//
// The bounds relax the problem to one margin: with only the column totals
// (or only the row totals) kept, the most probable completion spreads each
// column (row) as evenly as the other totals allow and the least probable
// heaps it on the largest; the tighter of the two relaxations is taken.
//
// The random tables are drawn row by row, each cell from the hypergeometric
// law of what its row and the remaining columns leave, which is the law of
// a uniformly random table with the observed margins.
#include "analyses/categorical/fisher_rxc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "analyses/common/exact_rows.h"

namespace velmora::categorical {

namespace {

// Probabilities within this ratio of the observed one count as equal.
constexpr long double kTies = 1e-7L;
// Past values closer than this are one value.
constexpr double kSamePast = 1e-12;

using Margins = std::vector<long long>;

// Doubles keep the many pasts small; their rounding (below 1e-13 of a
// probability) is far inside the tolerance of the test.
struct Past {
    double value;
    double tables;  // how many partial tables reach the node with it
};

// Σ log x_i! of `total` spread over cells with these caps: as evenly as the
// caps allow (the least) or heaped on the largest caps (the most).
long double least_spread(const LogFactorials& lf, Margins caps, long long total) {
    std::sort(caps.begin(), caps.end());
    long double sum = 0;
    for (std::size_t i = 0; i < caps.size(); ++i) {
        const auto left = static_cast<long long>(caps.size() - i);
        const long long even = total / left;
        const long long x = std::min(caps[i], even);
        // The cells after a capped one share what it could not take; the
        // remainder of an even split goes one to a cell.
        if (caps[i] <= even) {
            sum += lf(x);
            total -= x;
        } else {
            const long long extra = total % left;
            sum += static_cast<long double>(left - extra) * lf(even) + static_cast<long double>(extra) * lf(even + 1);
            return sum;
        }
    }
    return sum;
}

long double most_heaped(const LogFactorials& lf, Margins caps, long long total) {
    std::sort(caps.begin(), caps.end(), std::greater<>());
    long double sum = 0;
    for (const long long cap : caps) {
        const long long x = std::min(cap, total);
        sum += lf(x);
        total -= x;
        if (total == 0) break;
    }
    return sum;
}

// The most rows a node keys on; wider tables are drawn at random.
constexpr std::size_t kMaxKey = 8;
using Key = std::array<long long, kMaxKey>;

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        std::size_t h = 1469598103934665603ULL;
        for (const long long v : key) h = (h ^ static_cast<std::size_t>(v)) * 1099511628211ULL;
        // The high bits mixed into the low, which pick the slot.
        return h ^ (h >> 29);
    }
};

// Every way to split `total` over rows with the remaining totals `left`
// (sorted ascending). Rows with equal totals lead to the same node, so only
// the splits that do not rise within a run of equal totals are visited,
// each with the number of splits it stands for.
class Splits {
public:
    Splits(const Key& left, std::size_t rows, long long total) : left_(left), rows_(rows), total_(total) {
        after_[rows] = 0;
        for (std::size_t i = rows; i-- > 0;) after_[i] = after_[i + 1] + left[i];
    }

    // visit(x, ways) for each split; stops early when visit returns false.
    template <class Visit>
    bool each(Visit&& visit) {
        return step(0, total_, visit);
    }

private:
    template <class Visit>
    bool step(std::size_t i, long long rest, Visit& visit) {
        if (i + 1 == rows_) {
            if (rest > left_[i] || (i > 0 && left_[i] == left_[i - 1] && rest > x_[i - 1])) return true;
            x_[i] = rest;
            return visit(x_, ways());
        }
        long long top = std::min(left_[i], rest);
        if (i > 0 && left_[i] == left_[i - 1]) top = std::min(top, x_[i - 1]);
        for (long long v = std::max(0LL, rest - after_[i + 1]); v <= top; ++v) {
            x_[i] = v;
            if (!step(i + 1, rest - v, visit)) return false;
        }
        return true;
    }

    // Distinct orders of the split within each run of equal totals.
    long double ways() const {
        static constexpr long double factorial[] = {1, 1, 2, 6, 24, 120, 720, 5040, 40320};
        long double ways = 1;
        std::size_t run_start = 0;
        for (std::size_t i = 1; i <= rows_; ++i) {
            if (i < rows_ && left_[i] == left_[run_start]) continue;
            ways *= factorial[i - run_start];
            std::size_t same = 1;
            for (std::size_t k = run_start + 1; k <= i; ++k) {
                if (k < i && x_[k] == x_[k - 1]) {
                    ++same;
                } else {
                    ways /= factorial[same];
                    same = 1;
                }
            }
            run_start = i;
        }
        return ways;
    }

    const Key& left_;
    std::size_t rows_;
    long long total_;
    Key x_{};
    std::array<long long, kMaxKey + 1> after_{};
};

// The nodes of one column of the network with their pasts, found by their
// remaining totals in an open-addressed table (a node is looked up once per
// edge, the commonest step of the walk). Nodes and their lists are kept
// from stage to stage and only emptied, so that a stage reuses the memory
// of the one before last.
class Stage {
public:
    // The pasts of the node with these remaining totals, made empty the
    // first time it is asked for in a stage.
    std::vector<Past>& node(const Key& left) {
        if (2 * (used_ + 1) > slots_.size()) grow();
        std::size_t at = KeyHash{}(left) & (slots_.size() - 1);
        for (; slots_[at] != kFree; at = (at + 1) & (slots_.size() - 1))
            if (nodes_[slots_[at]].first == left) return nodes_[slots_[at]].second;
        slots_[at] = used_;
        if (used_ == nodes_.size()) nodes_.emplace_back();
        nodes_[used_].first = left;
        nodes_[used_].second.clear();
        return nodes_[used_++].second;
    }
    std::size_t size() const { return used_; }
    const Key& key(std::size_t at) const { return nodes_[at].first; }
    std::vector<Past>& pasts(std::size_t at) { return nodes_[at].second; }
    void clear() {
        std::fill(slots_.begin(), slots_.end(), kFree);
        used_ = 0;
    }

private:
    static constexpr std::size_t kFree = std::numeric_limits<std::size_t>::max();

    void grow() {
        slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), kFree);
        for (std::size_t n = 0; n < used_; ++n) {
            std::size_t at = KeyHash{}(nodes_[n].first) & (slots_.size() - 1);
            while (slots_[at] != kFree) at = (at + 1) & (slots_.size() - 1);
            slots_[at] = n;
        }
    }

    std::vector<std::size_t> slots_;  // a power of two, at most half used
    std::vector<std::pair<Key, std::vector<Past>>> nodes_;
    std::size_t used_ = 0;
};

class Network {
public:
    Network(Margins rows, Margins cols, const LogFactorials& lf) : rows_(std::move(rows)), cols_(std::move(cols)), lf_(lf) {
        col_sums_.assign(cols_.size() + 1, 0);
        for (std::size_t j = cols_.size(); j-- > 0;) col_sums_[j] = col_sums_[j + 1] + cols_[j];
        log_cols_.assign(cols_.size() + 1, 0);
        for (std::size_t j = cols_.size(); j-- > 0;) log_cols_[j] = log_cols_[j + 1] + lf(cols_[j]);
        constant_ = -lf(col_sums_[0]);
        for (const long long r : rows_) constant_ += lf(r);
    }

    // The P of the tables whose value is at most `threshold`, or nothing
    // once the work passes `limit`.
    std::optional<long double> run(long double threshold, long long limit) {
        const std::size_t k = rows_.size();
        Stage stage, next;
        Key start{};
        std::copy(rows_.begin(), rows_.end(), start.begin());
        std::sort(start.begin(), start.begin() + static_cast<std::ptrdiff_t>(k));
        stage.node(start).push_back({0.0, 1.0});
        long double p = 0;
        long long work = 0;
        std::vector<Past> open;
        // The last two columns are settled at once: the split of the first
        // of them fixes the second.
        const std::size_t last_pair = cols_.size() - 2;
        for (std::size_t j = 0; j <= last_pair; ++j) {
            next.clear();
            for (std::size_t at = 0; at < stage.size(); ++at) {
                const Key& left = stage.key(at);
                const std::vector<Past>& pasts = stage.pasts(at);
                const Bounds b = j == last_pair ? pair_bounds(left) : bounds(left, j);
                // In doubles: the mass of a past is far inside their precision.
                const auto settled = static_cast<double>(b.mass + constant_);
                open.clear();
                for (const Past& past : pasts) {
                    if (past.value + b.most <= threshold)
                        p += past.tables * std::exp(past.value + settled);
                    else if (past.value + b.least <= threshold)
                        open.push_back(past);
                }
                work += static_cast<long long>(pasts.size()) + 20;
                if (open.empty()) continue;
                if (j == last_pair) {
                    const auto sum = last_pair_sum(left, open, threshold, work, limit);
                    if (!sum) return std::nullopt;
                    p += *sum;
                    continue;
                }
                const long double column = lf_(cols_[j]);
                Splits(left, k, cols_[j]).each([&](const Key& x, long double ways) {
                    Key child{};
                    long double logs = column;
                    for (std::size_t i = 0; i < k; ++i) {
                        child[i] = left[i] - x[i];
                        logs -= lf_(x[i]);
                    }
                    std::sort(child.begin(), child.begin() + static_cast<std::ptrdiff_t>(k));
                    std::vector<Past>& into = next.node(child);
                    const auto edge = static_cast<double>(logs);
                    const auto times = static_cast<double>(ways);
                    for (const Past& past : open) into.push_back({past.value + edge, past.tables * times});
                    // A node looked up costs as much as some twenty pasts.
                    work += static_cast<long long>(open.size()) + 20;
                    return work <= limit;
                });
                if (work > limit) return std::nullopt;
            }
            for (std::size_t at = 0; at < next.size(); ++at) merge(next.pasts(at));
            std::swap(stage, next);
        }
        return p;
    }

private:
    struct Bounds {
        long double most;   // the largest value the remaining columns can add
        long double least;  // the smallest
        long double mass;   // log of Σ over completions of exp(their value)
    };

    long double mass(const Key& left) const {
        long double n = 0, logs = 0;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            n += left[i];
            logs += lf_(left[i]);
        }
        return lf_(static_cast<long long>(n)) - logs;
    }

    Bounds bounds(const Key& left, std::size_t j) const {
        const Margins rows(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(rows_.size()));
        long double even_cols = 0, heaped_cols = 0, even_rows = 0, heaped_rows = 0;
        for (std::size_t c = j; c < cols_.size(); ++c) {
            even_cols += least_spread(lf_, rows, cols_[c]);
            heaped_cols += most_heaped(lf_, rows, cols_[c]);
        }
        const Margins cols(cols_.begin() + static_cast<std::ptrdiff_t>(j), cols_.end());
        for (const long long r : rows) {
            even_rows += least_spread(lf_, cols, r);
            heaped_rows += most_heaped(lf_, cols, r);
        }
        const long double logs = log_cols_[j];
        return {logs - std::max(even_cols, even_rows), logs - std::min(heaped_cols, heaped_rows), mass(left)};
    }

    // Exact bounds of the last two columns: their value is
    // log a! + log b! − Σ_i (log x_i! + log (r_i − x_i)!), x the split of
    // the first, a sum of functions convex in each x_i. Its largest value
    // is reached by adding one at a time where it costs least; its smallest
    // at a vertex, where every row but one gives its whole total to one of
    // the two columns.
    Bounds pair_bounds(const Key& left) const {
        const std::size_t k = rows_.size();
        const long long a = cols_[cols_.size() - 2];
        const auto cost = [&](std::size_t i, long long x) { return lf_(x) + lf_(left[i] - x); };
        Key x{};
        long double least_cost = 0;
        for (std::size_t i = 0; i < k; ++i) least_cost += cost(i, 0);
        for (long long unit = 0; unit < a; ++unit) {
            std::size_t best = k;
            long double best_step = 0;
            for (std::size_t i = 0; i < k; ++i) {
                if (x[i] == left[i]) continue;
                const long double step = cost(i, x[i] + 1) - cost(i, x[i]);
                if (best == k || step < best_step) best = i, best_step = step;
            }
            ++x[best];
            least_cost += best_step;
        }
        long double most_cost = -std::numeric_limits<long double>::infinity();
        for (std::size_t free = 0; free < k; ++free)
            for (unsigned mask = 0; mask < (1U << k); ++mask) {
                if (mask >> free & 1) continue;
                long long taken = 0;
                long double c = 0;
                for (std::size_t i = 0; i < k; ++i)
                    if (i != free) {
                        const bool full = mask >> i & 1;
                        taken += full ? left[i] : 0;
                        c += lf_(left[i]);
                    }
                const long long rest = a - taken;
                if (rest < 0 || rest > left[free]) continue;
                most_cost = std::max(most_cost, c + cost(free, rest));
            }
        const long double logs = log_cols_[cols_.size() - 2];
        return {logs - least_cost, logs - most_cost, mass(left)};
    }

    // Σ over the node's open pasts of the probability of their completions
    // no more probable than the threshold: the completions' values sorted
    // once, each past's share found by bisection. Nothing once the work
    // passes `limit`: a wide node has more completions than a sum can visit.
    std::optional<long double> last_pair_sum(const Key& left, const std::vector<Past>& open, long double threshold,
                                             long long& work, long long limit) {
        const std::size_t k = rows_.size();
        const long long a = cols_[cols_.size() - 2];
        const long double logs = log_cols_[cols_.size() - 2];
        futures_.clear();
        Splits(left, k, a).each([&](const Key& x, long double ways) {
            long double value = logs;
            for (std::size_t i = 0; i < k; ++i) value -= lf_(x[i]) + lf_(left[i] - x[i]);
            futures_.push_back({static_cast<double>(value), static_cast<double>(ways)});
            return ++work <= limit;
        });
        if (work > limit) return std::nullopt;
        std::sort(futures_.begin(), futures_.end(), [](const Past& l, const Past& r) { return l.value < r.value; });
        const double top = futures_.back().value;
        cumulative_.assign(futures_.size() + 1, 0.0L);
        for (std::size_t i = 0; i < futures_.size(); ++i)
            cumulative_[i + 1] = cumulative_[i] + futures_[i].tables * std::exp(futures_[i].value - top);
        long double p = 0;
        for (const Past& past : open) {
            const auto end = std::upper_bound(futures_.begin(), futures_.end(), static_cast<double>(threshold - past.value),
                                              [](double v, const Past& f) { return v < f.value; });
            p += past.tables * std::exp(past.value + top + constant_) *
                 cumulative_[static_cast<std::size_t>(end - futures_.begin())];
        }
        work += static_cast<long long>(open.size());
        if (work > limit) return std::nullopt;
        return p;
    }

    static void merge(std::vector<Past>& pasts) {
        std::sort(pasts.begin(), pasts.end(), [](const Past& a, const Past& b) { return a.value < b.value; });
        std::size_t kept = 0;
        for (const Past& past : pasts) {
            if (kept > 0 && past.value - pasts[kept - 1].value <= kSamePast * std::max(1.0, std::fabs(past.value)))
                pasts[kept - 1].tables += past.tables;
            else
                pasts[kept++] = past;
        }
        pasts.resize(kept);
    }

    Margins rows_, cols_;
    const LogFactorials& lf_;
    std::vector<long long> col_sums_;  // of the columns from j on
    std::vector<long double> log_cols_;
    long double constant_ = 0;  // Σ log r_i! − log N!
    std::vector<Past> futures_;
    std::vector<long double> cumulative_;
};

// A hypergeometric draw: of `total` items, `good` marked, `draws` drawn; the
// number marked among them. Inversion outward from the mode.
long long hypergeometric(SeededDraws& random, long long total, long long good, long long draws, const LogFactorials& lf) {
    const long long lo = std::max(0LL, draws - (total - good)), hi = std::min(good, draws);
    if (lo == hi) return lo;
    const long long mode = std::clamp(static_cast<long long>((static_cast<double>(draws) + 1) * (static_cast<double>(good) + 1) /
                                                             (static_cast<double>(total) + 2)),
                                      lo, hi);
    const double at_mode = std::exp(static_cast<double>(lf.choose(good, mode) + lf.choose(total - good, draws - mode) -
                                                        lf.choose(total, draws)));
    double u = random.uniform() - at_mode;
    if (u < 0) return mode;
    const auto up = [&](long long k) {  // p(k + 1) / p(k)
        return static_cast<double>(good - k) * static_cast<double>(draws - k) /
               (static_cast<double>(k + 1) * static_cast<double>(total - good - draws + k + 1));
    };
    long long below = mode, above = mode;
    double p_below = at_mode, p_above = at_mode;
    while (below > lo || above < hi) {
        if (above < hi) {
            p_above *= up(above);
            ++above;
            u -= p_above;
            if (u < 0) return above;
        }
        if (below > lo) {
            p_below /= up(below - 1);
            --below;
            u -= p_below;
            if (u < 0) return below;
        }
    }
    return mode;  // rounding left a sliver of the unit interval
}

// Cost of the random tables, in nanoseconds or so, by either way of
// drawing them: shuffling the column labels of all but the largest row's
// subjects, or one hypergeometric draw per cell but the last row and column.
double shuffle_cost(const Margins& rows, const Margins& cols) {
    const long long n = std::accumulate(rows.begin(), rows.end(), 0LL);
    return static_cast<double>(kMonteCarloDraws) * (3.0 * static_cast<double>(n - *std::max_element(rows.begin(), rows.end())) +
                  2.0 * static_cast<double>(rows.size() * cols.size()));
}

double hypergeometric_cost(const Margins& rows, const Margins& cols) {
    return static_cast<double>(kMonteCarloDraws) * 100.0 * static_cast<double>((rows.size() - 1) * (cols.size() - 1));
}

// A million random tables with the margins; the share no more probable
// than the observed one. `value` of a table is Σ_j log c_j! − Σ log x_ij!.
PermutationP drawn(const Margins& rows, const Margins& cols, long double threshold, const LogFactorials& lf) {
    SeededDraws random;
    const std::size_t r = rows.size(), c = cols.size();
    long double logs_cols = 0;
    for (const long long total : cols) logs_cols += lf(total);
    // The value as a double: a million comparisons need no more.
    const auto limit = static_cast<double>(logs_cols - threshold);
    std::vector<double> log_factorial(static_cast<std::size_t>(*std::max_element(cols.begin(), cols.end())) + 1);
    for (std::size_t k = 0; k < log_factorial.size(); ++k) log_factorial[k] = static_cast<double>(lf(static_cast<long long>(k)));
    std::vector<long long> cells(r * c);
    long long hits = 0;
    if (shuffle_cost(rows, cols) <= hypergeometric_cost(rows, cols)) {
        // The largest row last: its cells are what the others leave.
        std::vector<std::size_t> order(r);
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rows[a] < rows[b]; });
        std::vector<std::uint32_t> labels;
        for (std::size_t j = 0; j < c; ++j) labels.insert(labels.end(), static_cast<std::size_t>(cols[j]), static_cast<std::uint32_t>(j));
        const auto n = static_cast<std::uint32_t>(labels.size());
        for (long long d = 0; d < kMonteCarloDraws; ++d) {
            std::fill(cells.begin(), cells.end(), 0);
            std::uint32_t at = 0;
            for (std::size_t k = 0; k + 1 < r; ++k) {
                long long* row = &cells[order[k] * c];
                for (long long s = 0; s < rows[order[k]]; ++s, ++at) {
                    std::swap(labels[at], labels[at + random.below(n - at)]);
                    ++row[labels[at]];
                }
            }
            long long* last = &cells[order[r - 1] * c];
            double sum = 0;
            for (std::size_t j = 0; j < c; ++j) {
                long long rest = cols[j];
                for (std::size_t k = 0; k + 1 < r; ++k) {
                    const long long x = cells[order[k] * c + j];
                    rest -= x;
                    sum += log_factorial[static_cast<std::size_t>(x)];
                }
                last[j] = rest;
                sum += log_factorial[static_cast<std::size_t>(rest)];
            }
            if (sum >= limit) ++hits;
        }
        return monte_carlo_p(hits, kMonteCarloDraws);
    }
    const long long n = std::accumulate(rows.begin(), rows.end(), 0LL);
    Margins left(c);
    for (long long d = 0; d < kMonteCarloDraws; ++d) {
        std::copy(cols.begin(), cols.end(), left.begin());
        long long pool = n;
        double sum = 0;
        for (std::size_t i = 0; i + 1 < r; ++i) {
            long long need = rows[i], rest = pool;
            for (std::size_t j = 0; j < c; ++j) {
                const long long x = j + 1 == c ? need : hypergeometric(random, rest, left[j], need, lf);
                rest -= left[j];
                left[j] -= x;
                need -= x;
                sum += log_factorial[static_cast<std::size_t>(x)];
            }
            pool -= rows[i];
        }
        for (const long long x : left) sum += log_factorial[static_cast<std::size_t>(x)];
        if (sum >= limit) ++hits;
    }
    return monte_carlo_p(hits, kMonteCarloDraws);
}

// How many ways `total` splits over at most kMaxKey cells with these caps:
// by inclusion and exclusion over the caps exceeded, each term the count
// C(rest + k − 1, k − 1) of splits without caps.
long double splits(const Margins& caps, long long total) {
    const std::size_t k = caps.size();
    long double ways = 0;
    for (unsigned mask = 0; mask < (1U << k); ++mask) {
        long long rest = total;
        long double sign = 1;
        for (std::size_t i = 0; i < k; ++i)
            if (mask >> i & 1) rest -= caps[i] + 1, sign = -sign;
        if (rest < 0) continue;
        long double free = 1;
        for (std::size_t i = 1; i < k; ++i) free = free * static_cast<long double>(rest + static_cast<long long>(i)) / static_cast<long double>(i);
        ways += sign * free;
    }
    return std::max(1.0L, ways);
}

}  // namespace

PermutationP fisher_rxc(const std::vector<std::vector<long double>>& counts, const RxcLimits& limits) {
    const std::size_t r = counts.size(), c = r == 0 ? 0 : counts[0].size();
    std::vector<std::vector<long long>> x(r, std::vector<long long>(c));
    for (std::size_t i = 0; i < r; ++i)
        for (std::size_t j = 0; j < c; ++j) {
            const long double v = counts[i][j];
            if (!(v >= 0 && v <= 1e15L && v == std::floor(v))) return {};
            x[i][j] = static_cast<long long>(v);
        }
    Margins rows, cols;
    std::vector<std::size_t> used_rows, used_cols;
    for (std::size_t i = 0; i < r; ++i) {
        const long long total = std::accumulate(x[i].begin(), x[i].end(), 0LL);
        if (total > 0) rows.push_back(total), used_rows.push_back(i);
    }
    for (std::size_t j = 0; j < c; ++j) {
        long long total = 0;
        for (std::size_t i = 0; i < r; ++i) total += x[i][j];
        if (total > 0) cols.push_back(total), used_cols.push_back(j);
    }
    PermutationP result;
    result.method = PermutationMethod::Exact;
    result.p = 1;
    // One row or column with counts: the observed table is the only one.
    if (rows.size() < 2 || cols.size() < 2) return result;

    const long long n = std::accumulate(rows.begin(), rows.end(), 0LL);
    const LogFactorials lf(n);
    long double cells = 0;
    for (const std::size_t i : used_rows)
        for (const std::size_t j : used_cols) cells += lf(x[i][j]);
    // The nodes are keyed by the shorter margin, and the longer is walked.
    if (rows.size() > cols.size()) std::swap(rows, cols);
    std::sort(cols.begin(), cols.end());
    long double observed = -cells;
    for (const long long total : cols) observed += lf(total);
    const long double threshold = observed + std::log1p(kTies);
    // Tables wider than the keys are drawn at random at once, and so are
    // tables whose walk could not end within its limit: a second column
    // splits once for every split of the first, and where those pairs
    // outnumber the limit's work many times over (large tables of five or
    // more rows and columns), the walk would only use up its time.
    const bool walkable = rows.size() <= kMaxKey &&
                          (cols.size() == 2 || splits(rows, cols[0]) * splits(rows, cols[1]) <=
                                                   50.0L * static_cast<long double>(limits.work));
    const std::optional<long double> p = walkable ? Network(rows, cols, lf).run(threshold, limits.work) : std::nullopt;
    if (p) {
        result.p = std::min(1.0L, *p);
        return result;
    }
    if (std::min(shuffle_cost(rows, cols), hypergeometric_cost(rows, cols)) <= limits.monte_carlo_cost)
        return drawn(rows, cols, threshold, lf);
    result = PermutationP{};
    result.method = PermutationMethod::TooLarge;
    return result;
}

void fisher_rxc_block(report::Table& table, const CountTable& counts, const Decimals& dec) {
    std::vector<std::vector<long double>> cells(static_cast<std::size_t>(counts.rows()));
    for (int i = 1; i <= counts.rows(); ++i)
        for (int j = 1; j <= counts.cols(); ++j) cells[static_cast<std::size_t>(i - 1)].push_back(counts.at(i, j));
    static constexpr PermutationWords words{
        "Fisher-Freeman-Halton精确检验：同边际合计下概率不大于观察表的全部表格的概率之和",
        "随机表格",
        "表格过大，未计算精确P",
        "频数不是整数",
    };
    table.title("Fisher精确概率");
    permutation_rows(table, fisher_rxc(cells), dec, words);
}

}  // namespace velmora::categorical
