// NIST StRD one-way analysis of variance, SmLs01–SmLs09: F printed with ten
// decimals lies within 1e-10 (relative) of the exact F of the values as the
// program holds them, computed here in exact rational arithmetic. The sets
// far from zero (offsets 1e6 and 1e12) fail with one-pass sums of squares.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analyses/means/anova.h"
#include "data/columns.h"
#include "tests/analyses/common/fixtures.h"
#include "numeric/rounding.h"

namespace velmora::test {
namespace {

// Non-negative integers of any size, enough for sums of squares of scaled
// doubles.
struct Natural {
    std::vector<std::uint32_t> limbs;  // least significant first, no leading zero limb

    static Natural of(std::uint64_t v) {
        Natural n;
        for (; v != 0; v >>= 32) n.limbs.push_back(static_cast<std::uint32_t>(v));
        return n;
    }
    void trim() {
        while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    }
    Natural shifted(int bits) const {
        Natural n;
        n.limbs.assign(bits / 32, 0);
        std::uint64_t carry = 0;
        for (std::uint32_t limb : limbs) {
            const std::uint64_t v = (std::uint64_t{limb} << (bits % 32)) | carry;
            n.limbs.push_back(static_cast<std::uint32_t>(v));
            carry = v >> 32;
        }
        n.limbs.push_back(static_cast<std::uint32_t>(carry));
        n.trim();
        return n;
    }
    long double value() const {
        long double v = 0;
        for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) v = v * 4294967296.0L + *limb;
        return v;
    }
};

Natural operator+(const Natural& a, const Natural& b) {
    Natural n;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < std::max(a.limbs.size(), b.limbs.size()); ++i) {
        const std::uint64_t v = carry + (i < a.limbs.size() ? a.limbs[i] : 0) + (i < b.limbs.size() ? b.limbs[i] : 0);
        n.limbs.push_back(static_cast<std::uint32_t>(v));
        carry = v >> 32;
    }
    n.limbs.push_back(static_cast<std::uint32_t>(carry));
    n.trim();
    return n;
}

// a − b for a ≥ b.
Natural operator-(const Natural& a, const Natural& b) {
    Natural n;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.limbs.size(); ++i) {
        std::int64_t v = std::int64_t{a.limbs[i]} - (i < b.limbs.size() ? b.limbs[i] : 0) - borrow;
        borrow = v < 0;
        if (v < 0) v += std::int64_t{1} << 32;
        n.limbs.push_back(static_cast<std::uint32_t>(v));
    }
    n.trim();
    return n;
}

