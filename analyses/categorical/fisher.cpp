// The tables with the observed margins are indexed by their first cell k,
// from max(0, C1 − R2) to min(R1, C1). Their probabilities are log-concave
// in k, so the tables no more probable than a threshold form two tails,
// found by bisection, and the probabilities fall outward along each tail.
//
// Every probability is kept relative to the most probable table, as
// differences of log-gamma values that stay exact for 64-bit margins, and
// the P values are tail sums over the sum of the whole distribution. A tail
// is summed by the hypergeometric recurrence until the rest cannot change
// it; where that would take too many steps (very wide distributions), by
// the Euler–Maclaurin formula over a Simpson integral of the smooth
// log-gamma form. Either way the work does not grow with n.
#include "analyses/charts/figures.h"
#include "analyses/categorical/fisher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "analyses/categorical/texts.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/inputs.h"
#include "numeric/rounding.h"

namespace velmora {

namespace {

// Probabilities equal to the observed one up to rounding: the tolerance of
// established statistical software.
constexpr long double kTies = 1e-7L;
// A tail stops once what is left of it is below this share of its sum.
constexpr long double kNegligible = 1e-21L;
// -log(kNegligible): how far a logarithm falls before its terms stop counting.
constexpr long double kNegligibleLog = 48.4L;
// Tails that would need more recurrence steps than this are integrated.
constexpr long double kWalkBudget = 400000;

std::optional<long long> sum(long long x, long long y) {
    using limits = std::numeric_limits<long long>;
    if ((y > 0 && x > limits::max() - y) || (y < 0 && x < limits::min() - y)) return std::nullopt;
    return x + y;
}

// Stirling's series beyond its leading terms.
long double stirling_rest(long double y) {
    const long double y2 = y * y;
    return (1.0L / 12 - (1.0L / 360 - 1.0L / (1260 * y2)) / y2) / y;
}

// lgamma(x + d) − lgamma(x) for x, x + d > 0. Large arguments go through
// Stirling's formula so that the difference keeps its digits where the two
// log-gamma values are too large to subtract.
long double lgamma_step(long double x, long double d) {
    if (d == 0) return 0;
    const long double y = x + d;
    if (std::min(x, y) < 1e6L) return std::lgamma(y) - std::lgamma(x);
    return (x - 0.5L) * std::log1p(d / x) + d * std::log(y) - d + (stirling_rest(y) - stirling_rest(x));
}

class Tables {
public:
    Tables(long long r1, long long r2, long long c1, long long n)
        : r1_(r1), r2_(r2), c1_(c1), lo_(c1 > r2 ? c1 - r2 : 0), hi_(r1 < c1 ? r1 : c1) {
        const long double nn = n;
        const long double c2 = nn - c1_;
        const long double mode = std::floor((r1_ + 1) * (c1_ + 1) / (nn + 2));
        mode_ = mode < lo_ ? lo_ : mode > hi_ ? hi_ : static_cast<long long>(mode);
        spread_ = n > 1 ? std::sqrt(r1_ / nn * r2_ / nn * c1_ * c2 / (nn - 1)) : 0;
        total_ = tail(mode_, 1) + tail(mode_, -1) - 1;
    }

    long long lo() const { return lo_; }
    long long hi() const { return hi_; }
    long long mode() const { return mode_; }

    // log(p(k) / p(mode)), for real k too: the cells k, R1 − k, C1 − k,
    // R2 − C1 + k against those of the mode.
    long double log_q(long double k) const {
        const long double m = mode_, d = k - m;
        return -lgamma_step(m + 1, d) - lgamma_step(r1_ - m + 1, -d) - lgamma_step(c1_ - m + 1, -d) -
               lgamma_step(r2_ - c1_ + m + 1, d);
    }
    long double probability(long long k) const { return std::exp(log_q(k)) / total_; }
    // The sum of p(k) from `from` to the end of the support in the direction
    // `step`, along which the probabilities fall.
    long double tail_probability(long long from, int step) const { return tail(from, step) / total_; }

    // The last k before the mode, or the first after it, whose log_q does
    // not exceed the threshold; lo − 1 or hi + 1 when none does. The mode
    // itself must exceed it.
    long long lower_edge(long double log_threshold) const {
        if (log_q(lo_) > log_threshold) return lo_ - 1;
        long long in = lo_, out = mode_;
        while (out - in > 1) {
            const long long mid = in + (out - in) / 2;
            (log_q(mid) <= log_threshold ? in : out) = mid;
        }
        return in;
    }
    long long upper_edge(long double log_threshold) const {
        if (log_q(hi_) > log_threshold) return hi_ + 1;
        long long in = hi_, out = mode_;
        while (in - out > 1) {
            const long long mid = out + (in - out) / 2;
            (log_q(mid) <= log_threshold ? in : out) = mid;
        }
        return in;
    }

private:
    // p(k + step) / p(k).
    long double ratio(long long k, int step) const {
        const long double a = k, b = r1_ - a, c = c1_ - a, d = r2_ - c1_ + a;
        return step > 0 ? b * c / ((a + 1) * (d + 1)) : a * d / ((b + 1) * (c + 1));
    }

    // Σ p(k)/p(mode) from `from` outward.
    long double tail(long long from, int step) const {
        if (from < lo_ || from > hi_) return 0;
        const long long steps = step > 0 ? hi_ - from : from - lo_;
        const long double fall = -std::log(ratio(from, step));
        const long double walk = std::min({static_cast<long double>(steps), kNegligibleLog / fall,
                                           12 * spread_ + 64});
        return walk <= kWalkBudget ? walked_tail(from, step) : integrated_tail(from, step, steps);
    }

