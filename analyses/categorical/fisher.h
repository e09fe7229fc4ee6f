#pragma once
// Fisher's exact test of a 2×2 table of counts.
#include "analyses/action.h"

namespace velmora {

// The hypergeometric probability of the table (a, b / c, d) among all tables
// with its margins; 0 when a cell is negative.
long double table_probability(long long a, long long b, long long c, long long d);

struct FisherP {
    long double one_sided = 0;
    long double two_sided = 0;
};

// Two-sided: the tables no more probable than the observed one. One-sided:
// the tail on the side of the observed association (ad − bc ≥ 0: the tables
// with ad − bc at least as large; ad − bc < 0: at most as large). Tables within a relative 1e-7 of the observed probability
// count as equally probable.
// A negative cell, or margins beyond 64 bits, give 0 for both.
FisherP fisher(long long a, long long b, long long c, long long d);

// The calculate action of the page "Fisher精确检验".
Outcome fisher_exact(const ActionInput& input);

}  // namespace velmora
