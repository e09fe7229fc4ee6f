// Gauss-Jordan solver, Householder least squares, covariance and matrix
// helpers, Jacobi eigen-decomposition.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numeric/linalg.h"

namespace velmora {
namespace {

// Row-by-column product, used to build right-hand sides and to check eigenpairs. The inner loop
// runs over x.size(), so every row of a needs at least that many entries.
Vector multiply(const Matrix& a, const Vector& x) {
    Vector y(a.size(), 0.0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < x.size(); ++j) y[i] += a[i][j] * x[j];
    }
    return y;
}

// Triple-loop product with a.size() rows and b[0].size() columns. The k loop runs over b's rows,
// so each row of a must have b.size() entries. It is used to check that gaussj's inverse times the
// original gives the identity.
Matrix multiply(const Matrix& a, const Matrix& b) {
    Matrix c(a.size(), Vector(b[0].size(), 0.0));
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t k = 0; k < b.size(); ++k) {
            for (std::size_t j = 0; j < b[0].size(); ++j) c[i][j] += a[i][k] * b[k][j];
        }
    }
    return c;
}

// ASSERT_EQ ends the helper on a row-count mismatch before any indexing. Columns are counted from
// got, so each row of want must be at least as long. The streamed "i,j" locates the failing
// element.
void expect_matrix_near(const Matrix& got, const Matrix& want, double tol) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        for (std::size_t j = 0; j < got[i].size(); ++j) EXPECT_NEAR(got[i][j], want[i][j], tol) << i << "," << j;
    }
}

