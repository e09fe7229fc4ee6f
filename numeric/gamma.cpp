// Gamma function and the logarithm of its absolute value.
//
// Cephes Math Library, gammal.c and lgaml.c (S. L. Moshier): the recurrence
// Γ(x+1) = x·Γ(x) carries x into [2, 3), where a rational approximation
// holds; a power series covers |x| ≤ 1/32, Stirling's formula x > 13 and the
// reflection formula Γ(x)Γ(1−x) = π / sin(πx) the far negative axis. The
// coefficients are Moshier's extended-precision ones rounded to double; the
// arithmetic is extended, which keeps the Stirling exponent exact enough for
// ratios of large gamma values.
#include <algorithm>
#include <array>
#include <cmath>

#include "numeric/constants.h"
#include "numeric/math_err_internal.h"
#include "numeric/polynomial.h"
#include "numeric/kernels.h"

namespace velmora {

namespace {

using namespace numeric_constants;

constexpr std::array<double, 8> kGammaP = {
    4.212760487471622e-05, 0.00045429319606080093, 0.004092666828394036, 0.023853632434611083,
    0.11130628160193616,   0.36295154366402393,    0.8378004301573126,   1};
constexpr std::array<double, 9> kGammaQ = {
    -1.3971485174761705e-05, 0.0002346584059160635, -0.0012377992466531523,
    -0.0007955933682494738,  0.02773706565840073,   -0.04633887671244534,
    -0.22435109056703292,    0.41501609505884557,   1};
constexpr std::array<double, 9> kStirling = {
    0.0007147391378143611,  -2.363848809501759e-05, -0.000595023755405633,
    6.989332260623193e-05,  0.0007840334842744753,  -0.00022947197478731854,
    -0.0026813271618763043, 0.003472222222230075,   0.08333333333333331};
// Above 1024 the asymptotic series itself, truncated, is accurate enough.
constexpr std::array<double, 6> kStirlingFar = {
    0.00006972813758365857, 0.0007840392217200666, -0.00022947209362139917,
    -0.0026813271604938273, 0.003472222222222222,  0.08333333333333333};
// 1/Γ(x) ≈ x·S(x) near zero, one table for each side.
constexpr std::array<double, 9> kSmallPositive = {
    -0.00119394505138151, 0.00722059947803691, -0.009622023360406271,
    -0.042197733607059154, 0.1665386113720805, -0.04200263503403344,
    -0.655878071520254,    0.5772156649015329, 1};
constexpr std::array<double, 9> kSmallNegative = {
    0.0011333741672438944, 0.00722083726189317, 0.009621911155035977,
    -0.04219773343731192,  -0.16653861139444134, -0.04200263503402113,
    0.6558780715202537,    0.5772156649015329,  -1};
// ln Γ(x) = (x − ½)ln x − x + ½ln 2π + A(1/x²)/x for x ≥ 13.
constexpr std::array<double, 7> kLogA = {
    0.004885026142432271,  -0.001880801938119377, 0.0008412723297322498,
    -0.0005952345851765688, 0.0007936507795855071, -0.0027777777777503497,
    0.08333333333333331};
// ln Γ(x) = ln Γ(2) + (x − 2)·B(x − 2)/C(x − 2) on [2, 3).
constexpr std::array<double, 7> kLogB = {
    -2163.690827643813, -87238.71522843512, -1104326.8146914642, -6111225.012005215,
    -16255680.625437006, -20039374.181038152, -8875666.783650704};
constexpr std::array<double, 7> kLogC = {
    -513.948148443537,  -34035.708405343044, -622744.116406622, -4814940.379411882,
    -17854332.87045078, -31386464.076561827, -20993367.17757896};

constexpr long double kMaxLogGammaArg = 2.556348e305L;

// Stirling's formula with its correction series, for x > 13.
long double stirling_gamma(long double x) {
    const long double w = 1.0L / x;
    const long double series = x <= 1024 ? hornerpoly(w, kStirling) : hornerpoly(w, kStirlingFar);
    return kSqrt2Pi * std::exp((x - 0.5L) * std::log(x) - x) * (1.0L + w * series);
}

// Sign of Γ(x): positive for x > 0, alternating between the poles below 0.
long double gamma_sign(long double x) {
    if (x > 0) return 1.0L;
    return std::fmod(std::floor(-x), 2.0L) == 1.0L ? 1.0L : -1.0L;
}

// Distance from q to the nearest integer, as the reflection formula needs it.
long double distance_to_integer(long double q) {
    const long double z = q - std::floor(q);
    return z > 0.5L ? 1.0L - z : z;
}

bool is_pole(long double x) { return x == 0 || (x < 0 && x == std::floor(x)); }

long double gamma_near_zero(long double z, long double x) {
    if (x >= 0) return z / (x * hornerpoly(x, kSmallPositive));
    return z / (-x * hornerpoly(-x, kSmallNegative));
}

long double gamma_moderate(long double x) {
    long double z = 1.0L;
    while (x >= 3) {
        x -= 1;
        z *= x;
    }
    while (x < -0.03125L) {
        z /= x;
        x += 1;
    }
    if (std::fabs(x) <= 0.03125L) return gamma_near_zero(z, x);
    while (x < 2) {
        z /= x;
        x += 1;
    }
    if (x == 2 || x == 3) return z;
    return z * hornerpoly(x - 2, kGammaP) / hornerpoly(x - 2, kGammaQ);
}

long double gamma_reflected(long double x) {
    const long double q = -x;
    const long double z = q * std::fabs(std::sin(kPi * distance_to_integer(q))) * stirling_gamma(q);
    if (z <= kPi / kMaxDouble) return math_fail(kOverflow, gamma_sign(x) * kMaxDouble);
    return gamma_sign(x) * kPi / z;
}

long double log_gamma_moderate(long double x) {
    long double z = 1.0L;
    long double u = x;
    while (u >= 3) {
        u -= 1;
        z *= u;
    }
    while (u < 2) {
        z /= u;
        u += 1;
    }
    if (u == 2) return std::log(std::fabs(z));
    const long double t = u - 2;
    return std::log(std::fabs(z)) + t * hornerpoly(t, kLogB) / hornermonic(t, kLogC);
}

long double log_gamma_stirling(long double x) {
    long double q = (x - 0.5L) * std::log(x) - x + kLnSqrt2Pi;
    if (x > 1e10L) return q;
    return q + hornerpoly(1.0L / (x * x), kLogA) / x;
}

}  // namespace

namespace special {

long double gamma(long double x) {
    if (std::isnan(x)) return math_fail(kDomainError, x);
    if (is_pole(x)) return math_fail(kSingularity, gamma_sign(x) * kMaxDouble);
    if (x > kMaxGam) return math_fail(kOverflow, static_cast<long double>(kMaxDouble));
    if (std::fabs(x) <= 13) return gamma_moderate(x);
    if (x > 13) return stirling_gamma(x);
    return gamma_reflected(x);
}

long double log_gamma(long double x) {
    if (std::isnan(x)) return math_fail(kDomainError, x);
    if (x > kMaxLogGammaArg) return math_fail(kOverflow, static_cast<long double>(kMaxDouble));
    if (is_pole(x)) return math_fail(kSingularity, static_cast<long double>(kMaxDouble));
    if (x < -34) {
        const long double q = -x;
        const long double s = q * std::sin(kPi * distance_to_integer(q));
        return kLnPi - std::log(std::fabs(s)) - log_gamma(q);
    }
    if (x < 13) return log_gamma_moderate(x);
    return log_gamma_stirling(x);
}

long double stirling_correction(long double x) {
    if (x >= 13) return hornerpoly(1.0L / (x * x), kLogA) / x;
    return log_gamma(x) - ((x - 0.5L) * std::log(x) - x + kLnSqrt2Pi);
}

long double log1pmx(long double t, long double r) {
    return std::fabs(t) < 0.5L ? std::log1p(t) - t : std::log(r) - t;
}

// With a large argument the three log-gamma values are huge and nearly
// cancel; expanding them by Stirling's formula cancels the large parts
// analytically and leaves only the small corrections to subtract.
long double log_beta(long double a, long double b) {
    const long double p = std::min(a, b);
    const long double q = std::max(a, b);
    const long double share = p / (p + q);
    if (p >= 13) {
        const long double corr = stirling_correction(p) + stirling_correction(q) - stirling_correction(p + q);
        return -0.5L * std::log(q) + kLnSqrt2Pi + corr + (p - 0.5L) * std::log(share) +
               q * std::log1p(-share);
    }
    if (q >= 13) {
        const long double corr = stirling_correction(q) - stirling_correction(p + q);
        return log_gamma(p) + corr + p - p * std::log(p + q) + (q - 0.5L) * std::log1p(-share);
    }
    return log_gamma(a) + log_gamma(b) - log_gamma(a + b);
}

}  // namespace special

double gammafn(double x) {
    reset_math_err();
    const long double g = special::gamma(x);
    if (std::fabs(g) > kMaxDouble) return math_fail(kOverflow, g > 0 ? kMaxDouble : -kMaxDouble);
    return static_cast<double>(g);
}

double lngam(double x) {
    reset_math_err();
    const long double g = special::log_gamma(x);
    if (g > kMaxDouble) return math_fail(kOverflow, kMaxDouble);
    return static_cast<double>(g);
}

}  // namespace velmora
