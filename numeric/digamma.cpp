// Digamma ψ(x) = d/dx ln Γ(x) and trigamma ψ'(x), for x > 0.
//
// Upward recurrences ψ(x) = ψ(x + 1) − 1/x and ψ'(x) = ψ'(x + 1) + 1/x²
// carry x past 20, where the asymptotic series (Abramowitz and Stegun
// 6.3.18 and 6.4.12) are good to extended precision after seven terms.
#include <cmath>

#include "numeric/kernels.h"

namespace velmora::special {

namespace {

constexpr long double kAsymptoticFrom = 20.0L;

}  // namespace

long double digamma(long double x) {
    long double shift = 0.0L;
    for (; x < kAsymptoticFrom; x += 1.0L) shift -= 1.0L / x;
    const long double w = 1.0L / (x * x);
    // Σ B₂ₖ/(2k x²ᵏ), k = 1..7.
    const long double series =
        w * (1.0L / 12 -
             w * (1.0L / 120 -
                  w * (1.0L / 252 -
                       w * (1.0L / 240 - w * (1.0L / 132 - w * (691.0L / 32760 - w / 12))))));
    return shift + std::log(x) - 0.5L / x - series;
}

long double trigamma(long double x) {
    long double shift = 0.0L;
    for (; x < kAsymptoticFrom; x += 1.0L) shift += 1.0L / (x * x);
    const long double w = 1.0L / (x * x);
    // Σ B₂ₖ/x²ᵏ⁺¹, k = 1..7.
    const long double series =
        w * (1.0L / 6 -
             w * (1.0L / 30 -
                  w * (1.0L / 42 -
                       w * (1.0L / 30 - w * (5.0L / 66 - w * (691.0L / 2730 - w * 7.0L / 6))))));
    return shift + 1.0L / x + 0.5L * w + series / x;
}

}  // namespace velmora::special