Matrix identity(std::size_t n) {
    Matrix m(n, Vector(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) m[i][i] = 1.0;
    return m;
}

TEST(GaussJordan, IdentityIsUnchanged) {
    Matrix a = identity(3);
    Vector b = {1.5, -2.0, 7.0};
    // The later checks show that gaussj overwrites a with its inverse and b with the solution. For
    // the identity both must come back bit for bit unchanged, which is why EXPECT_EQ is used
    // instead of a tolerance.
    ASSERT_TRUE(gaussj(a, b));
    EXPECT_EQ(a, identity(3));
    EXPECT_EQ(b, (Vector{1.5, -2.0, 7.0}));
}

TEST(GaussJordan, TwoByTwoSolutionAndInverse) {
    Matrix a = {{2, 1}, {1, 3}};
    Vector b = {3, 5};
    ASSERT_TRUE(gaussj(a, b));
    // Worked case: det = 2·3 − 1·1 = 5, so the inverse is (1/5)[[3,−1],[−1,2]] =
    // [[0.6,−0.2],[−0.2,0.4]]. Then x = (0.6·3 − 0.2·5, −0.2·3 + 0.4·5) = (0.8, 1.4).
    EXPECT_NEAR(b[0], 0.8, 1e-15);
    EXPECT_NEAR(b[1], 1.4, 1e-15);
    expect_matrix_near(a, {{0.6, -0.2}, {-0.2, 0.4}}, 1e-15);
}

// The largest elements sit off the diagonal, so the pivots come from row
// exchanges and the inverse needs the final column unscrambling.
TEST(GaussJordan, OffDiagonalPivots) {
    const Matrix original = {{0, 0, 1, 9}, {0.5, 2, 8, 0}, {7, 0, 0, 1}, {0, 6, 0, 2}};
    const Vector x = {1, -2, 3, 0.5};
    Matrix a = original;
    // b is built from a known x, so the solved b can be compared with x directly and no solution
    // needs working out by hand.
    Vector b = multiply(original, x);
    ASSERT_TRUE(gaussj(a, b));
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(b[i], x[i], 1e-14) << i;
    // Both products are checked, so an inverse that is right on only one side still fails.
    expect_matrix_near(multiply(original, a), identity(4), 1e-14);
    expect_matrix_near(multiply(a, original), identity(4), 1e-14);
}

TEST(GaussJordan, SingularMatrices) {
    const std::vector<Matrix> singular = {
        {{1, 2}, {1, 2}},                         // two equal rows
        {{0, 0}, {0, 0}},                         // nothing to pivot on
        {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},        // rank 2, rounding leaves a tiny pivot
        {{0.1, 0.3, 0.4}, {0.3, 0.7, 1.0}, {0.4, 1.0, 1.4}},  // third column = first + second
    };
    // a is taken by value, so each gaussj call overwrites its own copy and the const list is
    // untouched.
    for (Matrix a : singular) {
        Vector b(a.size(), 1.0);
        // Only the first two entries of a's first row are streamed. That is enough to tell the
        // four cases apart.
        EXPECT_FALSE(gaussj(a, b)) << a[0][0] << " " << a[0][1];
    }
    // The exact message text is pinned as well.
    EXPECT_STREQ(kSingularMatrixMessage, "Singular matrix.");
}

// Normal equations of regressors in very different units are not singular.
TEST(GaussJordan, BadlyScaledButRegular) {
    // The diagonal spans about fourteen orders of magnitude, yet det = 4e6·5e-8 − 0.3·0.3 = 0.2 −
    // 0.09 = 0.11. gaussj must therefore accept the small pivot and not report the matrix
    // singular.
    const Matrix original = {{4e6, 3e-1}, {3e-1, 5e-8}};
    Matrix a = original;
    Vector b = {1, 1};
    ASSERT_TRUE(gaussj(a, b));
    // The solution is judged by its residual, A·x against the all-ones b. No exact answer is
    // written out.
    const Vector back = multiply(original, b);
    EXPECT_NEAR(back[0], 1.0, 1e-9);
    EXPECT_NEAR(back[1], 1.0, 1e-9);
}

using Columns = std::vector<std::vector<long double>>;

// Seven zero thresholds, one per column of the widest system below. The two-column systems are
// passed the same seven-entry vector.
const std::vector<long double> kNothingNegligible(7, 0.0L);

TEST(HouseholderLeastSquares, ConsistentAndOverdeterminedSystems) {
    // y = 2·x1 − 3·x2 exactly, five observations.
    const Columns x = {{1, 2, 0, -1, 4}, {0.5, 1, 3, 2, -1}};
    std::vector<long double> y(5);
    // Worked case for the first observation: 2·1 − 3·0.5 = 0.5.
    for (std::size_t i = 0; i < 5; ++i) y[i] = 2 * x[0][i] - 3 * x[1][i];
    auto b = householder_least_squares(x, y, kNothingNegligible);
    ASSERT_TRUE(b);
    // The spacing of doubles near 2 is about 4.4e-16. A 1e-17 tolerance therefore requires the
    // long double result to round to exactly 2.0 when cast.
    EXPECT_NEAR(static_cast<double>((*b)[0]), 2.0, 1e-17);
    EXPECT_NEAR(static_cast<double>((*b)[1]), -3.0, 1e-17);

    // A line through (0,1), (1,3), (2,2), (3,5): intercept and slope 1.1 by hand.
    b = householder_least_squares({{1, 1, 1, 1}, {0, 1, 2, 3}}, {1, 3, 2, 5}, kNothingNegligible);
    ASSERT_TRUE(b);
    EXPECT_NEAR(static_cast<double>((*b)[0]), 1.1, 1e-16);
    EXPECT_NEAR(static_cast<double>((*b)[1]), 1.1, 1e-16);
}

TEST(HouseholderLeastSquares, DependentColumnsAndTooFewObservations) {
    const std::vector<long double> negligible{1e-12L, 1e-12L, 1e-12L};
    // The second column is twice the first, so the rank is 1.
    EXPECT_FALSE(householder_least_squares({{1, 2, 3}, {2, 4, 6}}, {1, 0, 2}, negligible));
    // The third column is the sum of the first two.
    EXPECT_FALSE(householder_least_squares({{1, 0, 1}, {0, 1, 1}, {1, 1, 2}}, {1, 2, 4}, negligible));
    // Three columns of two observations each means more unknowns than equations. The y here also
    // has only two entries.
    EXPECT_FALSE(householder_least_squares({{1, 2}, {3, 5}, {4, 1}}, {1, 2}, negligible));
    // A single all-zero column must fail even with a zero threshold.
    EXPECT_FALSE(householder_least_squares({{0, 0, 0}}, {1, 2, 3}, {0.0L}));
}

// NIST StRD Longley with an explicit column of ones, no centring: the
// certified coefficients to at least ten digits, where the normal equations
// in double precision keep about seven.
TEST(HouseholderLeastSquares, NistLongley) {
    const double data[16][7] = {
        {83.0, 234289, 2356, 1590, 107608, 1947, 60323},  {88.5, 259426, 2325, 1456, 108632, 1948, 61122},
        {88.2, 258054, 3682, 1616, 109773, 1949, 60171},  {89.5, 284599, 3351, 1650, 110929, 1950, 61187},
        {96.2, 328975, 2099, 3099, 112075, 1951, 63221},  {98.1, 346999, 1932, 3594, 113270, 1952, 63639},
        {99.0, 365385, 1870, 3547, 115094, 1953, 64989},  {100.0, 363112, 3578, 3350, 116219, 1954, 63761},
        {101.2, 397469, 2904, 3048, 117388, 1955, 66019}, {104.6, 419180, 2822, 2857, 118734, 1956, 67857},
        {108.4, 442769, 2936, 2798, 120445, 1957, 68169}, {110.8, 444546, 4681, 2637, 121950, 1958, 66513},
        {112.6, 482704, 3813, 2552, 123366, 1959, 68655}, {114.2, 502601, 3931, 2514, 125368, 1960, 69564},
        {115.7, 518173, 4806, 2572, 127852, 1961, 69331}, {116.9, 554894, 4007, 2827, 130081, 1962, 70551},
    };
    // Every column starts as ones. Column 0 stays that way as the intercept, columns 1 to 6 take
    // the first six data fields, and the seventh field becomes y.
    Columns x(7, std::vector<long double>(16, 1.0L));
    std::vector<long double> y(16);
    for (std::size_t i = 0; i < 16; ++i) {
        for (std::size_t j = 0; j < 6; ++j) x[j + 1][i] = data[i][j];
        y[i] = data[i][6];
    }
    const auto b = householder_least_squares(x, y, kNothingNegligible);
    ASSERT_TRUE(b);
    const long double certified[] = {-3482258.63459582L,   15.0618722713733L, -0.358191792925910e-1L,
                                     -2.02022980381683L,   -1.03322686717359L, -0.511041056535807e-1L,
                                     1829.15146461355L};
    for (std::size_t j = 0; j < 7; ++j) {
        // Relative error is used because the certified coefficients range from about 0.036 to
        // 3.5e6 in magnitude.
        const long double relative = std::fabs(((*b)[j] - certified[j]) / certified[j]);
        EXPECT_LT(relative, 1e-10L) << "b" << j;
    }
}

TEST(MatrixHelpers, CovarianceSumAndQuotient) {
    const Matrix data = {{1, 2, 3, 4}, {2, 4, 6, 8.5}, {5, 3, 5, 3}};
    // Each inner vector is one variable's observations, so three variables with four observations
    // give a 3×3 result. Worked case: the first variance is (2.25 + 0.25 + 0.25 + 2.25)/3 = 5/3.
    const Matrix cov = covariance_matrix(data);
    // Hand computation: means 2.5, 5.125, 4; divisor 3.
    expect_matrix_near(cov, {{5.0 / 3, 10.75 / 3, -2.0 / 3}, {10.75 / 3, 23.1875 / 3, -1.5}, {-2.0 / 3, -1.5, 4.0 / 3}},
                       1e-14);

    // With one observation per variable the divisor n − 1 is zero. The test requires NaN, not 0.
    const Matrix one = covariance_matrix({{3.0}, {4.0}});
    EXPECT_TRUE(std::isnan(one[0][0]));

    Matrix sum = matrix_sum({{1, 2}, {3, 4}}, {{0.5, -2}, {1, 1}});
    EXPECT_EQ(sum, (Matrix{{1.5, 0}, {4, 5}}));
    // matrix_quotient divides in place and returns nothing that is used here.
    matrix_quotient(sum, 2);
    EXPECT_EQ(sum, (Matrix{{0.75, 0}, {2, 2.5}}));
    // The test requires a zero divisor to leave every entry as it was.
    matrix_quotient(sum, 0);
    EXPECT_EQ(sum, (Matrix{{0.75, 0}, {2, 2.5}}));
}

// Column j of e.vectors is checked against e.values[j] through A·v = λ·v, row by row. Its squared
// norm must be 1, so the vectors must be normalised.
void expect_eigenpairs(const Matrix& a, const EigenDecomposition& e, double tol) {
    for (std::size_t j = 0; j < a.size(); ++j) {
        Vector v(a.size());
        for (std::size_t i = 0; i < a.size(); ++i) v[i] = e.vectors[i][j];
        const Vector av = multiply(a, v);
        double norm = 0.0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(av[i], e.values[j] * v[i], tol) << "pair " << j << " row " << i;
            norm += v[i] * v[i];
        }
        EXPECT_NEAR(norm, 1.0, tol);
    }
}

