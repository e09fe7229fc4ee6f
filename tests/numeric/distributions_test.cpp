// Domain defaults, math_err codes, degenerate arguments and the agreement
// of each quantile with its distribution function.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "numeric/distributions.h"
#include "numeric/kernels.h"

namespace velmora {
namespace {

// Poles and out-of-range quantiles return ±DBL_MAX rather than ±infinity.
constexpr double kMax = DBL_MAX;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// One expected outcome: a label printed on failure, the call, its exact return value and the
// math_err code it must leave.
struct DomainCase {
    std::string call;
    std::function<double()> run;
    double expected;
    int code;
};

TEST(Distributions, DomainDefaultsAndErrorCodes) {
    // Invalid input is handled differently by each function. invnorm rejects p of 0 and 1 with
    // ±kMax and a domain error, while invt and invf return their limits for those p with no error.
    // An F df of 0.5 is a domain error, and regbeta above 1 returns 1 but still flags it. invbeta
    // clamps p = −1 to 0 silently. Gamma poles alternate in sign, and tanh(±800) returns exactly
    // ±1 yet reports overflow.
    const std::vector<DomainCase> cases = {
        {"z2p(0)", [] { return z2p(0); }, 1.0, kNoError},
        {"t2p(0, 2)", [] { return t2p(0, 2); }, 0.0, kDomainError},
        {"t2p(-3, 2)", [] { return t2p(-3, 2); }, 0.0, kDomainError},
        {"t2p(5, 0)", [] { return t2p(5, 0); }, 1.0, kNoError},
        {"f2p(0.5, 20, 3)", [] { return f2p(0.5, 20, 3); }, 0.0, kDomainError},
        {"f2p(3, 0.5, 3)", [] { return f2p(3, 0.5, 3); }, 0.0, kDomainError},
        {"f2p(3, 20, -1)", [] { return f2p(3, 20, -1); }, 0.0, kDomainError},
        {"f2p(3, 20, 0)", [] { return f2p(3, 20, 0); }, 1.0, kNoError},
        {"invnorm(0)", [] { return invnorm(0); }, -kMax, kDomainError},
        {"invnorm(-1)", [] { return invnorm(-1); }, -kMax, kDomainError},
        {"invnorm(1)", [] { return invnorm(1); }, kMax, kDomainError},
        {"invnorm(0.5)", [] { return invnorm(0.5); }, 0.0, kNoError},
        {"invt(0, 0.9)", [] { return invt(0, 0.9); }, 0.0, kDomainError},
        {"invt(5, -0.1)", [] { return invt(5, -0.1); }, 0.0, kDomainError},
        {"invt(5, 1.1)", [] { return invt(5, 1.1); }, 0.0, kDomainError},
        {"invt(5, 0.5)", [] { return invt(5, 0.5); }, 0.0, kNoError},
        {"invt(5, 0)", [] { return invt(5, 0); }, -kMax, kNoError},
        {"invt(5, 1)", [] { return invt(5, 1); }, kMax, kNoError},
        {"invf(0.5, 20, 0.9)", [] { return invf(0.5, 20, 0.9); }, 0.0, kDomainError},
        {"invf(3, 20, 1.5)", [] { return invf(3, 20, 1.5); }, 0.0, kDomainError},
        {"invf(3, 20, 0)", [] { return invf(3, 20, 0); }, 0.0, kNoError},
        {"invf(3, 20, 1)", [] { return invf(3, 20, 1); }, kMax, kNoError},
        {"regbeta(0, 2, 0.5)", [] { return regbeta(0, 2, 0.5); }, 0.0, kDomainError},
        {"regbeta(2, -1, 0.5)", [] { return regbeta(2, -1, 0.5); }, 0.0, kDomainError},
        {"regbeta(2, 3, -0.1)", [] { return regbeta(2, 3, -0.1); }, 0.0, kDomainError},
        {"regbeta(2, 3, 1.1)", [] { return regbeta(2, 3, 1.1); }, 1.0, kDomainError},
        {"regbeta(2, 3, 0)", [] { return regbeta(2, 3, 0); }, 0.0, kNoError},
        {"regbeta(2, 3, 1)", [] { return regbeta(2, 3, 1); }, 1.0, kNoError},
        {"invbeta(2, 3, 0)", [] { return invbeta(2, 3, 0); }, 0.0, kNoError},
        {"invbeta(2, 3, -1)", [] { return invbeta(2, 3, -1); }, 0.0, kNoError},
        {"invbeta(2, 3, 1)", [] { return invbeta(2, 3, 1); }, 1.0, kNoError},
        {"reggamma(0, 1)", [] { return reggamma(0, 1); }, 0.0, kNoError},
        {"reggamma(2, 0)", [] { return reggamma(2, 0); }, 0.0, kNoError},
        {"reggammac(-1, 1)", [] { return reggammac(-1, 1); }, 1.0, kNoError},
        {"reggammac(2, -3)", [] { return reggammac(2, -3); }, 1.0, kNoError},
        {"reggamma(1, 1e6)", [] { return reggamma(1, 1e6); }, 1.0, kNoError},
        {"reggammac(1, 1e6)", [] { return reggammac(1, 1e6); }, 0.0, kUnderflow},
        {"gammafn(0)", [] { return gammafn(0); }, -kMax, kSingularity},
        {"gammafn(-3)", [] { return gammafn(-3); }, kMax, kSingularity},
        {"gammafn(-4)", [] { return gammafn(-4); }, -kMax, kSingularity},
        {"gammafn(200)", [] { return gammafn(200); }, kMax, kOverflow},
        {"gammafn(5)", [] { return gammafn(5); }, 24.0, kNoError},
        {"lngam(0)", [] { return lngam(0); }, kMax, kSingularity},
        {"lngam(-50)", [] { return lngam(-50); }, kMax, kSingularity},
        {"lngam(1e306)", [] { return lngam(1e306); }, kMax, kOverflow},
        {"arctanh(1)", [] { return arctanh(1); }, kMax, kSingularity},
        {"arctanh(-1)", [] { return arctanh(-1); }, -kMax, kSingularity},
        {"arctanh(2)", [] { return arctanh(2); }, kMax, kDomainError},
        {"arctanh(-1.5)", [] { return arctanh(-1.5); }, -kMax, kDomainError},
        {"arctanh(0)", [] { return arctanh(0); }, 0.0, kNoError},
        {"tanh(800)", [] { return tanh(800); }, 1.0, kOverflow},
        {"tanh(-800)", [] { return tanh(-800); }, -1.0, kOverflow},
        {"tanh(0)", [] { return tanh(0); }, 0.0, kNoError},
        {"erf(0)", [] { return erf(0); }, 0.0, kNoError},
        {"erfc(0)", [] { return erfc(0); }, 1.0, kNoError},
        {"kf2p(1, 0)", [] { return static_cast<double>(kf2p(1, 0)); }, 1.0, kNoError},
        {"kf2p(0, 0.5)", [] { return static_cast<double>(kf2p(0, 0.5L)); }, 0.0, kNoError},
    };
    // math_err is read right after each call, because each call resets it on entry; the code seen
    // belongs to that call alone.
    for (const DomainCase& c : cases) {
        EXPECT_EQ(c.run(), c.expected) << c.call;
        EXPECT_EQ(math_err(), c.code) << c.call;
    }
}

// A statistic that came out as NaN must not turn into a plausible P value.
TEST(Distributions, NotANumberStaysNotANumber) {
    const std::vector<std::pair<std::string, std::function<double()>>> calls = {
        {"z2p", [&] { return z2p(kNaN); }},
        {"t2p", [&] { return t2p(10, kNaN); }},
        {"f2p", [&] { return f2p(3, 20, kNaN); }},
        {"kf2p", [&] { return static_cast<double>(kf2p(3, kNaN)); }},
        {"invnorm", [&] { return invnorm(kNaN); }},
        {"regbeta", [&] { return regbeta(2, 3, kNaN); }},
        {"invbeta", [&] { return invbeta(2, kNaN, 0.5); }},
        {"reggamma", [&] { return reggamma(kNaN, 1); }},
        {"reggammac", [&] { return reggammac(1, kNaN); }},
        {"erf", [&] { return erf(kNaN); }},
        {"gammafn", [&] { return gammafn(kNaN); }},
        {"lngam", [&] { return lngam(kNaN); }},
        {"f2p with infinite df", [&] { return f2p(kInf, 20, 2); }},
        {"regbeta with infinite a", [&] { return regbeta(kInf, 2, 0.5); }},
        {"reggammac with infinite a", [&] { return reggammac(kInf, 2); }},
    };
    for (const auto& [name, call] : calls) {
        EXPECT_TRUE(std::isnan(call())) << name;
        EXPECT_EQ(math_err(), kDomainError) << name;  // the caller can tell why (fuzz_distributions)
    }
    // invt and invf are the exceptions: a NaN probability gives 0, not NaN, still with a domain
    // error.
    EXPECT_EQ(invt(5, kNaN), 0.0);
    EXPECT_EQ(math_err(), kDomainError);
    EXPECT_EQ(invf(3, 20, kNaN), 0.0);
    EXPECT_EQ(math_err(), kDomainError);
}

TEST(Distributions, InfiniteStatisticsGiveZeroTails) {
    EXPECT_EQ(z2p(kInf), 0.0);
    EXPECT_EQ(z2p(-kInf), 0.0);
    EXPECT_EQ(t2p(7, kInf), 0.0);
    EXPECT_EQ(t2p(7, -kInf), 0.0);
    EXPECT_EQ(f2p(3, 20, kInf), 0.0);
    EXPECT_EQ(kf2p(4, kInf), 0.0L);
}

TEST(ChiSquareTail, ExactAtTheCriticalValues) {
    // The 5% and 0.1% points of chi-square (R: qchisq(c(0.95, 0.999), df)).
    struct Case { int df; long double x; long double p; };
    const std::vector<Case> cases = {
        {1, 3.8414588206941258L, 0.05L},  {1, 10.827566170662733L, 0.001L},
        {2, 5.9914645471079799L, 0.05L},  {10, 18.307038053275146L, 0.05L},
    };
    for (const Case& c : cases) {
        // The tolerance 1e-15 × 1000 × p is a relative error of 1e-12 of p.
        EXPECT_NEAR(static_cast<double>(kf2p(c.df, c.x)), static_cast<double>(c.p), 1e-15 * 1000 * c.p)
            << "df " << c.df << " x " << static_cast<double>(c.x);
    }
    EXPECT_EQ(kf2p(1, 0), 1.0L);
    EXPECT_EQ(kf2p(30, 0), 1.0L);
}

TEST(ChiSquareTail, LargeStatisticsStayFiniteAndMonotone) {
    long double previous = 1.0L;
    // Values past 1e308 exist only in long double. The tail must stay finite and non-negative, and
    // it must never rise as x grows.
    for (long double x : {100.0L, 1e3L, 2e4L, 1e5L, 1e7L, 1e100L, 1e300L, 1e4000L}) {
        const long double p = kf2p(3, x);
        EXPECT_TRUE(std::isfinite(p)) << static_cast<double>(x);
        EXPECT_GE(p, 0.0L);
        EXPECT_LE(p, previous);
        previous = p;
    }
    // With 3 df at 1e7 the tail is below the long double range and comes out exactly 0.
    EXPECT_EQ(kf2p(3, 1e7L), 0.0L);
    // A large df with the statistic near its mean is an ordinary P value.
    EXPECT_NEAR(static_cast<double>(kf2p(100000, 100000)), 0.49940529189520669, 1e-9);
}

TEST(ChiSquareTail, ZeroDegreesOfFreedomIsAPointMassAtZero) {
    // With df 0 the tail is 1 at x = 0 and 0 for any larger x.
    EXPECT_EQ(kf2p(0, 0), 1.0L);
    EXPECT_EQ(kf2p(0, 0.5L), 0.0L);
}

TEST(Factorial, SmallAndLargeArguments) {
    // A negative argument gives 1, as 0 does.
    EXPECT_EQ(fac(0), 1.0L);
    EXPECT_EQ(fac(-5), 1.0L);
    EXPECT_EQ(fac(1), 1.0L);
    EXPECT_EQ(fac(5), 120.0L);
    EXPECT_EQ(fac(20), 2432902008176640000.0L);
    EXPECT_TRUE(std::isinf(fac(2000)));  // beyond the extended range, not a wrong number
}

TEST(Distributions, TailsAreEvenAndQuantilesOdd) {
    // Equality is exact: ±z and ±t must give the same double, not merely close ones.
    for (double z : {0.3, 1.96, 4.0}) EXPECT_EQ(z2p(z), z2p(-z));
    for (double t : {0.4, 2.228, 9.0}) EXPECT_EQ(t2p(10, t), t2p(10, -t));
    for (double p : {0x1p-20, 0.125, 0.25, 0.375}) {  // 1 − p exact
        EXPECT_EQ(invnorm(p), -invnorm(1 - p)) << p;
        EXPECT_EQ(invt(10, p), -invt(10, 1 - p)) << p;
    }
}

// Relative to |want|, which must not be zero.
double relative_error(double got, double want) { return std::fabs(got - want) / std::fabs(want); }

// Each quantile must land where its distribution function says.
TEST(Distributions, QuantilesInvertTheirTails) {
    for (int nu : {1, 2, 3, 7, 30, 250, 1000, 40000}) {
        for (double p : {1e-12, 1e-4, 0.01, 0.2, 0.3, 0.45, 0.6, 0.9, 0.99, 0.999999}) {
            // invt gives the lower-tail quantile and t2p the two-sided tail, so the target is
            // twice the smaller of p and 1 − p. For p = 0.9 that is 0.2.
            const double t = invt(nu, p);
            const double two_sided = t2p(nu, t);
            const double want = 2 * std::min(p, 1 - p);
            EXPECT_LE(relative_error(two_sided, want), 1e-12) << "nu " << nu << " p " << p;
        }
    }
    // Fractional degrees of freedom such as 2.5 are valid for the F functions.
    for (double nu1 : {1.0, 2.5, 6.0, 40.0}) {
        for (double nu2 : {1.0, 4.0, 27.0, 300.0}) {
            for (double p : {1e-9, 0.05, 0.5, 0.95, 0.999}) {
                // invf gives the lower-tail quantile and f2p the upper tail, so f2p at that point
                // should equal 1 − p.
                const double f = invf(nu1, nu2, p);
                EXPECT_LE(relative_error(f2p(nu1, nu2, f), 1 - p), 1e-12)
                    << nu1 << " " << nu2 << " " << p;
            }
        }
    }
    for (double p : {1e-300, 1e-20, 1e-5, 0.1, 0.4, 0.75, 0.999}) {
        const double z = invnorm(p);
        // z2p is two-sided, so the lower tail is half of it for z < 0 and one minus half for z ≥
        // 0. For p = 0.1, z is near −1.28, z2p near 0.2 and the lower tail 0.1.
        const double lower_tail = z < 0 ? z2p(z) / 2 : 1 - z2p(z) / 2;
        EXPECT_LE(relative_error(lower_tail, p), 1e-12) << p;
    }
}

// Far beyond tables: the huge terms of ln B(a, b) and of the incomplete gamma
// prefactor must cancel analytically, not numerically. Values from 40-digit
// arithmetic.
TEST(Distributions, LargeDegreesOfFreedom) {
    // Each case must also leave math_err at no error, since these are ordinary values despite the
    // huge df.
    const std::vector<std::pair<std::string, std::pair<std::function<double()>, double>>> cases = {
        {"t2p(1e6, 2.5)", {[] { return t2p(1000000, 2.5); }, 0.01241948950216324620773}},
        {"t2p(1e7, 4)", {[] { return t2p(10000000, 4.0); }, 0.00006334293869016875597942}},
        {"f2p(4, 1e6, 2.2)", {[] { return f2p(4, 1e6, 2.2); }, 0.06629844362006583597805}},
        {"f2p(2e4, 2e4, 1.02)", {[] { return f2p(2e4, 2e4, 1.02); }, 0.08072248753772224481122}},
        {"f2p(3e4, 5e4, 0.99)", {[] { return f2p(3e4, 5e4, 0.99); }, 0.834435770962942522696}},
        {"kf2p(1e6, 1.002e6)", {[] { return static_cast<double>(kf2p(1000000, 1.002e6L)); }, 0.07871866138612963338524}},
        {"kf2p(5e6, 4.99e6)", {[] { return static_cast<double>(kf2p(5000000, 4.99e6L)); }, 0.9992223903048239658506}},
        {"kf2p(1e9, 1e9)", {[] { return static_cast<double>(kf2p(1000000000, 1e9L)); }, 0.4999940529196127580176}},
        {"invt(1e6, 0.975)", {[] { return invt(1000000, 0.975); }, 1.959966356814106655338}},
        {"invf(5, 1e6, 0.99)", {[] { return invf(5, 1e6, 0.99); }, 3.017272727619051430148}},
        {"regbeta(4e4, 5e4, 0.443)", {[] { return regbeta(4e4, 5e4, 0.443); }, 0.1916024196811975490569}},
    };
    for (const auto& [call, c] : cases) {
        const auto& [run, exact] = c;
        EXPECT_LE(relative_error(run(), exact), 1e-12) << call;
        EXPECT_EQ(math_err(), kNoError) << call;
    }
}

// The root lies between the neighbours of the returned double: it is the
// double nearest the exact root, or next to it.
TEST(IncompleteBeta, InverseBracketsTheRoot) {
    // These loops cover 216 combinations of a, b and y, with y from 1e-200 to just below 1.
    for (double a : {0.05, 0.5, 1.0, 3.0, 60.0, 900.0}) {
        for (double b : {0.05, 0.5, 1.0, 3.0, 60.0, 900.0}) {
            for (double y : {1e-200, 1e-10, 0.01, 0.5, 0.9, 1 - 1e-9}) {
                const double x = invbeta(a, b, y);
                EXPECT_EQ(math_err(), kNoError) << a << " " << b << " " << y;
                // regbeta rises in x, so its values one double below and one double above the
                // returned x must straddle y within a relative 1e-13.
                const double below = regbeta(a, b, std::nextafter(x, 0.0));
                const double above = regbeta(a, b, std::nextafter(x, 1.0));
                EXPECT_LE(below, y * (1 + 1e-13)) << a << " " << b << " " << y;
                EXPECT_GE(above, y * (1 - 1e-13)) << a << " " << b << " " << y;
            }
        }
    }
}

TEST(IncompleteGamma, PairSumsToOne) {
    // The two tails are computed as separate functions, yet they must add to 1 within 4e-16. The x
    // values 290 and 320 fall on both sides of a = 300.
    for (double a : {0.1, 1.0, 7.5, 300.0}) {
        for (double x : {0.01, 1.0, 7.0, 290.0, 320.0}) {
            EXPECT_NEAR(reggamma(a, x) + reggammac(a, x), 1.0, 4e-16) << a << " " << x;
        }
    }
}

// Long double form of relative_error for references below DBL_MIN. The reference is positive in
// every case here.
long double relative_error_extended(long double got, long double want) { return std::fabs(got - want) / want; }

// One reference point: the shape a, the argument x, and the lower and upper tails P and Q in long
// double.
struct LargeShapeCase {
    double a;
    double x;
    long double p;
    long double q;
};

// Shapes far beyond the reach of the power series and the continued
// fraction, at x = a, a ± √a, a ± 5√a and a ± 40√a rounded to double (from
// a = 1e100 on the offsets are below the spacing of doubles and x = a).
// Reference values: 50-digit quadrature (mpmath) of the gamma density after
// t = a + v√a, which turns P into
//   e^(−μ(a)) / √(2π) ∫ from −∞ to (x − a)/√a of e^(−a ψ(v/√a)) / (1 + v/√a) dv
// with ψ(s) = s − ln(1 + s) summed as its power series and μ(a) the Stirling
// series of ln Γ(a); Q likewise from (x − a)/√a to ∞. Each tail is integrated
// outward from its end point with the density there factored out, the two
// sum to 1 within 1e-48, and in lower tails at a = 1e8 and 1e9, where a
// 60-digit power series is affordable, the two methods agree to all 22 digits.
TEST(IncompleteGamma, LargeShapesAgreeWithQuadrature) {
    // Rows at a ± 40√a have one tail near 1e-350, which is below DBL_MIN but inside the long
    // double range.
    const std::vector<LargeShapeCase> cases = {
        {1e9, 1e9, 0.5000042052208700569624L, 0.4999957947791299430376L},
        {1e9, 1000031622.7766017, 0.8413447461087815780146L, 0.1586552538912184219854L},
        {1e9, 999968377.2233983, 0.1586552538912166119779L, 0.8413447461087833880221L},
        {1e9, 1000158113.8830084, 0.9999997129721125245266L, 2.870278874754734301501e-7L},
        {1e9, 999841886.1169916, 2.862756601805266912182e-7L, 0.9999997137243398194733L},
        {1e9, 1001264911.0640674, 1.0L, 7.172968793504778779581e-350L},
        {1e9, 998735088.9359326, 1.860939448732827443866e-350L, 1.0L},
        {1e12, 1e12, 0.5000001329807601338116L, 0.4999998670192398661884L},
        {1e12, 1000001000000.0, 0.8413447460685832770106L, 0.1586552539314167229894L},
        {1e12, 999999000000.0, 0.1586552539314167229320L, 0.8413447460685832770680L},
        {1e12, 1000005000000.0, 0.9999997133365341627404L, 2.866634658372595864008e-7L},
        {1e12, 999995000000.0, 2.866396783250203717969e-7L, 0.9999997133603216749796L},
        {1e12, 1000040000000.0, 1.0L, 3.734721319612408670921e-350L},
        {1e12, 999960000000.0, 3.578724978597958470137e-350L, 1.0L},
        {1e15, 1e15, 0.5000000042052208700336L, 0.4999999957947791299664L},
        {1e15, 1000000031622776.6, 0.8413447462469536127954L, 0.1586552537530463872046L},
        {1e15, 999999968377223.4, 0.1586552537530463796821L, 0.8413447462469536203179L},
        {1e15, 1000000158113883.0, 0.9999997133480516112000L, 2.866519483887999592643e-7L},
        {1e15, 999999841886117.0, 2.866511961616137003647e-7L, 0.9999997133488038383863L},
        {1e15, 1000001264911064.1, 1.0L, 3.658360436961876924230e-350L},
        {1e15, 999998735088935.9, 3.653427770514651961867e-350L, 1.0L},
        {1e20, 1e20, 0.5000000000132980760134L, 0.4999999999867019239866L},
        {1e20, 1.0000000001e20, 0.8413449195130961097945L, 0.1586550804869038902055L},
        {1e20, 9.999999999e19, 0.1586550804869038670796L, 0.8413449195130961329204L},
        {1e20, 1.0000000005e20, 0.9999997133488836513163L, 2.866511163486836854327e-7L},
        {1e20, 9.999999995e19, 2.866511139699358111373e-7L, 0.9999997133488860300642L},
        {1e20, 1.000000004e20, 1.0L, 3.656021213471950618787e-350L},
        {1e20, 9.99999996e19, 3.656005614500577269079e-350L, 1.0L},
        {1e100, 1e100, 0.5L, 0.5L},
        {1e300, 1e300, 0.5L, 0.5L},
    };
    for (const LargeShapeCase& c : cases) {
        // Both tails come back in long double, so values near 1e-350 stay representable.
        const special::Tails tails = special::incomplete_gamma(c.a, c.x);
        EXPECT_LE(relative_error_extended(tails.lower, c.p), 1e-12L) << c.a << " " << c.x;
        EXPECT_LE(relative_error_extended(tails.upper, c.q), 1e-12L) << c.a << " " << c.x;
        // The sum check here is far tighter than the 4e-16 allowed for the double functions below.
        EXPECT_LE(std::fabs(tails.lower + tails.upper - 1), 1e-18L) << c.a << " " << c.x;

        // Beyond the double range a tail is the underflow it is.
        const double p = reggamma(c.a, c.x);
        // A reference tail below DBL_MIN must be reported as an underflow, and its double value is
        // not compared.
        EXPECT_EQ(math_err(), c.p < DBL_MIN ? kUnderflow : kNoError) << c.a << " " << c.x;
        const double q = reggammac(c.a, c.x);
        EXPECT_EQ(math_err(), c.q < DBL_MIN ? kUnderflow : kNoError) << c.a << " " << c.x;
        if (c.p >= DBL_MIN) {
            EXPECT_LE(relative_error(p, static_cast<double>(c.p)), 1e-12) << c.a << " " << c.x;
        }
        if (c.q >= DBL_MIN) {
            EXPECT_LE(relative_error(q, static_cast<double>(c.q)), 1e-12) << c.a << " " << c.x;
        }
        // The double pair still sums to 1 even when one of the two tails underflows.
        EXPECT_NEAR(p + q, 1.0, 4e-16) << c.a << " " << c.x;
    }
}

TEST(Gamma, RecurrenceAndReflection) {
    for (double x : {-12.7, -3.3, -0.02, 0.01, 0.7, 2.5, 12.9, 13.1, 60.2, 150.5}) {
        // The recurrence Γ(x+1) = xΓ(x) is checked on both sides of zero and up past 150.
        EXPECT_LE(relative_error(gammafn(x + 1), x * gammafn(x)), 2e-15) << x;
        // lngam must match log|Γ(x)| with an absolute tolerance while |lngam| ≤ 1 and a relative
        // one above that.
        EXPECT_LE(std::fabs(lngam(x) - std::log(std::fabs(gammafn(x)))), 2e-15 * std::max(1.0, std::fabs(lngam(x))))
            << x;
    }
    // Γ(x)Γ(1−x) = π / sin(πx) across the switch to the reflection formula
    for (double x : {-13.5, -20.25, -33.75}) {
        // At these points sin(πx) is ±1 or ±√2/2, so the right side stays well away from zero.
        EXPECT_LE(relative_error(gammafn(x) * gammafn(1 - x), std::numbers::pi / std::sin(std::numbers::pi * x)), 1e-14) << x;
    }
}

TEST(MathErr, MessagesAndPerThreadState) {
    EXPECT_STREQ(math_err_message(kNoError), "No error");
    EXPECT_STREQ(math_err_message(kDomainError), "Argument domain error");
    EXPECT_STREQ(math_err_message(kSingularity), "Function singularity");
    EXPECT_STREQ(math_err_message(kOverflow), "Overflow range error");
    EXPECT_STREQ(math_err_message(kUnderflow), "Underflow range error");
    EXPECT_STREQ(math_err_message(kPrecisionLoss), "Partial loss of precision");

    // df 0 leaves a domain error on this thread.
    t2p(0, 1);
    ASSERT_EQ(math_err(), kDomainError);
    int other_thread_code = -1;
    // A new thread reads no error, and this thread's code is untouched afterwards, so math_err is
    // kept per thread.
    std::thread([&] { other_thread_code = math_err(); }).join();
    EXPECT_EQ(other_thread_code, kNoError);
    EXPECT_EQ(math_err(), kDomainError);
    t2p(3, 1);
    EXPECT_EQ(math_err(), kNoError);  // reset on entry
}

}  // namespace
}  // namespace velmora
