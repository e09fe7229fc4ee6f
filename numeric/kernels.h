#pragma once
// Extended-precision kernels beneath the public distribution functions.
// Arguments are assumed valid; the public wrappers check domains, set
// math_err and round to double.
//
// Tail probabilities come in pairs: whichever tail is small is computed
// directly, the other as its complement, so a P value near 1e-300 keeps its
// relative precision and so does one near 1 − 1e-17.

namespace velmora::special {

struct Tails {
    long double lower;
    long double upper;
};

// A point of (0, 1) together with its distance from 1, both to full
// relative precision.
struct UnitPoint {
    long double x;
    long double xc;
};

long double gamma(long double x);       // sets kSingularity / kOverflow
long double log_gamma(long double x);   // ln|Γ(x)|; sets kSingularity / kOverflow
long double log_beta(long double a, long double b);  // a, b > 0
// ψ(x) = d/dx ln Γ(x) and ψ'(x), for x > 0.
long double digamma(long double x);
long double trigamma(long double x);
// ln Γ(x) − ((x − ½) ln x − x + ½ ln 2π), for x > 0.
long double stirling_correction(long double x);

// ln(1 + t) − t, given t and the ratio r = 1 + t each computed directly:
// log1p near t = 0, the plain logarithm of r where 1 + t would lose digits.
long double log1pmx(long double t, long double r);

// P(a, x) and Q(a, x) for a > 0, x ≥ 0 (x may be infinite).
Tails incomplete_gamma(long double a, long double x);

// I_x(a, b) and 1 − I_x(a, b) for a, b > 0, 0 < x < 1, with xc = 1 − x
// given separately so callers can supply it without cancellation.
Tails incomplete_beta(long double a, long double b, long double x, long double xc);

// ln(x^a (1−x)^b / B(a, b)), without the cancellation of its large terms
// when a and b are both large.
long double log_beta_density_factor(long double a, long double b, long double x, long double xc);

// ln(e^−μ μ^k / Γ(k+1)) for real k ≥ 0 and μ ≥ 0, the Poisson weight at k
// extended to non-integral k; its large terms cancel analytically, so it
// keeps full precision where k and μ are near a million.
long double log_poisson_weight(long double k, long double mu);

// ln P(Z > z) for a standard normal Z, at any finite z.
long double log_normal_upper(long double z);

// x with I_x(a, b) = lower, where upper = 1 − lower; both in (0, 1).
UnitPoint beta_quantile(long double a, long double b, long double lower, long double upper);

// Rational approximation of the normal quantile for a lower tail p in
// (0, 1), good to about 1e-16; normal_quantile polishes it further.
long double normal_quantile_estimate(long double p);
long double normal_quantile(long double p);

}  // namespace velmora::special
