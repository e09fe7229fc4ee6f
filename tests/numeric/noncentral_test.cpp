// Noncentral t and F: every tail against 30-digit mpmath values
// (tests/reference/noncentral.tsv, written by make_noncentral.py), the
// noncentrality searches against the same and against their own tails, and
// the domain of each routine.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/distributions.h"
#include "numeric/noncentral.h"
#include "tests/numeric/reference_rows.h"

namespace velmora {
namespace {

using Row = test::ReferenceRow;

std::vector<Row> read_reference() {
    return test::read_reference_rows(VELMORA_SOURCE_DIR "/tests/reference/noncentral.tsv");
}

using Routine = std::function<double(const std::vector<double>&)>;

const std::map<std::string, Routine>& routines() {
    static const std::map<std::string, Routine> table = {
        {"nct_lower", [](auto& a) { return nct_lower(a[0], a[1], a[2]); }},
        {"nct_upper", [](auto& a) { return nct_upper(a[0], a[1], a[2]); }},
        {"nct_delta_lower", [](auto& a) { return nct_delta_lower(a[0], a[1], a[2]); }},
        {"ncf_lower", [](auto& a) { return ncf_lower(a[0], a[1], a[2], a[3]); }},
        {"ncf_upper", [](auto& a) { return ncf_upper(a[0], a[1], a[2], a[3]); }},
        {"ncf_lambda_lower", [](auto& a) { return ncf_lambda_lower(a[0], a[1], a[2], a[3]); }},
    };
    return table;
}

TEST(Noncentral, EveryTailAndNoncentralityAgreesWithMpmath) {
    const std::vector<Row> rows = read_reference();
    ASSERT_GT(rows.size(), 300u) << "reference file missing or truncated";
    std::map<std::string, double> worst;
    for (const Row& row : rows) {
        const auto it = routines().find(row.routine);
        ASSERT_NE(it, routines().end()) << "unknown routine " << row.routine << " on line " << row.line;
        const double got = it->second(row.args);
        if (row.expected == 0) {  // a noncentrality no search can go below
            EXPECT_EQ(got, 0.0) << "line " << row.line << ": " << row.routine;
            continue;
        }
        const double rel = std::fabs(got - row.expected) / std::fabs(row.expected);
        worst[row.routine] = std::max(worst[row.routine], rel);
        EXPECT_LE(rel, 1e-12) << "line " << row.line << ": " << row.routine << " gave "
                              << testing::PrintToString(got) << ", mpmath gives " << row.expected;
    }
    for (const auto& [name, rel] : worst) RecordProperty("worst_relative_error_" + name, testing::PrintToString(rel));
}

// With no noncentrality both reduce to the central distributions, which are
// held to R's values elsewhere; each tail there is half of t2p or f2p's.
TEST(Noncentral, ZeroNoncentralityIsTheCentralDistribution) {
    for (const int nu : {1, 3, 30, 100000}) {
        for (const double t : {0.2, 1.5, 4.0, 12.0}) {
            EXPECT_NEAR(nct_upper(nu, 0, t) / (t2p(nu, t) / 2), 1, 1e-13) << nu << " " << t;
            EXPECT_NEAR(nct_lower(nu, 0, -t) / (t2p(nu, t) / 2), 1, 1e-13) << nu << " " << t;
        }
    }
    for (const double x : {0.1, 1.0, 3.5, 30.0}) {
        EXPECT_NEAR(ncf_upper(4, 27, 0, x) / f2p(4, 27, x), 1, 1e-13) << x;
    }
}

// The noncentrality found for a tail gives that tail back, on whichever side
// and however small; the two-sided 95 % limits bracket the observed value.
TEST(Noncentral, SearchesReturnTheTailAskedFor) {
    const struct {
        double nu, t;
    } t_cases[] = {{1, 0.3}, {4, 2.5}, {20, -1.7}, {58, 0.05}, {200, 12}, {1e6, 3}};
    for (const auto& c : t_cases) {
        for (const double p : {1e-200, 1e-6, 0.025, 0.5, 0.975, 1 - 1e-9}) {
            const double lower = nct_delta_lower(c.nu, c.t, p);
            EXPECT_NEAR(nct_lower(c.nu, lower, c.t) / p, 1, 1e-12) << c.nu << " " << c.t << " " << p;
            const double upper = nct_delta_upper(c.nu, c.t, p);
            EXPECT_NEAR(nct_upper(c.nu, upper, c.t) / p, 1, 1e-12) << c.nu << " " << c.t << " " << p;
        }
        EXPECT_LT(nct_delta_lower(c.nu, c.t, 0.975), nct_delta_lower(c.nu, c.t, 0.025));
    }
    for (const double p : {0.025, 0.5, 0.975, 1 - 1e-12}) {
        const double lambda = ncf_lambda_upper(3, 40, 6.5, p);
        EXPECT_NEAR(ncf_upper(3, 40, lambda, 6.5) / p, 1, 1e-12) << p;
    }
    for (const double p : {1e-250, 1e-5, 0.5}) {
        const double lambda = ncf_lambda_lower(3, 40, 6.5, p);
        EXPECT_NEAR(ncf_lower(3, 40, lambda, 6.5) / p, 1, 1e-12) << p;
    }
    // P(F > 0.5) is already above 0.1 without noncentrality: no λ ≥ 0 lowers it.
    EXPECT_EQ(ncf_lambda_upper(3, 40, 0.5, 0.1), 0.0);
    EXPECT_EQ(ncf_lambda_lower(3, 40, 0.5, 0.9), 0.0);
    EXPECT_EQ(math_err(), kNoError);
    // An F far past the sums' reach (an error mean square near 0) has no
    // noncentrality here and says so at once instead of summing for minutes.
    EXPECT_TRUE(std::isnan(ncf_lambda_lower(3, 6, 1e38, 0.025)));
    EXPECT_EQ(math_err(), kPrecisionLoss);
}

// However many degrees of freedom, the t is at worst the normal Z + δ: far
// beyond any sample the chi factor is too narrow for the quadrature, which
// once answered NaN (ν ≈ 2.6e33) or a "probability" of 1e120 (ν = 1e300).
TEST(Noncentral, AnEnormousDfGivesTheNormalLimit) {
    const struct {
        double delta, t;
    } cases[] = {{-5, 1}, {-30, 2}, {-40, -38}, {3, 1}, {-300, -297}};
    for (const double nu : {1e20, 2.596148429267414e33, 1e300}) {
        for (const auto& c : cases) {
            const long double normal_upper = std::erfc((c.t - c.delta) / std::sqrt(2.0L)) / 2;
            EXPECT_NEAR(nct_upper(nu, c.delta, c.t) / normal_upper, 1, 1e-13) << nu << " " << c.delta << " " << c.t;
            EXPECT_NEAR(nct_lower(nu, c.delta, c.t) + nct_upper(nu, c.delta, c.t), 1, 1e-15) << nu;
        }
        EXPECT_EQ(nct_lower(nu, -1184, 1856), 1.0) << nu;
        EXPECT_EQ(nct_upper(nu, -1184, 1856), 0.0) << nu;
    }
}

TEST(Noncentral, BadArgumentsGiveNaNAndADomainError) {
    const std::vector<std::pair<std::string, std::function<double()>>> cases = {
        {"nct_lower(0, 1, 1)", [] { return nct_lower(0, 1, 1); }},
        {"nct_delta_lower(2e-317, 1, 0.5)", [] { return nct_delta_lower(2e-317, 1, 0.5); }},
        {"nct_upper(-2, 1, 1)", [] { return nct_upper(-2, 1, 1); }},
        {"nct_lower(5, inf, 1)", [] { return nct_lower(5, INFINITY, 1); }},
        {"nct_upper(5, 1, nan)", [] { return nct_upper(5, 1, NAN); }},
        {"nct_upper(5, 2e5, 1)", [] { return nct_upper(5, 2e5, 1); }},
        {"ncf_lower(3, 20, 1e11, 1)", [] { return ncf_lower(3, 20, 1e11, 1); }},
        {"nct_delta_lower(5, 1, 0)", [] { return nct_delta_lower(5, 1, 0); }},
        {"nct_delta_upper(5, 1, 1)", [] { return nct_delta_upper(5, 1, 1); }},
        {"ncf_lower(3, 0, 1, 1)", [] { return ncf_lower(3, 0, 1, 1); }},
        {"ncf_upper(3, 20, -1, 1)", [] { return ncf_upper(3, 20, -1, 1); }},
        {"ncf_lambda_lower(3, 20, 0, 0.5)", [] { return ncf_lambda_lower(3, 20, 0, 0.5); }},
        {"ncf_lambda_upper(3, 20, 2, 1.5)", [] { return ncf_lambda_upper(3, 20, 2, 1.5); }},
    };
    for (const auto& [call, run] : cases) {
        EXPECT_TRUE(std::isnan(run())) << call;
        EXPECT_EQ(math_err(), kDomainError) << call;
    }
    EXPECT_EQ(nct_lower(5, 2, INFINITY), 1.0);
    EXPECT_EQ(nct_upper(5, 2, -INFINITY), 1.0);
    EXPECT_EQ(ncf_lower(3, 20, 4, 0), 0.0);
    EXPECT_EQ(ncf_upper(3, 20, 4, 0), 1.0);
}

}  // namespace
}  // namespace velmora