    long double walked_tail(long long from, int step) const {
        long double term = std::exp(log_q(from));
        long double total = term;
        for (long long k = from; step > 0 ? k < hi_ : k > lo_; k += step) {
            const long double r = ratio(k, step);
            term *= r;
            total += term;
            // The ratios keep falling outward, so the rest is at most
            // term·r/(1 − r).
            if (term == 0 || (r < 1 && term * r / (1 - r) <= total * kNegligible)) break;
        }
        return total;
    }

    // Σ g(j) for j = 0 … steps, g(t) = p(from + step·t)/p(mode):
    // ∫ g + (g(0) + g(steps))/2 + (g′(steps) − g′(0))/12; the higher terms
    // of the formula vanish for distributions this wide. Simpson panels are
    // kept narrow against both the spread and the local fall of log g.
    long double integrated_tail(long long from, int step, long long steps) const {
        const auto log_g = [&](long double t) { return log_q(from + step * t); };
        const auto slope = [&](long double t) { return log_g(t + 0.5L) - log_g(t - 0.5L); };
        const long double widest = spread_ / 64;
        const auto width = [&](long double fall) { return std::min(widest, 0.05L / std::max(fall, 1e-30L)); };

        long double at = log_g(0);
        long double total = std::exp(at) * (0.5L - slope(0) / 12);
        long double t = 0, w = width(-slope(0));
        while (t < steps) {
            w = std::min(w, steps - t);
            const long double mid = log_g(t + w / 2), end = log_g(t + w);
            const long double panel = w / 6 * (std::exp(at) + 4 * std::exp(mid) + std::exp(end));
            total += panel;
            t += w;
            if (t >= steps) {
                total += std::exp(end) * (0.5L + slope(steps) / 12);
                break;
            }
            if (panel <= total * kNegligible) break;
            w = width((at - end) / w);
            at = end;
        }
        return total;
    }

    long double r1_, r2_, c1_;
    long long lo_, hi_, mode_ = 0;
    long double spread_ = 0;
    long double total_ = 1;
};

struct Margins {
    long long r1, r2, c1, n;
};

std::optional<Margins> margins(long long a, long long b, long long c, long long d) {
    if (a < 0 || b < 0 || c < 0 || d < 0) return std::nullopt;
    const auto r1 = sum(a, b), r2 = sum(c, d), c1 = sum(a, c);
    if (!r1 || !r2 || !c1) return std::nullopt;
    const auto n = sum(*r1, *r2);
    if (!n) return std::nullopt;
    return Margins{*r1, *r2, *c1, *n};
}

}  // namespace

long double table_probability(long long a, long long b, long long c, long long d) {
    const auto m = margins(a, b, c, d);
    if (!m) return 0;
    return Tables(m->r1, m->r2, m->c1, m->n).probability(a);
}

FisherP fisher(long long a, long long b, long long c, long long d) {
    const auto m = margins(a, b, c, d);
    if (!m) return {};
    const Tables tables(m->r1, m->r2, m->c1, m->n);
    const long double log_threshold = tables.log_q(a) + std::log1p(kTies);

    FisherP p;
    // The tail on the side of ad − bc (the upper one when there is no
    // association at all); the products are exact below 2^32 per cell.
    const long double ad = static_cast<long double>(a) * d, bc = static_cast<long double>(b) * c;
    const long double one_sided = ad >= bc ? tables.tail_probability(a, 1) : tables.tail_probability(a, -1);
    p.one_sided = std::fmin(1.0L, one_sided);
    // The mode within the tolerance: every table counts.
    if (log_threshold >= 0) {
        p.two_sided = 1;
    } else {
        p.two_sided = tables.tail_probability(tables.lower_edge(log_threshold), -1) +
                      tables.tail_probability(tables.upper_edge(log_threshold), 1);
        p.two_sided = std::fmin(1.0L, p.two_sided);
    }
    return p;
}

Outcome fisher_exact(const ActionInput& input) {
    report::Document doc(input.style);
    const Inputs in(input, "jszjgl");
    const long long a = in.integer("fisherEdit1"), b = in.integer("fisherEdit2");
    const long long c = in.integer("fisherEdit4"), d = in.integer("fisherEdit5");
    // Counts a table may hold keep every margin well inside 64 bits.
    const auto problem =
        in.ok() ? count_problem(std::array{in.real("fisherEdit1"), in.real("fisherEdit2"),
                                           in.real("fisherEdit4"), in.real("fisherEdit5")})
                : std::optional<std::string>(in.message());
    if (problem) {
        Outcome out = stop(*problem);
        out.focus = "fisherEdit1";
        return out;
    }
    const FisherP p = fisher(a, b, c, d);
    report::Table table;
    table.title("Fisher精确检验")
        .row("P(双侧)", report::p_text(input.dec.p_dec, p.two_sided))
        .row("P(单侧)", report::p_text(input.dec.p_dec, p.one_sided));
    doc << table;
    const auto cell = [](long long count) { return static_cast<long double>(count); };
    Outcome out = charts::with_figure(
        show(doc, 2, input), charts::figure_of(charts::table_percentages({{cell(a), cell(b)}, {cell(c), cell(d)}})));
    out.edits = {{"fisherEdit3", std::to_string(a + b)}, {"fisherEdit6", std::to_string(c + d)},
                 {"fisherEdit7", std::to_string(a + c)}, {"fisherEdit8", std::to_string(b + d)},
                 {"fisherEdit9", std::to_string(a + b + c + d)}};
    out.focus = "fisherEdit1";
    return out;
}

}  // namespace velmora
