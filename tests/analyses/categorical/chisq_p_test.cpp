/*
 * Checks chi_square_p against a table of cases. The function reads a chi-square value from
 * kfpzEdit1 and degrees of freedom from kfpzEdit2. It writes the printed P both as the outcome's
 * value and into kfpzEdit3, keeps the view and moves focus to kfpzEdit3. A separate test shows
 * that P's decimals follow p_dec.
 */
#include <gtest/gtest.h>

#include "analyses/categorical/chisq_p.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora {
namespace {

using test::input_with;

// chi2 and df are the raw entry texts. messages lists the expected messages in order. p is the
// expected printed text: a P value, or a dash followed by the reason P is undefined.
struct PCase {
    const char* chi2;
    const char* df;
    std::vector<std::string> messages;
    const char* p;
};

class ChiSquareP : public ::testing::TestWithParam<PCase> {};

TEST_P(ChiSquareP, WritesThePValue) {
    const auto& c = GetParam();
    const Outcome out = chi_square_p(input_with({{"kfpzEdit1", c.chi2}, {"kfpzEdit2", c.df}}));
    EXPECT_EQ(out.messages, c.messages);
    EXPECT_EQ(out.value, c.p);
    // kfpzEdit3 is the only edit, so the entry fields are never rewritten, not even when a message
    // reports a bad entry.
    EXPECT_EQ(out.edits, (std::map<std::string, std::string>{{"kfpzEdit3", c.p}}));
    EXPECT_FALSE(out.cleared_first);
    EXPECT_EQ(out.view, Outcome::View::Keep);
    EXPECT_EQ(out.focus, "kfpzEdit3");
}

// P values: math.erfc(sqrt(x/2)) for one degree of freedom, exp(-x/2) for
// two, and tests/reference/distributions.tsv.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChiSquareP,
    ::testing::Values(
        PCase{"0.9526", "1", {}, "0.3291"},
        PCase{"3.841458820694124", "1", {}, "0.0500"},
        PCase{"0", "1", {}, "1.0000"},
        PCase{"5.991464547107979", "2", {}, "0.0500"},
        PCase{"4", "2", {}, "0.1353"},
        // a failed entry is reported, then taken as 0
        PCase{"abc", "1", {"请输入卡方值"}, "1.0000"},
        PCase{"", "", {"请输入卡方值", "请输入自由度"}, "-（自由度须≥1）"},
        PCase{"3.84", "2.5", {"请输入自由度"}, "-（自由度须≥1）"},
        // values with no chi-square distribution
        PCase{"-1", "1", {}, "-（卡方值须≥0）"},
        PCase{"3.84", "0", {}, "-（自由度须≥1）"},
        PCase{"3.84", "-3", {}, "-（自由度须≥1）"}));

TEST(ChiSquarePDecimals, FollowPDec) {
    Decimals dec;
    dec.p_dec = 6;
    // The default decimals print this entry as 0.3291 (the first case); with p_dec = 6 the same P
    // prints as 0.329058.
    EXPECT_EQ(chi_square_p(input_with({{"kfpzEdit1", "0.9526"}, {"kfpzEdit2", "1"}}, dec)).value, "0.329058");
}

}  // namespace
}  // namespace velmora
