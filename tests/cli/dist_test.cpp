/*
 * Checks the dist command's text interface against the numeric routines it wraps. dist_value takes
 * a routine name followed by its arguments as strings and returns the result as a string, or
 * throws CliError with a message. Most expected values come from calling each routine directly and
 * printing the result with g17, so the tests pin down argument parsing, argument order and
 * formatting rather than the numerics themselves. A final test checks that dist_usage names
 * routines with their parameter lists.
 */
#include "cli/dist.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "numeric/distributions.h"
#include "numeric/noncentral.h"

namespace velmora::cli {
namespace {

using Args = std::vector<std::string>;

// Narrows to double and prints 17 significant digits, enough to round-trip any double, so a
// one-bit difference in a result shows up as a string mismatch.
std::string g17(long double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", static_cast<double>(x));
    return text;
}

// Returns the CliError message, or a sentinel when nothing is thrown, so each bad-argument case is
// one string comparison and a missing error reads as a plain mismatch.
std::string error_of(const Args& args) {
    try {
        dist_value(args);
    } catch (const CliError& error) {
        return error.what();
    }
    return "(no error)";
}

// Each row gives the arguments in the routine's own parameter order. The literal rows fix edge
// outputs: fac of a negative number prints 1, and z2p at 0 prints exactly 1.
TEST(Dist, PrintsEachRoutineWithArgumentsInItsOwnOrder) {
    const struct {
        Args args;
        std::string value;
    } cases[] = {
        {{"kf2p", "1", "3.841458820694124"}, g17(kf2p(1, 3.841458820694124))},
        {{"z2p", "1.959963984540054"}, g17(z2p(1.959963984540054))},
        {{"t2p", "10", "2.228138851986273"}, g17(t2p(10, 2.228138851986273))},
        {{"f2p", "3", "20", "3.098391212407"}, g17(f2p(3, 20, 3.098391212407))},
        {{"invnorm", "0.975"}, g17(invnorm(0.975))},
        {{"invt", "10", "0.975"}, g17(invt(10, 0.975))},
        {{"invf", "3", "20", "0.95"}, g17(invf(3, 20, 0.95))},
        {{"regbeta", "2", "3", "0.4"}, g17(regbeta(2, 3, 0.4))},
        {{"invbeta", "2", "3", "0.5248"}, g17(invbeta(2, 3, 0.5248))},
        {{"reggamma", "0.5", "2"}, g17(reggamma(0.5, 2))},
        {{"reggammac", "0.5", "2"}, g17(reggammac(0.5, 2))},
        {{"erf", "-0.5"}, g17(erf(-0.5))},
        {{"erfc", "0.5"}, g17(erfc(0.5))},
        {{"gammafn", "4.5"}, g17(gammafn(4.5))},
        {{"lngam", "100"}, g17(lngam(100))},
        {{"arctanh", "0.5"}, g17(arctanh(0.5))},
        {{"tanh", "0.5"}, g17(tanh(0.5))},
        {{"fac", "5"}, "120"},
        {{"fac", "-3"}, "1"},
        {{"fac", "1000"}, "4.0238726007709377e+2567"},  // beyond double, printed as extended
        {{"z2p", "0"}, "1"},
        {{"nct_lower", "10", "3", "2"}, g17(nct_lower(10, 3, 2))},
        {{"nct_upper", "10", "3", "2"}, g17(nct_upper(10, 3, 2))},
        {{"nct_delta_lower", "10", "2", "0.975"}, g17(nct_delta_lower(10, 2, 0.975))},
        {{"nct_delta_upper", "10", "2", "0.025"}, g17(nct_delta_upper(10, 2, 0.025))},
        {{"ncf_lower", "3", "20", "5", "2"}, g17(ncf_lower(3, 20, 5, 2))},
        {{"ncf_upper", "3", "20", "5", "2"}, g17(ncf_upper(3, 20, 5, 2))},
        {{"ncf_lambda_lower", "3", "20", "4", "0.975"}, g17(ncf_lambda_lower(3, 20, 4, 0.975))},
        {{"ncf_lambda_upper", "3", "20", "4", "0.025"}, g17(ncf_lambda_upper(3, 20, 4, 0.025))},
    };
    // The routine name is streamed on failure to show which row broke.
    for (const auto& c : cases) EXPECT_EQ(dist_value(c.args), c.value) << c.args[0];
}

// Each routine here is asymmetric in the swapped pair, so equal outputs would show a position
// mapped to the wrong parameter or ignored.
TEST(Dist, DistinguishesArgumentOrder) {
    EXPECT_NE(dist_value({"regbeta", "2", "3", "0.4"}), dist_value({"regbeta", "3", "2", "0.4"}));
    EXPECT_NE(dist_value({"f2p", "3", "20", "2"}), dist_value({"f2p", "20", "3", "2"}));
    EXPECT_NE(dist_value({"nct_lower", "10", "3", "2"}), dist_value({"nct_lower", "10", "2", "3"}));
    EXPECT_NE(dist_value({"ncf_upper", "3", "20", "5", "2"}), dist_value({"ncf_upper", "3", "20", "2", "5"}));
}

// Cases cover a missing or unknown routine, a wrong argument count, a non-integer for an integer
// parameter (decimal and exponent forms alike), text that is not wholly a number (leading blank,
// trailing letters, empty, nan, inf), values beyond double range, and results a routine cannot
// compute, reported with the cause in parentheses.
TEST(Dist, RejectsBadArguments) {
    const struct {
        Args args;
        const char* error;
    } cases[] = {
        {{}, "dist: name a routine; run `velmora-cli dist` for the list"},
        {{"chi2"}, "dist: unknown routine \"chi2\"; run `velmora-cli dist` for the list"},
        {{"t2p", "10"}, "dist: t2p(nu, t) takes 2 argument(s), got 1"},
        {{"z2p", "1", "2"}, "dist: z2p(z) takes 1 argument(s), got 2"},
        {{"t2p", "10.5", "2"}, "dist: nu must be an integer, not \"10.5\""},
        {{"kf2p", "1e2", "3"}, "dist: df must be an integer, not \"1e2\""},
        {{"fac", "99999999999"}, "dist: n = 99999999999 is out of range"},
        {{"z2p", "abc"}, "dist: z must be a number, not \"abc\""},
        {{"z2p", "1.96x"}, "dist: z must be a number, not \"1.96x\""},
        {{"z2p", ""}, "dist: z must be a number, not \"\""},
        {{"z2p", " 1"}, "dist: z must be a number, not \" 1\""},
        {{"z2p", "nan"}, "dist: z must be a number, not \"nan\""},
        {{"z2p", "inf"}, "dist: z must be a number, not \"inf\""},
        {{"z2p", "1e999"}, "dist: z = 1e999 is out of range"},
        {{"fac", "1755"}, "dist: fac(n) cannot be computed here (Overflow range error)"},
        {{"invf", "1e50", "1e50", "1e-300"},
         "dist: invf(nu1, nu2, p) cannot be computed here (Partial loss of precision)"},
    };
    for (const auto& c : cases) EXPECT_EQ(error_of(c.args), c.error) << (c.args.empty() ? "" : c.args[0]);
}

// Only checks that each signature appears somewhere in the usage text, not where it appears or
// what else is listed.
TEST(Dist, UsageListsEveryRoutineWithItsArguments) {
    const std::string usage = dist_usage();
    for (const char* line : {"kf2p(df, x)", "t2p(nu, t)", "invt(nu, p)", "f2p(nu1, nu2, x)",
                             "invf(nu1, nu2, p)", "regbeta(a, b, x)", "invbeta(a, b, y)",
                             "reggamma(a, x)", "reggammac(a, x)", "fac(n)", "lngam(x)"})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace velmora::cli
