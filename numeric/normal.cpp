// Standard normal distribution: two-sided tail z2p and quantile invnorm.
//
// The tail is erfc(|z|/√2), that is Q(½, z²/2). The quantile is Cephes'
// ndtri (S. L. Moshier) in its extended-precision form: a rational function
// of (p − ½)² in the centre and of 1/√(−2 ln p) in the tails; two Newton
// steps against the accurate tail then remove the approximation's last
// few units in the last place.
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

constexpr long double kExpMinus2 = 0.1353352832366126919L;
constexpr long double kOneMinusExpMinus2 = 0.8646647167633873081L;

constexpr std::array<double, 8> kP0 = {
    0.008779679420055069, -0.7649544967784381,  2.971493676711545,    -4.144980036933754,
    2.76535991300083,     -0.9570456817794268,  0.16592193750979584,  -0.011400139698853583};
constexpr std::array<double, 7> kQ0 = {
    -5.303846964603722, 9.908875375256718,   -9.031318655459382,    4.496118508523214,
    -1.25001692142482,  0.18238407250000388, -0.010886331510064193};
constexpr std::array<double, 10> kP1 = {
    4.302849750435552,  43.60209451837097,  94.54613328844768,  93.36735653151874,
    53.05046472191852,  17.7585183628846,   3.6403083401370133, 0.3691354900171224,
    0.01403530274998073, 0.00013771451113809606};
constexpr std::array<double, 9> kQ1 = {
    20.0142510917053,   70.79893963891489,  80.33277265194673,    50.34715121553663,
    17.798201373426274, 3.8455549449546997, 0.3993627390181239,   0.015268706895221912,
    0.00014987006762866756};
constexpr std::array<double, 8> kP2 = {
    3.244525725312907,   6.856256488128416,    3.7654793404231444,    1.240893301734539,
    0.17402822927913678, 0.009082834200993107, 0.0001617870121822776, 7.377405643054504e-07};
constexpr std::array<double, 7> kQ2 = {
    6.02150948172751,     3.528463857156937,     1.289185315656303,   0.18742901426157035,
    0.009867655920899636, 0.0001760452434084259, 8.028288500688538e-07};
constexpr std::array<double, 8> kP3 = {
    2.0203310913027726,     2.133020661587413,       0.2114822217898707,
    -0.006500909615246068,  -0.0007279315200737344,  -1.2754046756102808e-05,
    -6.433966387613345e-08, -7.772828380948163e-11};
constexpr std::array<double, 7> kQ3 = {
    2.278210997153449,      0.23453218388704383,    -0.006916708899719965,
    -0.0007908542088737858, -1.3876523894802171e-05, -7.001476867559194e-08,
    -8.45849426378768e-11};

// The correction x1 of the tail expansion x = z − ln(z)/z − x1, w = 1/z.
long double tail_correction(long double z) {
    const long double w = 1.0L / z;
    if (z < 8) return w * hornerpoly(w, kP1) / hornermonic(w, kQ1);
    if (z < 32) return w * hornerpoly(w, kP2) / hornermonic(w, kQ2);
    return w * hornerpoly(w, kP3) / hornermonic(w, kQ3);
}

// Φ(x) for x ≤ 0.
long double normal_lower_tail(long double x) {
    return special::incomplete_gamma(0.5L, x * x / 2).upper / 2;
}

}  // namespace

namespace special {

long double normal_quantile_estimate(long double p) {
    const bool upper = p > kOneMinusExpMinus2;
    const long double q = upper ? 1.0L - p : p;
    if (q > kExpMinus2) {
        const long double c = q - 0.5L;
        const long double r = c * c;
        return (c + c * (r * hornerpoly(r, kP0) / hornermonic(r, kQ0))) * kSqrt2Pi;
    }
    const long double z = std::sqrt(-2.0L * std::log(q));
    const long double x = z - std::log(z) / z - tail_correction(z);
    return upper ? x : -x;
}

long double normal_quantile(long double p) {
    if (p == 0.5L) return 0.0L;
    const long double tail = std::min(p, 1.0L - p);
    long double x = normal_quantile_estimate(tail);
    for (int i = 0; i < 2; ++i) {
        const long double density = std::exp(-x * x / 2) / kSqrt2Pi;
        x -= (normal_lower_tail(x) - tail) / density;
    }
    return p < 0.5L ? x : -x;
}

}  // namespace special

double z2p(double z) {
    reset_math_err();
    if (std::isnan(z)) return math_fail(kDomainError, z);
    if (z == 0) return 1.0;
    const long double a = std::fabs(static_cast<long double>(z));
    return static_cast<double>(special::incomplete_gamma(0.5L, a * a / 2).upper);
}

double invnorm(double p) {
    reset_math_err();
    if (std::isnan(p)) return math_fail(kDomainError, p);
    if (p <= 0) return math_fail(kDomainError, -kMaxDouble);
    if (p >= 1) return math_fail(kDomainError, kMaxDouble);
    return static_cast<double>(special::normal_quantile(p));
}

}  // namespace velmora
