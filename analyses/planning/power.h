#pragma once
// The power of the tests a study is planned for, as functions of the size
// per group, and the searches that turn a target power into a size. Sizes
// are continuous here: the unrounded size is where the power curve crosses
// the target, and the curve is drawn through the sizes between integers.
#include <functional>
#include <optional>

namespace velmora::planning {

enum class Sides { Two, One };

// The t test's design: two independent groups, pairs, or one sample against
// a value, in the order of the design combo box's items.
enum class TDesign { TwoSample, Paired, OneSample };

// P(T' > t) where t is the upper α/2 (two-sided) or α (one-sided) point of
// the central t: the upper rejection region only, as is usual in planning.
// `d` is the standardised difference δ/σ, its sign ignored; n1 the size of
// the first group (the pairs, the sample), n2 that of the second.
long double t_power(TDesign design, Sides sides, long double alpha, long double d, long double n1,
                    long double n2);

// Two proportions by the normal approximation, n per group:
// Φ((√n·|p1 − p2| − z·√(2p̄q̄)) / √(p1q1 + p2q2)); with the continuity
// correction √n·|p1 − p2| becomes √n·(|p1 − p2| − 1/n).
long double proportions_power(Sides sides, long double alpha, long double p1, long double p2,
                              long double n, bool corrected);

// One-way analysis of variance of k groups of n: the noncentral F with
// λ = k·n·f², k − 1 and k(n − 1) degrees of freedom.
long double anova_power(int k, long double alpha, long double f, long double n);

// A correlation against 0 by Fisher's z with the bias term r/(2(n − 1)),
// from the critical r of the t test with n − 2 degrees of freedom.
long double correlation_power(Sides sides, long double alpha, long double r, long double n);

// The power as a function of the size of the first group.
using PowerCurve = std::function<long double(long double)>;

// The smallest integer n in [lowest, highest] whose power reaches `target`;
// nothing when even `highest` falls short. A power within kReachTolerance of
// the target reaches it: more than the tails' own error (about 1e-13), far
// less than any digit printed, so that a target typed as the power of an
// integer size yields that size and not the next.
inline constexpr long double kReachTolerance = 1e-12L;
std::optional<long long> smallest_n(const PowerCurve& power, long double target, long long lowest,
                                    long long highest);

// The continuous n where the power equals `target`, searched from the unit
// below n_int = smallest_n(...) > lowest, where the power falls short.
long double crossing_n(const PowerCurve& power, long double target, long long n_int);

// The size after dropout: the smallest integer m with m·(1 − rate) ≥ n,
// compared with a relative tolerance of 1e-12 so that a rate typed as a
// decimal (0.2 held as slightly more or less) does not add a subject.
long long after_dropout(long long n, long double rate);

}  // namespace velmora::planning
