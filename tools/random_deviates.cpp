// Deviates from uniform draws:
// - normal: Marsaglia's polar method (G. Marsaglia and T. A. Bray, "A convenient
//   method for generating normal variables", SIAM Review 6, 1964), one value
//   of each accepted pair;
// - gamma, shape > 1: Cheng's GB (R. C. H. Cheng, "The generation of gamma
//   variables with non-integral shape parameter", Applied Statistics 26, 1977);
// - gamma, shape < 1: Ahrens and Dieter's GS (J. H. Ahrens and U. Dieter,
//   "Computer methods for sampling from gamma, beta, Poisson and binomial
//   distributions", Computing 12, 1974);
// - gamma, shape 1: the exponential by inversion;
// - chi-square as gamma(ν/2, 2), t as Z/√(X/ν), F as (X1/ν1)/(X2/ν2).
// The gamma steps draw their uniforms on (0, 1) at full resolution: a coarse
// uniform would cut every tail (an exponential could never pass ln 1000).
#include "tools/random_deviates.h"

#include <chrono>
#include <cmath>

namespace velmora {

namespace {

constexpr double kStep = 0x1.0p-53;  // spacing of the 53-bit uniform grid
constexpr double kLn4 = 1.3862943611198906;
constexpr double kOnePlusLn4_5 = 2.5040773967762740733;  // 1 + ln 4.5
constexpr double kE = 2.718281828459045;

double exponential(RandomSource& source, double beta, double c) {
    return c - beta * std::log(source.open_uniform());
}

// Cheng's GB for alpha > 1.
double gamma_gb(RandomSource& source, double alpha, double beta, double c) {
    const double a = 1.0 / std::sqrt(2.0 * alpha - 1.0);
    const double b = alpha - kLn4;
    const double h = alpha + 1.0 / a;
    for (;;) {
        const double u1 = source.open_uniform();
        const double u2 = source.open_uniform();
        const double v = a * std::log(u1 / (1.0 - u1));
        const double x = alpha * std::exp(v);
        const double z = u1 * u1 * u2;
        const double r = b + h * v - x;
        if (r + kOnePlusLn4_5 - 4.5 * z >= 0.0 || r >= std::log(z)) return c + beta * x;
    }
}

// Ahrens and Dieter's GS for alpha < 1.
double gamma_gs(RandomSource& source, double alpha, double beta, double c) {
    const double b = 1.0 + alpha / kE;
    for (;;) {
        const double p = b * source.open_uniform();
        if (p > 1.0) {
            const double x = -std::log((b - p) / alpha);
            if (source.open_uniform() <= std::pow(x, alpha - 1.0)) return c + beta * x;
        } else {
            const double x = std::pow(p, 1.0 / alpha);
            if (source.open_uniform() <= std::exp(-x)) return c + beta * x;
        }
    }
}

}  // namespace

double RandomSource::uniform() { return static_cast<double>(engine_() >> 11) * kStep; }

double RandomSource::open_uniform() { return (static_cast<double>(engine_() >> 11) + 0.5) * kStep; }

std::uint64_t tick_count_seed() {
    const auto since_start = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since_start).count());
}

double standard_normal(RandomSource& source) {
    for (;;) {
        const double v1 = 2.0 * source.uniform() - 1.0;
        const double v2 = 2.0 * source.uniform() - 1.0;
        const double s = v1 * v1 + v2 * v2;
        if (s < 1.0 && s > 0.0) return v1 * std::sqrt(-2.0 * std::log(s) / s);
    }
}

double gamma_deviate(RandomSource& source, double alpha, double beta, double c) {
    if (alpha == 1.0) return exponential(source, beta, c);
    return alpha > 1.0 ? gamma_gb(source, alpha, beta, c) : gamma_gs(source, alpha, beta, c);
}

double chi_square_deviate(RandomSource& source, int df) { return gamma_deviate(source, df / 2.0, 2.0); }

double t_deviate(RandomSource& source, int df) {
    const double z = standard_normal(source);
    return z / std::sqrt(chi_square_deviate(source, df) / df);
}

double f_deviate(RandomSource& source, int df1, int df2) {
    const double x1 = chi_square_deviate(source, df1);
    const double x2 = chi_square_deviate(source, df2);
    return (x1 / df1) / (x2 / df2);
}

}  // namespace velmora
