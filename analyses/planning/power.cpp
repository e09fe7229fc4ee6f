#include "analyses/planning/power.h"

#include <cmath>
#include <limits>

#include "numeric/distributions.h"
#include "numeric/noncentral.h"

namespace velmora::planning {

namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// Φ(x), the standard normal lower tail.
long double normal_lower(long double x) {
    return 0.5L * erfc(static_cast<double>(-x / std::sqrt(2.0L)));
}

long double normal_upper_point(long double p) { return invnorm(static_cast<double>(1 - p)); }

// The t with P(T > t) = p for 0 < p ≤ 1/2, for any positive degrees of
// freedom: the sizes between integers give fractional ones, which the
// routine of whole degrees does not take, and T² is F with 1 and df.
long double t_upper_point(long double df, long double p) {
    if (p >= 0.5L) return 0;
    return std::sqrt(static_cast<long double>(invf(1, static_cast<double>(df), static_cast<double>(1 - 2 * p))));
}

long double tail_area(Sides sides, long double alpha) { return sides == Sides::Two ? alpha / 2 : alpha; }

}  // namespace

long double t_power(TDesign design, Sides sides, long double alpha, long double d, long double n1,
                    long double n2) {
    const bool two_groups = design == TDesign::TwoSample;
    const long double df = two_groups ? n1 + n2 - 2 : n1 - 1;
    if (!(df > 0)) return kNaN;
    const long double ncp = std::fabs(d) / (two_groups ? std::sqrt(1 / n1 + 1 / n2) : 1 / std::sqrt(n1));
    const long double t = t_upper_point(df, tail_area(sides, alpha));
    return nct_upper(static_cast<double>(df), static_cast<double>(ncp), static_cast<double>(t));
}

long double proportions_power(Sides sides, long double alpha, long double p1, long double p2,
                              long double n, bool corrected) {
    const long double q1 = 1 - p1, q2 = 1 - p2, d = std::fabs(p1 - p2);
    const long double z = normal_upper_point(tail_area(sides, alpha));
    const long double shift = corrected ? std::sqrt(n) * (d - 1 / n) : std::sqrt(n) * d;
    return normal_lower((shift - z * std::sqrt((p1 + p2) * (q1 + q2) / 2)) / std::sqrt(p1 * q1 + p2 * q2));
}

long double anova_power(int k, long double alpha, long double f, long double n) {
    const long double df1 = k - 1, df2 = k * (n - 1);
    if (!(df2 > 0)) return kNaN;
    const long double critical = invf(static_cast<double>(df1), static_cast<double>(df2), static_cast<double>(1 - alpha));
    return ncf_upper(static_cast<double>(df1), static_cast<double>(df2), static_cast<double>(k * n * f * f),
                     static_cast<double>(critical));
}

long double correlation_power(Sides sides, long double alpha, long double r, long double n) {
    if (!(n > 3)) return kNaN;
    const long double t = t_upper_point(n - 2, tail_area(sides, alpha));
    const long double r_critical = std::sqrt(t * t / (t * t + n - 2));
    const long double rho = std::fabs(r);
    const long double z_r = std::atanh(rho) + rho / (2 * (n - 1));
    const long double z_c = std::atanh(r_critical);
    const long double root = std::sqrt(n - 3);
    const long double upper = normal_lower((z_r - z_c) * root);
    return sides == Sides::Two ? upper + normal_lower((-z_r - z_c) * root) : upper;
}

std::optional<long long> smallest_n(const PowerCurve& power, long double target, long long lowest,
                                    long long highest) {
    const auto reaches = [&](long long n) { return power(static_cast<long double>(n)) >= target - kReachTolerance; };
    if (reaches(lowest)) return lowest;
    // Doubling brackets the answer in few steps however large it is; the
    // power rises with n, so halving the bracket then finds it exactly.
    long long short_of = lowest, enough = lowest;
    for (long long step = 1;; step *= 2) {
        if (short_of >= highest) return std::nullopt;
        enough = std::min(highest, lowest + step);
        if (reaches(enough)) break;
        short_of = enough;
    }
    while (enough - short_of > 1) {
        const long long middle = short_of + (enough - short_of) / 2;
        (reaches(middle) ? enough : short_of) = middle;
    }
    return enough;
}

long double crossing_n(const PowerCurve& power, long double target, long long n_int) {
    // Regula falsi with the Illinois halving: the power is smooth and
    // rising across the one unit that brackets the crossing.
    long double a = static_cast<long double>(n_int - 1), b = static_cast<long double>(n_int);
    long double ga = power(a) - target, gb = power(b) - target;
    // A design whose other groups are rounded up at whole sizes may cross
    // a little above n_int when they are not.
    for (int step = 0; !(gb > 0) && step < 10; ++step) {
        a = b;
        ga = gb;
        b += 1;
        gb = power(b) - target;
    }
    if (!(gb > 0) || !(ga < 0)) return b;
    int kept = 0;
    for (int i = 0; i < 100 && b - a > 1e-13L * b; ++i) {
        const long double c = b - gb * (b - a) / (gb - ga);
        const long double gc = power(c) - target;
        if (gc == 0) return c;
        if ((gc > 0) == (gb > 0)) {
            b = c;
            gb = gc;
            if (kept == -1) ga /= 2;
            kept = -1;
        } else {
            a = c;
            ga = gc;
            if (kept == 1) gb /= 2;
            kept = 1;
        }
    }
    return std::fabs(ga) < std::fabs(gb) ? a : b;
}

long long after_dropout(long long n, long double rate) {
    const long double kept = 1 - rate;
    auto m = static_cast<long long>(std::ceil(static_cast<long double>(n) / kept));
    while (m > n && static_cast<long double>(m - 1) * kept >= static_cast<long double>(n) * (1 - 1e-12L)) --m;
    return m;
}

}  // namespace velmora::planning
