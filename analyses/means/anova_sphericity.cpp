// Mauchly's test of sphericity (Mauchly 1940) on the pooled covariance
// matrix of the occasions, double-centred so that its p − 1 non-zero
// eigenvalues are those of the orthonormal contrasts; Box's χ²
// approximation; Greenhouse–Geisser's ε (1959), Huynh–Feldt's ε in its
// original form (1976) and the lower bound 1/(p − 1).
#include <algorithm>
#include <cmath>
#include <limits>

#include "analyses/means/anova_repeated.h"
#include "numeric/distributions.h"

namespace velmora::means {

namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// An eigenvalue counts as zero when it is this small beside the largest:
// a scale-free test, so data in small units keep their eigenvalues.
constexpr double kRelativeZero = 1e-10;

Matrix double_centred(const Matrix& s) {
    const std::size_t p = s.size();
    std::vector<double> row_mean(p, 0.0), column_mean(p, 0.0);
    double mean = 0;
    for (std::size_t a = 0; a < p; ++a) {
        for (std::size_t b = 0; b < p; ++b) {
            row_mean[a] += s[a][b] / p;
            column_mean[b] += s[a][b] / p;
            mean += s[a][b] / (p * p);
        }
    }
    Matrix d = s;
    for (std::size_t a = 0; a < p; ++a)
        for (std::size_t b = 0; b < p; ++b) d[a][b] = s[a][b] - row_mean[a] - column_mean[b] + mean;
    return d;
}

std::vector<long double> nonzero_eigenvalues(const EigenDecomposition& e) {
    double largest = 0;
    for (double v : e.values) largest = std::max(largest, std::fabs(v));
    std::vector<long double> kept;
    for (double v : e.values)
        if (std::fabs(v) > kRelativeZero * largest) kept.push_back(v);
    return kept;
}

long double huynh_feldt(long double gg, int n, int p, int G) {
    const long double hf = (n * (p - 1) * gg - 2) / ((p - 1) * (n - G - (p - 1) * gg));
    if (hf >= 1) return 1;
    return hf > 0 ? hf : kNaN;
}

}  // namespace

Sphericity mauchly(const Matrix& covariance, int n, int G) {
    const int p = static_cast<int>(covariance.size());
    Sphericity s;
    s.df = p * (p - 1) / 2 - 1;
    s.lb = 1.0L / (p - 1);
    EigenDecomposition e = jacobi_eigen(double_centred(covariance));
    s.converged = e.converged;
    eigen_sort(e);
    if (std::any_of(e.values.begin(), e.values.end(), [](double v) { return std::isnan(v); })) {
        s.w = s.chi2 = s.p_value = s.gg = s.hf = kNaN;
        s.undefined_reason = "每组至少需要两例，协方差矩阵无法计算";
        return s;
    }
    const std::vector<long double> lambda = nonzero_eigenvalues(e);
    long double sum = 0, squares = 0, product = 1;
    for (long double v : lambda) {
        sum += v;
        squares += v * v;
        product *= v;
    }
    s.gg = sum * sum / ((p - 1) * squares);
    s.hf = huynh_feldt(s.gg, n, p, G);
    if (static_cast<int>(lambda.size()) < p - 1) {
        // Fewer subjects than occasions leave the covariance matrix singular:
        // its determinant, and so W, is 0 and the test has no statistic.
        s.w = 0;
        s.chi2 = s.p_value = kNaN;
        s.undefined_reason = "协方差矩阵秩不足，不能检验球形度";
        return s;
    }
    s.w = product / std::pow(sum / (p - 1), p - 1);
    if (s.w < 0) {
        s.negative_w = true;
        return s;
    }
    const long double factor = 1 - (2.0L * (p - 1) * (p - 1) + p + 1) / (6.0L * (p - 1) * (n - G));
    s.chi2 = -(n - G) * factor * std::log(s.w) + 0.0L;
    if (s.df == 0) {
        s.p_value = kNaN;
        s.undefined_reason = "只有两个测量点，球形度检验自由度为0";
    } else {
        s.p_value = kf2p(s.df, s.chi2);
    }
    return s;
}

}  // namespace velmora::means
