// Pearson's chi-square test of independence of an R×C table, with the
// contingency coefficient, Cramér's V, the correlation of the row and
// column numbers and the Mantel–Haenszel linear-by-linear association
// M² = (N − 1)·r² (Agresti, Categorical Data Analysis, 3.4.1).
#include <algorithm>
#include <cmath>

#include "analyses/categorical/rxc.h"
#include "numeric/distributions.h"

namespace velmora::categorical {

namespace {

// r of x = i and y = j over the N observations: cell (i, j) counted O(i, j) times.
long double pearson_r(const CountTable& t) {
    long double n = 0, sx = 0, sxx = 0, sy = 0, syy = 0, sxy = 0;
    for (int i = 1; i <= t.rows(); ++i) {
        const long double row = t.row_total(i);
        n += row;
        sx += row * i;
        sxx += row * i * i;
        for (int j = 1; j <= t.cols(); ++j) sxy += t.at(i, j) * i * j;
    }
    for (int j = 1; j <= t.cols(); ++j) {
        const long double column = t.column_total(j);
        sy += column * j;
        syy += column * j * j;
    }
    return (n * sxy - sx * sy) / (std::sqrt(n * sxx - sx * sx) * std::sqrt(n * syy - sy * sy));
}

}  // namespace

std::optional<IndependenceTest> independence_test(const CountTable& t) {
    const long double n = t.total();
    std::vector<long double> rows(t.rows() + 1), cols(t.cols() + 1);
    for (int i = 1; i <= t.rows(); ++i) rows[i] = t.row_total(i);
    for (int j = 1; j <= t.cols(); ++j) cols[j] = t.column_total(j);

    IndependenceTest test;
    for (int i = 1; i <= t.rows(); ++i) {
        for (int j = 1; j <= t.cols(); ++j) {
            const long double product = rows[i] * cols[j];
            if (product == 0) return std::nullopt;
            const long double expected = product / n;
            if (expected < 1) ++test.below1;
            if (expected < 5) ++test.below5;
            // Σ(O − T)²/T equals (Σ O²/(n·m) − 1)·N without the cancellation
            // of the second form in large tables.
            const long double diff = t.at(i, j) - expected;
            test.chi2 += diff * diff / expected;
        }
    }
    test.df = (t.rows() - 1) * (t.cols() - 1);
    test.p = kf2p(test.df, test.chi2);
    test.contingency = std::sqrt(test.chi2 / (n + test.chi2));
    test.cramer_v = std::sqrt(test.chi2 / (std::min(t.rows() - 1, t.cols() - 1) * n));
    test.pearson_r = pearson_r(t);
    test.linear = test.pearson_r * test.pearson_r * (n - 1);
    test.linear_p = std::isfinite(test.linear) && test.linear >= 0 ? kf2p(1, test.linear) : NAN;
    return test;
}

}  // namespace velmora::categorical
