#pragma once
// Pieces the noncentral distributions share: the Poisson mixture of
// incomplete beta functions, and a bracketed root search.
#include <functional>

#include "numeric/kernels.h"

namespace velmora::special {

// Σ w(k)·I_x(shift + k, b) over k = first, first + 1, first + 2, …, with
// w(k) = e^−μ μ^k / Γ(k+1), and the same sum over 1 − I_x: both tails of a
// Poisson mixture, each a sum of positive terms. 0 < x < 1, xc = 1 − x.
Tails poisson_beta_mixture(long double first, long double shift, long double mu, long double b,
                           long double x, long double xc);

// A root of f in [a, b], where f(a) and f(b) differ in sign (Brent's
// method); an infinite f at an end point is taken as its sign.
long double bracketed_root(const std::function<long double(long double)>& f, long double a,
                           long double b);

// Widens [a, b] from a in steps that double until f changes sign or the
// step passes limit; false if it never does.
bool find_bracket(const std::function<long double(long double)>& f, long double start,
                  long double step, long double limit, long double& a, long double& b);

}  // namespace velmora::special
