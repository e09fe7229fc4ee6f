#pragma once
// Probability distributions and the special functions beneath them.
// Two-sided: z2p, t2p. Upper tails: kf2p, f2p. Quantiles take a lower-tail p.
// None of these throws or reports to the user: on a domain error each returns
// its documented default and records a code in math_err(). A NaN argument,
// or an infinite shape or degrees-of-freedom argument, gives a NaN result
// (code 1) wherever the result is a probability or a function value, so an
// undefined statistic never turns into a P value.
// Internally everything is computed in extended precision; the tests hold
// every routine to 1e-12 relative error against reference values (1e-9 for
// the t and F routines at very large degrees of freedom).

namespace velmora {

enum MathErrCode {
    kNoError = 0,
    kDomainError = 1,
    kSingularity = 2,
    kOverflow = 3,
    kUnderflow = 4,
    kPrecisionLoss = 6,
};

// The code of the last failing routine on this thread, and its message.
int math_err();
const char* math_err_message(int code);

long double kf2p(int df, long double x);   // P(chi2_df >= x); df 0 is the point mass at 0
long double fac(int n);                     // n!, 1 for n <= 0

double z2p(double z);                       // P(|Z| > |z|)
double t2p(int nu, double t);               // P(|T_nu| > |t|)
double f2p(double nu1, double nu2, double x);  // P(F > x)
double invnorm(double p);
double invt(int nu, double p);
double invf(double nu1, double nu2, double p);

double regbeta(double a, double b, double x);
double invbeta(double a, double b, double y);
double reggamma(double a, double x);
double reggammac(double a, double x);
double erf(double x);
double erfc(double x);
double gammafn(double x);
double lngam(double x);
double arctanh(double x);
double tanh(double x);

}  // namespace velmora
