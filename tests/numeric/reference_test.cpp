// Every distribution routine the command line exposes, checked against the
// reference values of tests/reference/distributions.tsv (R 4.2).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/distributions.h"
#include "tests/numeric/reference_rows.h"

namespace velmora {
namespace {

using Row = test::ReferenceRow;

std::vector<Row> read_reference() {
    return test::read_reference_rows(VELMORA_SOURCE_DIR "/tests/reference/distributions.tsv");
}

using Routine = std::function<double(const std::vector<double>&)>;

const std::map<std::string, std::pair<std::size_t, Routine>>& routines() {
    static const std::map<std::string, std::pair<std::size_t, Routine>> table = {
        {"kf2p", {2, [](auto& a) { return static_cast<double>(kf2p(static_cast<int>(a[0]), a[1])); }}},
        {"z2p", {1, [](auto& a) { return z2p(a[0]); }}},
        {"t2p", {2, [](auto& a) { return t2p(static_cast<int>(a[0]), a[1]); }}},
        {"f2p", {3, [](auto& a) { return f2p(a[0], a[1], a[2]); }}},
        {"invnorm", {1, [](auto& a) { return invnorm(a[0]); }}},
        {"invt", {2, [](auto& a) { return invt(static_cast<int>(a[0]), a[1]); }}},
        {"invf", {3, [](auto& a) { return invf(a[0], a[1], a[2]); }}},
        {"regbeta", {3, [](auto& a) { return regbeta(a[0], a[1], a[2]); }}},
        {"invbeta", {3, [](auto& a) { return invbeta(a[0], a[1], a[2]); }}},
        {"reggamma", {2, [](auto& a) { return reggamma(a[0], a[1]); }}},
        {"reggammac", {2, [](auto& a) { return reggammac(a[0], a[1]); }}},
        {"erf", {1, [](auto& a) { return erf(a[0]); }}},
        {"erfc", {1, [](auto& a) { return erfc(a[0]); }}},
        {"gammafn", {1, [](auto& a) { return gammafn(a[0]); }}},
        {"lngam", {1, [](auto& a) { return lngam(a[0]); }}},
        {"fac", {1, [](auto& a) { return static_cast<double>(fac(static_cast<int>(a[0]))); }}},
    };
    return table;
}

// Degrees of freedom beyond 1000 are held to a looser bound.
bool large_degrees_of_freedom(const Row& row) {
    static const std::map<std::string, std::size_t> df_count = {
        {"kf2p", 1}, {"t2p", 1}, {"invt", 1}, {"f2p", 2}, {"invf", 2}};
    const auto it = df_count.find(row.routine);
    if (it == df_count.end()) return false;
    for (std::size_t i = 0; i < it->second; ++i) {
        if (row.args[i] > 1000) return true;
    }
    return false;
}

// Rows where R itself is measurably off, with the value recomputed in
// 40-digit arithmetic. R's qf(0.05, 1, 100) forms 1/qbeta(…) − 1 and loses
// about 1e-12 to cancellation.
struct Correction {
    std::string routine;
    std::vector<double> args;
    double exact;
};

const std::vector<Correction>& corrections() {
    static const std::vector<Correction> table = {
        {"invf", {1, 100, 0.05}, 0.0039519276257183294195},
    };
    return table;
}

const Correction* correction_for(const Row& row) {
    for (const Correction& c : corrections()) {
        if (c.routine == row.routine && c.args == row.args) return &c;
    }
    return nullptr;
}

TEST(ReferenceValues, EveryRowAgreesWithR) {
    const std::vector<Row> rows = read_reference();
    ASSERT_GT(rows.size(), 1000u) << "reference file missing or truncated";
    std::map<std::string, double> worst;
    for (const Row& row : rows) {
        const auto it = routines().find(row.routine);
        ASSERT_NE(it, routines().end()) << "unknown routine " << row.routine << " on line " << row.line;
        ASSERT_EQ(row.args.size(), it->second.first) << "line " << row.line;
        const double got = it->second.second(row.args);
        const Correction* correction = correction_for(row);
        if (correction != nullptr) {
            EXPECT_LE(std::fabs(got - row.expected) / row.expected, 2e-12) << "line " << row.line;
        }
        const double expected = correction != nullptr ? correction->exact : row.expected;
        if (std::fabs(expected) > 1e-300) {
            const double tolerance = large_degrees_of_freedom(row) ? 1e-9 : 1e-12;
            const double rel = std::fabs(got - expected) / std::fabs(expected);
            worst[row.routine] = std::max(worst[row.routine], rel);
            EXPECT_LE(rel, tolerance) << "line " << row.line << ": " << row.routine << " gave "
                                      << testing::PrintToString(got) << ", R gives " << expected;
        } else {
            EXPECT_LE(std::fabs(got), 1e-300) << "line " << row.line << ": " << row.routine;
        }
    }
    for (const auto& [name, rel] : worst) RecordProperty("worst_relative_error_" + name, testing::PrintToString(rel));
}

// One shape parameter far below the other, x within an ulp or two of 0 or
// 1: the far tail is tiny and must not be found as 1 minus a number near 1.
// And F tails with a second degrees of freedom beyond 1e30, where the beta's
// x and its mean both round to 1. 40-digit values from mpmath
// (tests/reference/make_extreme_beta.py).
TEST(ReferenceValues, ExtremeBetaShapesKeepTheirTail) {
    std::ifstream in(VELMORA_SOURCE_DIR "/tests/reference/extreme_beta.tsv");
    std::string text;
    int rows = 0;
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        std::string routine;
        double a = 0, b = 0, x = 0, expected = 0;
        fields >> routine >> a >> b >> x >> expected;
        ++rows;
        const double got = routine == "f2p" ? f2p(a, b, x) : regbeta(a, b, x);
        EXPECT_LE(std::fabs(got - expected) / expected, 1e-13)
            << "line " << line << ": " << routine << "(" << a << ", " << b << ", " << testing::PrintToString(x)
            << ") gave " << testing::PrintToString(got) << ", exact " << expected;
    }
    EXPECT_GT(rows, 0) << "reference file missing";
}

// Quantiles of extreme shapes answer at once (these once ran for minutes or
// gave up): the small-shape series reaches the tails of the first three, and
// the last one's tail lies where the beta's x and its mean both round to 1.
TEST(ReferenceValues, QuantilesOfExtremeShapesAnswerOrFail) {
    EXPECT_EQ(invbeta(2, 1e-20, 0.5), 1.0);
    EXPECT_EQ(invbeta(2, 1e-17, 0.5), 1.0);
    EXPECT_EQ(invbeta(171.63, 1e-320, 1e-300), 1.0);
    EXPECT_EQ(math_err(), kNoError);
    // ν1 = 1e50 makes F 3/χ²₃ to 1e-50; mpmath's χ²₃ quantile gives 3/466.214357571291349…
    EXPECT_NEAR(invf(1e50, 3, 1e-100), 0.006434808262079860631, 1e-13 * 0.0064348);
    EXPECT_EQ(math_err(), kNoError);
}

}  // namespace
}  // namespace velmora