TEST(Jacobi, KnownSymmetricMatrix) {
    // Second-difference matrix: eigenvalues 2 − √2, 2, 2 + √2.
    const Matrix a = {{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}};
    EigenDecomposition e = jacobi_eigen(a);
    ASSERT_TRUE(e.converged);
    // Off-diagonal entries are present, so at least one rotation must be counted.
    EXPECT_GT(e.rotations, 0);
    expect_eigenpairs(a, e, 1e-14);
    // The checks below show that eigen_sort orders the values from largest to smallest.
    eigen_sort(e);
    EXPECT_NEAR(e.values[0], 2 + std::sqrt(2.0), 1e-14);
    EXPECT_NEAR(e.values[1], 2.0, 1e-14);
    EXPECT_NEAR(e.values[2], 2 - std::sqrt(2.0), 1e-14);
    expect_eigenpairs(a, e, 1e-14);  // vectors moved with their values
}

TEST(Jacobi, LargerMatrixAndDegenerateInputs) {
    Matrix a(6, Vector(6));
    for (std::size_t i = 0; i < 6; ++i) {
        // This is the Hilbert-type matrix 1/(1+i+j) plus the identity. It is symmetric, and its
        // six values must end up non-increasing after sorting.
        for (std::size_t j = 0; j < 6; ++j) a[i][j] = 1.0 / (1.0 + static_cast<double>(i + j)) + (i == j ? 1.0 : 0.0);
    }
    EigenDecomposition e = jacobi_eigen(a);
    ASSERT_TRUE(e.converged);
    expect_eigenpairs(a, e, 1e-13);
    eigen_sort(e);
    for (std::size_t i = 0; i + 1 < e.values.size(); ++i) EXPECT_GE(e.values[i], e.values[i + 1]);

    // The matrix is already diagonal, so zero rotations are required. The values must come back
    // exactly, in their original order.
    const EigenDecomposition diagonal = jacobi_eigen({{3, 0}, {0, 1}});
    EXPECT_EQ(diagonal.values, (Vector{3, 1}));
    EXPECT_EQ(diagonal.rotations, 0);

    // A NaN entry must give NaN for both values, not a finite answer.
    const EigenDecomposition undefined = jacobi_eigen({{NAN, 1}, {1, 2}});
    EXPECT_TRUE(std::isnan(undefined.values[0]) && std::isnan(undefined.values[1]));
    EXPECT_STREQ(kJacobiNoConvergenceMessage, " 50 iterations should never happen");
}

}  // namespace
}  // namespace velmora
