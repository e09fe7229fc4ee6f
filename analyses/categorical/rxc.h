#pragma once
// The statistics of the R×C page, shared by its files: the test of the
// whole table and the pairwise comparisons.
#include <optional>
#include <string>

#include "analyses/categorical/count_table.h"
#include "settings/decimals.h"

namespace velmora::categorical {

// Pearson's chi-square test of independence with the association measures
// reported beside it.
struct IndependenceTest {
    long double chi2 = 0;
    int df = 0;
    long double p = 0;
    int below1 = 0;  // k1: expected counts under 1
    int below5 = 0;  // k5: expected counts under 5, those under 1 included
    long double contingency = 0;  // √(χ²/(N + χ²))
    long double cramer_v = 0;     // √(χ²/(min(R − 1, C − 1)·N))
    long double pearson_r = 0;    // of the row and column numbers, weighted by the counts
    long double linear = 0;       // M² = r²·(N − 1), the linear-by-linear association
    long double linear_p = 0;
};

// Nothing when a product of a row and a column total is 0 ("被除数为0").
std::optional<IndependenceTest> independence_test(const CountTable& table);

// The three tables of pairwise comparisons (by rows, by columns, by rows and
// columns), each closed; with `bonferroni` judged at 0.05/m.
std::string pairwise_tables(const CountTable& table, bool bonferroni, const Decimals& dec);

// How many comparisons a pairwise table lists at most: every comparison of
// up to 141 rows or columns, and of rows and columns up to a 14 × 15 table.
// A 100 × 100 table has 24 502 500 comparisons of rows and columns; listing
// the first ones and saying how many there are keeps the report readable
// and the result view quick to show it.
inline constexpr long long kListedComparisons = 10000;

}  // namespace velmora::categorical
