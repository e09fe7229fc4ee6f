#pragma once
// Dense linear algebra for the regression and repeated-measures analyses.
// Matrices are row-major vectors of rows, indexed from 0.
#include <optional>
#include <vector>

namespace velmora {

using Vector = std::vector<double>;
using Matrix = std::vector<Vector>;

// The message callers show when gaussj reports a singular matrix.
inline constexpr const char* kSingularMatrixMessage = "Singular matrix.";

// Solves A·x = b for square A by Gauss-Jordan elimination with full
// pivoting. On success A holds A⁻¹ and b holds x. Returns false, leaving A
// and b unusable, when A is singular to working precision.
[[nodiscard]] bool gaussj(Matrix& a, Vector& b);

// Least squares by Householder QR: the coefficients b minimising
// ‖y − Σ b_j·columns[j]‖, every column and y holding one value per
// observation. Orthogonal reflections never square the condition of the
// problem, as the normal equations do, so ill-conditioned data keep their
// digits. Nothing when there are fewer observations than columns, or when
// the part of column j not explained by the columns before it is no larger
// than negligible[j]: the data cannot tell that column from a combination of
// the others.
std::optional<std::vector<long double>> householder_least_squares(
    std::vector<std::vector<long double>> columns, std::vector<long double> y,
    const std::vector<long double>& negligible);

// The k × k sample covariance matrix of k variables, one row of `data` per
// variable, observation i of every row belonging together; divisor
// count − 1, where count is the length of the shortest row. With fewer than
// two observations every element is NaN.
Matrix covariance_matrix(const Matrix& data);

// Element-wise sum of two matrices of equal shape.
Matrix matrix_sum(const Matrix& a, const Matrix& b);

// Divides every element by s in place; nothing happens when s is 0.
void matrix_quotient(Matrix& a, double s);

// The message callers show when jacobi_eigen does not converge.
inline constexpr const char* kJacobiNoConvergenceMessage = " 50 iterations should never happen";

struct EigenDecomposition {
    Vector values;
    Matrix vectors;   // column j is the eigenvector of values[j]
    int rotations = 0;
    bool converged = true;
};

// Eigenvalues and eigenvectors of a real symmetric matrix by the cyclic
// Jacobi method (at most 50 sweeps). A matrix holding NaN or infinity gives
// NaN eigenvalues without iterating.
EigenDecomposition jacobi_eigen(Matrix a);

// Orders the eigenvalues descending, moving the eigenvector columns along.
void eigen_sort(EigenDecomposition& e);

}  // namespace velmora
