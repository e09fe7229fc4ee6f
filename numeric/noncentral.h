#pragma once
// Noncentral t and noncentral F: both tails and the noncentrality that gives
// a tail, for effect-size intervals and sample sizes.
//
//   nct_lower(nu, delta, t)   P(T <= t), T noncentral t with nu > 0 degrees of
//   nct_upper(nu, delta, t)   freedom and noncentrality delta;  P(T > t)
//   nct_delta_lower(nu, t, p) the delta with P(T <= t) = p, 0 < p < 1
//   nct_delta_upper(nu, t, q) the delta with P(T > t) = q, 0 < q < 1
//   ncf_lower(nu1, nu2, lambda, x)   P(F <= x), F noncentral F with nu1, nu2 > 0
//   ncf_upper(nu1, nu2, lambda, x)   and noncentrality lambda >= 0;  P(F > x)
//   ncf_lambda_lower(nu1, nu2, x, p) the lambda >= 0 with P(F <= x) = p;
//   ncf_lambda_upper(nu1, nu2, x, q) the lambda >= 0 with P(F > x) = q
//
// P(T <= t) falls as delta grows, and P(F <= x) as lambda grows, so a
// two-sided 95 % interval for delta from an observed t is
//   [nct_delta_lower(nu, t, 0.975), nct_delta_lower(nu, t, 0.025)].
// Where even lambda = 0 leaves P(F <= x) at or below p (P(F > x) at or above
// q), no lambda >= 0 gives the tail and the lambda routines return 0.
// Each tail is computed directly, not as 1 minus the other, and is good to
// about 1e-13 relative over degrees of freedom 1 to 10^6 and noncentrality
// up to 1000. The t routines take nu >= 1e-3, and all take |delta| (and |t| for the delta searches) up
// to 1e5 and lambda up to 1e10. Like the routines of distributions.h they
// never throw: a bad argument gives NaN and math_err() says why
// (kDomainError); a sum or search that did not finish sets kPrecisionLoss.

namespace velmora {

double nct_lower(double nu, double delta, double t);
double nct_upper(double nu, double delta, double t);
double nct_delta_lower(double nu, double t, double p);
double nct_delta_upper(double nu, double t, double q);

double ncf_lower(double nu1, double nu2, double lambda, double x);
double ncf_upper(double nu1, double nu2, double lambda, double x);
double ncf_lambda_lower(double nu1, double nu2, double x, double p);
double ncf_lambda_upper(double nu1, double nu2, double x, double q);

}  // namespace velmora