Natural operator*(const Natural& a, const Natural& b) {
    Natural n;
    n.limbs.assign(a.limbs.size() + b.limbs.size() + 1, 0);
    for (std::size_t i = 0; i < a.limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs.size(); ++j) {
            const std::uint64_t v = std::uint64_t{a.limbs[i]} * b.limbs[j] + n.limbs[i + j] + carry;
            n.limbs[i + j] = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        for (std::size_t k = i + b.limbs.size(); carry != 0; ++k) {
            const std::uint64_t v = std::uint64_t{n.limbs[k]} + carry;
            n.limbs[k] = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
    }
    n.trim();
    return n;
}

struct Ratio {
    Natural num, den;
};
Ratio operator+(const Ratio& a, const Ratio& b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
Ratio operator-(const Ratio& a, const Ratio& b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }

// The exact one-way F of positive doubles: every value is an integer times
// 2^-scale, and with S_i, Q_i the sums and sums of squares of those integers
// SSE = Σ(Q_i − S_i²/n_i) and SSA = Σ S_i²/n_i − S²/N (the scale cancels).
long double exact_f(const std::vector<std::vector<double>>& groups) {
    int scale = 0;
    for (const auto& group : groups)
        for (double x : group) {
            int exponent;
            std::frexp(x, &exponent);
            scale = std::max(scale, 53 - exponent);
        }
    Ratio between{Natural::of(0), Natural::of(1)}, within{Natural::of(0), Natural::of(1)};
    Natural total = Natural::of(0);
    std::uint64_t N = 0;
    for (const auto& group : groups) {
        Natural sum = Natural::of(0), squares = Natural::of(0);
        for (double x : group) {
            int exponent;
            const double fraction = std::frexp(x, &exponent);
            const Natural X = Natural::of(static_cast<std::uint64_t>(std::ldexp(fraction, 53)))
                                  .shifted(scale - (53 - exponent));
            sum = sum + X;
            squares = squares + X * X;
        }
        const Natural n = Natural::of(group.size());
        within = within + Ratio{squares * n - sum * sum, n};
        between = between + Ratio{sum * sum, n};
        total = total + sum;
        N += group.size();
    }
    between = between - Ratio{total * total, Natural::of(N)};
    const std::uint64_t g = groups.size();
    const Natural f_num = between.num * within.den * Natural::of(N - g);
    const Natural f_den = between.den * within.num * Natural::of(g - 1);
    return f_num.value() / f_den.value();
}

struct SmLs {
    const char* name;
    int pairs;           // each group: its centre and this many pairs centre ± 0.1
    long long offset;    // added to every value, as the certified data type it
    const char* certified;
};

// The values as typed: the offset's digits followed by the decimal value.
std::string typed(long long offset, int tenths) {
    return std::to_string(offset + tenths / 10) + "." + std::to_string(tenths % 10);
}

std::vector<Column> smls_columns(const SmLs& set) {
    const int centres[] = {14, 13, 15, 13, 15, 13, 15, 13, 15};
    std::vector<Column> columns;
    for (int centre : centres) {
        Column column{typed(set.offset, centre)};
        for (int k = 0; k < set.pairs; ++k) {
            column.push_back(typed(set.offset, centre - 1));
            column.push_back(typed(set.offset, centre + 1));
        }
        columns.push_back(column);
    }
    return columns;
}

class NistSmLs : public testing::TestWithParam<SmLs> {};

TEST_P(NistSmLs, FWithinTenDigitsOfTheExactFOfTheHeldValues) {
    const SmLs& set = GetParam();
    PageState page;
    page.sub = 1;
    page.dec.test_dec = 10;
    page.grid = grid_of({"1", "2", "3", "4", "5", "6", "7", "8", "9"}, smls_columns(set));
    page.check({1, 2, 3, 4, 5, 6, 7, 8, 9});

    std::vector<std::vector<double>> held;
    for (const auto& column : selected_columns(page.grid, page.chooser, ReadMode::PerColumn).columns)
        held.push_back(column.values);
    const long double exact = exact_f(held);

    const int N = 9 * (2 * set.pairs + 1);
    const std::string label = "F(8," + std::to_string(N - 9) + ")\t";
    std::string printed;
    for (const std::string& line : table_lines(analysis_of_variance(page.input())))
        if (line.rfind(label, 0) == 0) printed = line.substr(label.size());
    ASSERT_FALSE(printed.empty());
    const long double f = *TryStrToFloat(printed);
    EXPECT_LE(std::fabs(f - exact), 1e-10L * exact) << printed << " exact " << static_cast<double>(exact);
    if (set.certified != nullptr) {
        EXPECT_EQ(printed, set.certified);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, NistSmLs,
    testing::Values(SmLs{"SmLs01", 10, 0, "21.0000000000"}, SmLs{"SmLs02", 100, 0, "201.0000000000"},
                    SmLs{"SmLs03", 1000, 0, "2001.0000000000"}, SmLs{"SmLs04", 10, 1000000, nullptr},
                    SmLs{"SmLs05", 100, 1000000, nullptr}, SmLs{"SmLs06", 1000, 1000000, nullptr},
                    SmLs{"SmLs07", 10, 1000000000000, nullptr}, SmLs{"SmLs08", 100, 1000000000000, nullptr},
                    SmLs{"SmLs09", 1000, 1000000000000, nullptr}),
    [](const testing::TestParamInfo<SmLs>& info) { return std::string(info.param.name); });

// The exact reference itself, on values whose F is known in closed form:
// groups {0, 1} and {2, 3} (SSA 4, SSE 1, F = 8), scaled far from 1.
TEST(ExactF, KnownRatio) {
    EXPECT_NEAR(static_cast<double>(exact_f({{0.5, 1.5}, {2.5, 3.5}})), 8.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(exact_f({{1e12 + 0.25, 1e12 + 0.5}, {1e12 + 0.75, 1e12 + 1}})), 8.0, 1e-15);
}

}  // namespace
}  // namespace velmora::test
