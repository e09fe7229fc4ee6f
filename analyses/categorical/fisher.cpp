// The tables with the observed margins are indexed by their first cell k,
// from max(0, C1 − R2) to min(R1, C1). Their probabilities are unimodal
// (log-concave) in k, so the tables no more probable than a threshold form
// two tails, found by bisection on the logarithm of the probability, and
// each tail is summed outward by the hypergeometric recurrence until the
// rest can no longer change the sum. The work grows with the spread of the
// distribution, √n, not with n.
#include "analyses/categorical/fisher.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "analyses/categorical/common.h"
#include "numeric/rounding.h"

namespace velmora {

namespace {

// Probabilities equal to the observed one up to rounding: the tolerance of
// established statistical software.
constexpr long double kTies = 1e-7L;
// A tail stops once what is left of it is below this share of its sum.
constexpr long double kNegligible = 1e-21L;

std::optional<long long> sum(long long x, long long y) {
    using limits = std::numeric_limits<long long>;
    if ((y > 0 && x > limits::max() - y) || (y < 0 && x < limits::min() - y)) return std::nullopt;
    return x + y;
}

class Tables {
public:
    Tables(long long r1, long long r2, long long c1, long long n)
        : r1_(r1), r2_(r2), c1_(c1), lo_(c1 > r2 ? c1 - r2 : 0), hi_(r1 < c1 ? r1 : c1) {
        const long double c2 = static_cast<long double>(n - c1);
        log_scale_ = std::lgamma(r1_ + 1) + std::lgamma(r2_ + 1) + std::lgamma(c1_ + 1) +
                     std::lgamma(c2 + 1) - std::lgamma(static_cast<long double>(n) + 1);
        const long double mode = std::floor((r1_ + 1) * (c1_ + 1) / (n + 2.0L));
        mode_ = mode < lo_ ? lo_ : mode > hi_ ? hi_ : static_cast<long long>(mode);
    }

    long long lo() const { return lo_; }
    long long hi() const { return hi_; }
    long long mode() const { return mode_; }

    long double log_p(long long k) const {
        const long double a = k;
        return log_scale_ - std::lgamma(a + 1) - std::lgamma(r1_ - a + 1) -
               std::lgamma(c1_ - a + 1) - std::lgamma(r2_ - c1_ + a + 1);
    }

    // p(k + step) / p(k).
    long double ratio(long long k, int step) const {
        const long double a = k, b = r1_ - a, c = c1_ - a, d = r2_ - c1_ + a;
        return step > 0 ? b * c / ((a + 1) * (d + 1)) : a * d / ((b + 1) * (c + 1));
    }

    // The sum of p(k) from `from` to the end of the support in the direction
    // `step`, along which the probabilities fall.
    long double tail(long long from, int step) const {
        if (from < lo_ || from > hi_) return 0;
        long double term = std::exp(log_p(from));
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

    // The last k before the mode, or the first after it, whose probability
    // does not exceed exp(log_threshold); lo − 1 or hi + 1 when none does.
    // The mode itself must exceed it.
    long long lower_edge(long double log_threshold) const {
        if (log_p(lo_) > log_threshold) return lo_ - 1;
        long long in = lo_, out = mode_;  // log_p(in) <= threshold
        while (out - in > 1) {
            const long long mid = in + (out - in) / 2;
            (log_p(mid) <= log_threshold ? in : out) = mid;
        }
        return in;
    }
    long long upper_edge(long double log_threshold) const {
        if (log_p(hi_) > log_threshold) return hi_ + 1;
        long long in = hi_, out = mode_;
        while (in - out > 1) {
            const long long mid = out + (in - out) / 2;
            (log_p(mid) <= log_threshold ? in : out) = mid;
        }
        return in;
    }

private:
    long double r1_, r2_, c1_;
    long long lo_, hi_, mode_ = 0;
    long double log_scale_ = 0;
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

long double qqglpz(long long a, long long b, long long c, long long d) {
    const auto m = margins(a, b, c, d);
    if (!m) return 0;
    return std::exp(Tables(m->r1, m->r2, m->c1, m->n).log_p(a));
}

FisherP fisher(long long a, long long b, long long c, long long d) {
    const auto m = margins(a, b, c, d);
    if (!m) return {};
    const Tables tables(m->r1, m->r2, m->c1, m->n);
    const long double log_threshold = tables.log_p(a) + std::log1p(kTies);

    FisherP p;
    // The sign of ad − bc; the products are exact below 2^32 per cell. On
    // either side of the expected table the probabilities fall outward from
    // the observed one, so its own tail is the smaller; with no association
    // at all both tails are walked and the smaller taken.
    const long double ad = static_cast<long double>(a) * d, bc = static_cast<long double>(b) * c;
    const long double one_sided = ad > bc   ? tables.tail(a, 1)
                                  : ad < bc ? tables.tail(a, -1)
                                            : std::fmin(tables.tail(a, 1), tables.tail(a, -1));
    p.one_sided = std::fmin(1.0L, one_sided);
    if (tables.log_p(tables.mode()) <= log_threshold) {
        p.two_sided = 1;
    } else {
        p.two_sided = tables.tail(tables.lower_edge(log_threshold), -1) +
                      tables.tail(tables.upper_edge(log_threshold), 1);
        p.two_sided = std::fmin(1.0L, p.two_sided);
    }
    return p;
}

Outcome jszjgl(const ActionInput& input) {
    using namespace categorical;
    Outcome out;
    out.cleared_first = true;
    out.focus = "fisherEdit1";
    report::Document doc(input.style);

    std::optional<long long> cells[4];
    const char* controls[4] = {"fisherEdit1", "fisherEdit2", "fisherEdit4", "fisherEdit5"};
    bool valid = true;
    for (int i = 0; i < 4 && valid; ++i) {
        cells[i] = TryStrToInt(input.text(controls[i]));
        valid = cells[i].has_value();
    }
    const auto [a, b, c, d] = valid ? std::array{*cells[0], *cells[1], *cells[2], *cells[3]}
                                    : std::array<long long, 4>{};
    // Counts whose total does not fit in 64 bits are no valid table either.
    const auto r1 = sum(a, b), r2 = sum(c, d), c1 = sum(a, c), c2 = sum(b, d);
    const auto n = r1 && r2 ? sum(*r1, *r2) : std::nullopt;
    if (!valid || !c1 || !c2 || !n) {
        out.messages.push_back(kInvalidInteger);
        show(out, doc, 2, input);
        return out;
    }
    out.edits = {{"fisherEdit3", std::to_string(*r1)}, {"fisherEdit6", std::to_string(*r2)},
                 {"fisherEdit7", std::to_string(*c1)}, {"fisherEdit8", std::to_string(*c2)},
                 {"fisherEdit9", std::to_string(*n)}};
    const FisherP p = fisher(a, b, c, d);
    doc << report::table_open_99 << report::title_row("Fisher精确检验")
        << report::row("P(双侧)", rounded_p(input.dec.p_dec, p.two_sided))
        << report::row("P(单侧)", rounded_p(input.dec.p_dec, p.one_sided));
    show(out, doc, 2, input);
    return out;
}

}  // namespace velmora
