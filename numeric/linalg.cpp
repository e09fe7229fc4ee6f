// Gauss-Jordan elimination with full pivoting (the classical scheme of
// Press et al., Numerical Recipes, §2.1): each step takes the largest
// remaining element as pivot, row exchanges bring it to the diagonal, and a
// final unscrambling of columns undoes the exchanges in the inverse.
// Least squares by Householder QR on the columns (Golub and Van Loan, Matrix
// Computations, 4th ed., §5.1.2 and §5.3.3).
// Covariance, sum and quotient helpers for the repeated-measures design.
#include "numeric/linalg.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

namespace velmora {

namespace {

struct Pivot {
    std::size_t row = 0;
    std::size_t col = 0;
    double magnitude = -1.0;
};

// The largest element among rows and columns not yet pivoted; a later
// element of equal magnitude wins. `ok` turns false if a column was pivoted
// twice.
Pivot find_pivot(const Matrix& a, const std::vector<int>& pivot_count, bool& ok) {
    Pivot best;
    const std::size_t n = a.size();
    for (std::size_t j = 0; j < n; ++j) {
        if (pivot_count[j] == 1) continue;
        for (std::size_t k = 0; k < n; ++k) {
            if (pivot_count[k] > 1) ok = false;
            if (pivot_count[k] == 0 && std::fabs(a[j][k]) >= best.magnitude) {
                best = {j, k, std::fabs(a[j][k])};
            }
        }
    }
    return best;
}

// A pivot this small relative to its column's original size is rounding
// noise of an exactly singular matrix (collinear regressors, say), not a
// number to divide by.
std::vector<double> singularity_thresholds(const Matrix& a) {
    const std::size_t n = a.size();
    std::vector<double> threshold(n, 0.0);
    for (std::size_t k = 0; k < n; ++k) {
        double largest = 0.0;
        for (std::size_t j = 0; j < n; ++j) largest = std::max(largest, std::fabs(a[j][k]));
        threshold[k] = static_cast<double>(n) * DBL_EPSILON * largest;
    }
    return threshold;
}

void eliminate(Matrix& a, Vector& b, std::size_t c) {
    const double p = 1.0 / a[c][c];
    a[c][c] = 1.0;
    for (double& v : a[c]) v *= p;
    b[c] *= p;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i == c) continue;
        const double f = a[i][c];
        a[i][c] = 0.0;
        for (std::size_t k = 0; k < a.size(); ++k) a[i][k] -= a[c][k] * f;
        b[i] -= b[c] * f;
    }
}

long double dot_from(const std::vector<long double>& a, const std::vector<long double>& b,
                     std::size_t from) {
    long double sum = 0.0L;
    for (std::size_t i = from; i < a.size(); ++i) sum += a[i] * b[i];
    return sum;
}

// Applies the reflection I − β·v·vᵀ, v living in rows from..end, to x.
void reflect(std::vector<long double>& x, const std::vector<long double>& v, std::size_t from,
             long double beta) {
    const long double s = beta * dot_from(v, x, from);
    for (std::size_t i = from; i < x.size(); ++i) x[i] -= s * v[i];
}

}  // namespace

std::optional<std::vector<long double>> householder_least_squares(
    std::vector<std::vector<long double>> columns, std::vector<long double> y,
    const std::vector<long double>& negligible) {
    const std::size_t p = columns.size();
    if (y.size() < p) return std::nullopt;
    // Column j becomes the reflection's vector below the diagonal; R keeps its
    // diagonal here and its upper part in the later columns' leading rows.
    std::vector<long double> diagonal(p);
    for (std::size_t j = 0; j < p; ++j) {
        std::vector<long double>& v = columns[j];
        const long double norm = std::sqrt(dot_from(v, v, j));
        if (!(norm > negligible[j])) return std::nullopt;
        // The sign away from v[j] avoids cancellation in v[j] − alpha.
        const long double alpha = v[j] > 0 ? -norm : norm;
        const long double beta = 1.0L / (norm * (norm + std::fabs(v[j])));
        v[j] -= alpha;
        for (std::size_t k = j + 1; k < p; ++k) reflect(columns[k], v, j, beta);
        reflect(y, v, j, beta);
        diagonal[j] = alpha;
    }
    std::vector<long double> b(p);
    for (std::size_t j = p; j-- > 0;) {
        long double sum = y[j];
        for (std::size_t k = j + 1; k < p; ++k) sum -= columns[k][j] * b[k];
        b[j] = sum / diagonal[j];
    }
    return b;
}

bool gaussj(Matrix& a, Vector& b) {
    const std::size_t n = a.size();
    const std::vector<double> threshold = singularity_thresholds(a);
    std::vector<int> pivot_count(n, 0);
    std::vector<std::size_t> pivot_row(n), pivot_col(n);
    for (std::size_t step = 0; step < n; ++step) {
        bool ok = true;
        const Pivot pivot = find_pivot(a, pivot_count, ok);
        if (!ok || pivot.magnitude < 0) return false;
        const std::size_t r = pivot.row;
        const std::size_t c = pivot.col;
        ++pivot_count[c];
        if (r != c) {
            std::swap(a[r], a[c]);
            std::swap(b[r], b[c]);
        }
        pivot_row[step] = r;
        pivot_col[step] = c;
        if (!(std::fabs(a[c][c]) > threshold[c])) return false;
        eliminate(a, b, c);
    }
    for (std::size_t step = n; step-- > 0;) {
        if (pivot_row[step] == pivot_col[step]) continue;
        for (Vector& row : a) std::swap(row[pivot_row[step]], row[pivot_col[step]]);
    }
    return true;
}

Matrix covariance_matrix(const Matrix& data) {
    const std::size_t k = data.size();
    Matrix cov(k, Vector(k, std::numeric_limits<double>::quiet_NaN()));
    std::size_t count = k == 0 ? 0 : data[0].size();
    for (const Vector& row : data) count = std::min(count, row.size());
    if (count < 2) return cov;
    std::vector<long double> mean(k, 0.0L);
    for (std::size_t a = 0; a < k; ++a) {
        for (std::size_t i = 0; i < count; ++i) mean[a] += data[a][i];
        mean[a] /= static_cast<long double>(count);
    }
    for (std::size_t a = 0; a < k; ++a) {
        for (std::size_t b = a; b < k; ++b) {
            long double sum = 0.0L;
            for (std::size_t i = 0; i < count; ++i) sum += (data[a][i] - mean[a]) * (data[b][i] - mean[b]);
            cov[a][b] = cov[b][a] = static_cast<double>(sum / static_cast<long double>(count - 1));
        }
    }
    return cov;
}

Matrix matrix_sum(const Matrix& a, const Matrix& b) {
    Matrix sum = a;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        for (std::size_t j = 0; j < sum[i].size(); ++j) sum[i][j] += b[i][j];
    }
    return sum;
}

void matrix_quotient(Matrix& a, double s) {
    if (s == 0) return;
    for (Vector& row : a) {
        for (double& v : row) v /= s;
    }
}

}  // namespace velmora
