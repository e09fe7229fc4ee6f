// Eigen-decomposition of a real symmetric matrix by the cyclic Jacobi method
// (Rutishauser's form, as in Press et al., Numerical Recipes §11.1): sweeps
// of plane rotations over the upper off-diagonal elements, with a
// threshold during the first three sweeps, elements too small to change the
// diagonal dropped from the fifth, and the diagonal updates accumulated per
// sweep to limit rounding.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "numeric/linalg.h"

namespace velmora {

namespace {

// After this many sweeps the loop gives up, and converged records whether the off-diagonal sum
// reached zero.
constexpr int kMaxSweeps = 50;

double off_diagonal_sum(const Matrix& a) {
    double sum = 0.0;
    for (std::size_t p = 0; p < a.size(); ++p) {
        for (std::size_t q = p + 1; q < a.size(); ++q) sum += std::fabs(a[p][q]);
    }
    return sum;
}

bool all_finite(const Matrix& a) {
    return std::all_of(a.begin(), a.end(), [](const Vector& row) {
        return std::all_of(row.begin(), row.end(), [](double v) { return std::isfinite(v); });
    });
}

Matrix identity(std::size_t n) {
    Matrix m(n, Vector(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) m[i][i] = 1.0;
    return m;
}

// tan of the rotation angle that annihilates a_pq, h = a_qq − a_pp.
double rotation_tangent(double apq, double h, double g) {
    // When 100·|a_pq| vanishes beside |h|, t ≈ a_pq/h, which avoids squaring a huge θ.
    if (std::fabs(h) + g == std::fabs(h)) return apq / h;
    const double theta = 0.5 * h / apq;
    // This is the smaller root of t² + 2θt − 1 = 0, so the rotation angle stays within π/4.
    const double t = 1.0 / (std::fabs(theta) + std::sqrt(1.0 + theta * theta));
    return theta < 0 ? -t : t;
}

void rotate(double& x, double& y, double s, double tau) {
    const double g = x;
    const double h = y;
    // These are the rotation updates written through tau = s/(1 + c), which keeps each change
    // small next to the old value.
    x = g - s * (h + g * tau);
    y = h + s * (g - h * tau);
}

struct Sweep {
    Matrix& a;
    EigenDecomposition& e;
    Vector& pending;  // this sweep's diagonal changes, not yet folded in

    void rotate_pair(std::size_t p, std::size_t q, double t) {
        const std::size_t n = a.size();
        const double c = 1.0 / std::sqrt(1.0 + t * t);
        const double s = t * c;
        const double tau = s / (1.0 + c);
        // The rotation lowers a_pp and raises a_qq by t·a_pq; both the running diagonal and this
        // sweep's total record the change.
        const double h = t * a[p][q];
        pending[p] -= h;
        pending[q] += h;
        e.values[p] -= h;
        e.values[q] += h;
        a[p][q] = 0.0;
        // Only the upper triangle is kept. The three ranges j < p, p < j < q and j > q address
        // each element as a[min][max].
        for (std::size_t j = 0; j < p; ++j) rotate(a[j][p], a[j][q], s, tau);
        for (std::size_t j = p + 1; j < q; ++j) rotate(a[p][j], a[j][q], s, tau);
        for (std::size_t j = q + 1; j < n; ++j) rotate(a[p][j], a[q][j], s, tau);
        // The rotations are applied to the columns p and q of the vectors, so each column becomes
        // the eigenvector of its value.
        for (std::size_t j = 0; j < n; ++j) rotate(e.vectors[j][p], e.vectors[j][q], s, tau);
        ++e.rotations;
    }

    void run(int sweep, double threshold) {
        const std::size_t n = a.size();
        for (std::size_t p = 0; p + 1 < n; ++p) {
            for (std::size_t q = p + 1; q < n; ++q) {
                const double g = 100.0 * std::fabs(a[p][q]);
                const double dp = std::fabs(e.values[p]);
                const double dq = std::fabs(e.values[q]);
                // From the fifth sweep on, an element whose 100-fold value cannot change either
                // diagonal entry is zeroed without rotating.
                if (sweep > 4 && dp + g == dp && dq + g == dq) {
                    a[p][q] = 0.0;
                } else if (std::fabs(a[p][q]) > threshold) {
                    rotate_pair(p, q, rotation_tangent(a[p][q], e.values[q] - e.values[p], g));
                }
            }
        }
    }
};

}  // namespace

EigenDecomposition jacobi_eigen(Matrix a) {
    const std::size_t n = a.size();
    EigenDecomposition e;
    e.vectors = identity(n);
    // A non-finite input gives NaN values and identity vectors with no sweeps.
    if (!all_finite(a)) {
        e.values.assign(n, std::numeric_limits<double>::quiet_NaN());
        return e;
    }
    e.values.resize(n);
    for (std::size_t i = 0; i < n; ++i) e.values[i] = a[i][i];
    Vector base = e.values;
    Vector pending(n, 0.0);
    for (int sweep = 1; sweep <= kMaxSweeps; ++sweep) {
        const double off = off_diagonal_sum(a);
        if (off == 0.0) return e;
        // Sweeps 1 to 3 rotate only elements above 0.2·off/n²: n = 3 with off = 0.9 gives 0.02.
        // Later sweeps rotate every nonzero element.
        const double threshold = sweep < 4 ? 0.2 * off / static_cast<double>(n * n) : 0.0;
        Sweep{a, e, pending}.run(sweep, threshold);
        for (std::size_t i = 0; i < n; ++i) {
            // Folding the whole sweep's change into base at once replaces the diagonal built up by
            // many small updates, which limits rounding drift.
            base[i] += pending[i];
            e.values[i] = base[i];
            pending[i] = 0.0;
        }
    }
    e.converged = off_diagonal_sum(a) == 0.0;
    return e;
}

// A selection sort into descending order that swaps each vector column along with its value; the
// >= picks the last of equal values.
void eigen_sort(EigenDecomposition& e) {
    const std::size_t n = e.values.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t k = i;
        for (std::size_t j = i + 1; j < n; ++j) {
            if (e.values[j] >= e.values[k]) k = j;
        }
        if (k == i) continue;
        std::swap(e.values[i], e.values[k]);
        for (Vector& row : e.vectors) std::swap(row[i], row[k]);
    }
}

}  // namespace velmora
