// Studentized range and Dunnett distributions as double integrals: an inner
// integral over a standard normal variable (the range of k normals, or the
// control group's mean), and an outer integral over s = √(χ²_ν/ν), the
// ratio of the estimated to the true standard deviation (Hochberg and
// Tamhane, Multiple Comparison Procedures, 1987, §2.1 and §3.2).
// Both integrals are composite 16-point Gauss-Legendre rules over ranges
// outside which the integrands are below double precision; the quantiles
// come from a bracketing secant (Illinois) search.
#include "tools/tablegen/comparison_integrals.h"

#include <array>
#include <cmath>
#include <functional>

namespace velmora::tablegen {

namespace {

constexpr int kNodes = 16;

struct Rule {
    std::array<double, kNodes> x{}, w{};
};

// Nodes and weights on [-1, 1] by Newton's method on the Legendre polynomial.
Rule legendre_rule() {
    Rule rule;
    for (int i = 0; i < kNodes; ++i) {
        double x = std::cos(M_PI * (i + 0.75) / (kNodes + 0.5));
        double derivative = 0;
        for (int iteration = 0; iteration < 100; ++iteration) {
            double p0 = 1, p1 = x;
            for (int k = 2; k <= kNodes; ++k) {
                const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            derivative = kNodes * (x * p1 - p0) / (x * x - 1);
            const double step = p1 / derivative;
            x -= step;
            if (std::fabs(step) < 1e-16) break;
        }
        rule.x[i] = x;
        rule.w[i] = 2 / ((1 - x * x) * derivative * derivative);
    }
    return rule;
}

double integrate(const std::function<double(double)>& f, double a, double b, int panels) {
    static const Rule rule = legendre_rule();
    const double width = (b - a) / panels;
    double sum = 0;
    for (int panel = 0; panel < panels; ++panel) {
        const double mid = a + (panel + 0.5) * width;
        for (int i = 0; i < kNodes; ++i) sum += rule.w[i] * f(mid + 0.5 * width * rule.x[i]);
    }
    return 0.5 * width * sum;
}

double normal_cdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }
double normal_pdf(double z) { return std::exp(-0.5 * z * z) / std::sqrt(2 * M_PI); }

// P(range of k standard normals ≤ w).
double normal_range_cdf(double w, int k) {
    if (w <= 0) return 0;
    const auto f = [w, k](double z) {
        return normal_pdf(z) * std::pow(normal_cdf(z) - normal_cdf(z - w), k - 1);
    };
    return k * integrate(f, -8.5, 8.5, 24);
}

// P(|X_i| ≤ h for all i) for k standard normals of common correlation ½:
// X_i = (Z_i − Z_0)/√2 given the control's Z_0 = z.
double equicorrelated_cdf(double h, int k) {
    if (h <= 0) return 0;
    const double reach = std::sqrt(2.0) * h;
    const auto f = [reach, k](double z) {
        return normal_pdf(z) * std::pow(normal_cdf(z + reach) - normal_cdf(z - reach), k);
    };
    return integrate(f, -8.5, 8.5, 24);
}

// E[g(s·x)] over the density of s = √(χ²_ν/ν).
double over_scale(const std::function<double(double)>& g, double x, double df) {
    if (std::isinf(df)) return g(x);
    const double log_norm = std::log(2.0) + 0.5 * df * std::log(0.5 * df) - std::lgamma(0.5 * df);
    const double spread = 13 / std::sqrt(2 * df);
    const double lo = std::max(0.0, 1 - spread);
    const double hi = 1 + 1.5 * spread;
    const auto f = [&](double s) {
        if (s <= 0) return 0.0;
        return std::exp(log_norm + (df - 1) * std::log(s) - 0.5 * df * s * s) * g(s * x);
    };
    return integrate(f, lo, hi, 40);
}

// The x in [lo, hi] with cdf(x) = p, cdf increasing.
double quantile(const std::function<double(double)>& cdf, double p, double lo, double hi) {
    double flo = cdf(lo) - p, fhi = cdf(hi) - p;
    int side = 0;
    for (int iteration = 0; iteration < 100 && hi - lo > 1e-12; ++iteration) {
        const double x = (lo * fhi - hi * flo) / (fhi - flo);
        const double fx = cdf(x) - p;
        if (fx == 0) return x;
        if ((fx < 0) == (flo < 0)) {
            lo = x;
            flo = fx;
            if (side == -1) fhi *= 0.5;
            side = -1;
        } else {
            hi = x;
            fhi = fx;
            if (side == 1) flo *= 0.5;
            side = 1;
        }
        if (std::fabs(fx) < 1e-14) return x;
    }
    return 0.5 * (lo + hi);
}

}  // namespace

double studentized_range_cdf(double q, int means, double df) {
    return over_scale([means](double w) { return normal_range_cdf(w, means); }, q, df);
}

double studentized_range_quantile(double p, int means, double df) {
    return quantile([&](double q) { return studentized_range_cdf(q, means, df); }, p, 0.1, 30);
}

double dunnett_cdf(double d, int treatments, double df) {
    return over_scale([treatments](double h) { return equicorrelated_cdf(h, treatments); }, d, df);
}

double dunnett_quantile(double p, int treatments, double df) {
    return quantile([&](double d) { return dunnett_cdf(d, treatments, df); }, p, 0.1, 30);
}

}  // namespace velmora::tablegen
