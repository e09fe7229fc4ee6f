// Expected values come from reference.py: exact fractions for small tables,
// 40-digit decimal recurrences for n = 10^7.
#include <gtest/gtest.h>

#include "analyses/categorical/fisher.h"
#include "tests/analyses/common/fixtures.h"
#include "report/html.h"

namespace velmora {
namespace {

using test::has;
using test::input_with;
using test::title;
using test::two_cells;

struct FisherCase {
    long long a, b, c, d;
    long double one_sided, two_sided;
    long double relative_error = 1e-13L;
};

class FisherValues : public ::testing::TestWithParam<FisherCase> {};

TEST_P(FisherValues, MatchExactSums) {
    const auto& c = GetParam();
    const FisherP p = fisher(c.a, c.b, c.c, c.d);
    EXPECT_NEAR(p.one_sided, c.one_sided, c.relative_error * c.one_sided);
    EXPECT_NEAR(p.two_sided, c.two_sided, c.relative_error * c.two_sided);
}

INSTANTIATE_TEST_SUITE_P(
    Small, FisherValues,
    ::testing::Values(
        // the textbook example: one-sided over b' = 0, 1, 2
        FisherCase{7, 2, 2, 6, 0.044467297408473876L, 0.056684491978609627L},
        // a zero cell: the observed table is the most extreme one
        FisherCase{0, 5, 5, 0, 0.003968253968253968L, 0.0079365079365079361L},
        FisherCase{10, 0, 0, 10, 5.4125441122345148e-06L, 1.082508822446903e-05L},
        // symmetric margins: the mirror table is exactly as probable and counts
        FisherCase{2, 8, 8, 2, 0.011507068782610578L, 0.023014137565221155L},
        FisherCase{3, 3, 3, 3, 0.71645021645021645L, 1},
        FisherCase{2, 5, 7, 1, 0.034965034965034968L, 0.040559440559440559L},
        FisherCase{1, 9, 11, 3, 0.0013797280926100418L, 0.0027594561852200836L},
        FisherCase{12, 5, 3, 15, 0.0016705723384641989L, 0.0020456047636006045L},
        // ad = bc: the upper tail, as for a positive association
        FisherCase{2, 1, 4, 2, 0.77380952380952384L, 1},
        // every table is at most as probable as the observed one, however
        // far from it its ad − bc lies
        FisherCase{0, 2, 2, 3, 0.47619047619047616L, 1},
        // one table has these margins; no subjects at all
        FisherCase{5, 0, 0, 0, 1, 1}, FisherCase{0, 0, 0, 0, 1, 1}));

INSTANTIATE_TEST_SUITE_P(
    TenMillionSubjects, FisherValues,
    // the logarithms of the factorials of 10^7 carry about 1e-11 in extended
    // precision
    ::testing::Values(FisherCase{2501000, 2499000, 2499000, 2501000, 0.10306502124044116L,
                                 0.20613004248088232L, 1e-10L},
                      FisherCase{70600, 929400, 629400, 8370600, 0.0066748619102634547L,
                                 0.013259375651717699L, 1e-10L}));

// Too wide to walk table by table: the tails are integrated.
INSTANTIATE_TEST_SUITE_P(
    FourBillionSubjects, FisherValues,
    ::testing::Values(FisherCase{1000020000, 999980000, 999980000, 1000020000, 0.10295727405918467L,
                                 0.20591454811836934L, 1e-8L},
                      FisherCase{125020000, 874980000, 374980000, 2625020000, 0.013617681380264708L,
                                 0.027233498915319683L, 1e-8L}));

// Margins near the 64-bit limit: with equal margins the distribution is
// symmetric and, at this width, normal to many digits; one standard
// deviation out gives the normal tails.
TEST(Fisher, SixtyFourBitMarginsAnswer) {
    const long long quarter = 2000000000000000000LL, sd = 707106781;
    const FisherP p = fisher(quarter + sd, quarter - sd, quarter - sd, quarter + sd);
    EXPECT_NEAR(p.one_sided, 0.15865525393145705L, 1e-6L);
    EXPECT_NEAR(p.two_sided, 0.31731050786291410L, 2e-6L);
    const FisherP extreme = fisher(quarter * 2, 0, 0, quarter * 2);
    EXPECT_EQ(extreme.one_sided, 0);
    EXPECT_EQ(extreme.two_sided, 0);
}

TEST(Fisher, NegativeCountsHaveNoTables) {
    for (auto [a, b, c, d] : {std::array<long long, 4>{-1, 3, 2, 1}, {3, -4, 2, 1}, {5, 5, -1, 0}}) {
        const FisherP p = fisher(a, b, c, d);
        EXPECT_EQ(p.one_sided, 0);
        EXPECT_EQ(p.two_sided, 0);
        EXPECT_EQ(table_probability(a, b, c, d), 0);
    }
}

TEST(Fisher, TableProbabilityIsHypergeometric) {
    EXPECT_NEAR(table_probability(7, 2, 2, 6), 504.0L / 12155, 1e-17L);
    EXPECT_EQ(table_probability(0, 0, 0, 0), 1);
    EXPECT_NEAR(table_probability(0, 5, 5, 0), 1.0L / 252, 1e-18L);
    // all tables with the example's margins sum to 1
    long double total = 0;
    for (long long k = 0; k <= 9; ++k) total += table_probability(k, 9 - k, 9 - k, k - 1);
    EXPECT_NEAR(total, 1, 1e-15L);
}

const std::map<std::string, std::string> kExample = {
    {"fisherEdit1", "7"}, {"fisherEdit2", "2"}, {"fisherEdit4", "2"}, {"fisherEdit5", "6"}};

TEST(FisherExact, ExampleReportsBothPValues) {
    auto input = input_with(kExample);
    input.example_note = "<i>例</i>";
    const Outcome out = fisher_exact(input);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.cleared_first);
    EXPECT_EQ(out.view, Outcome::View::Show);
    EXPECT_EQ(out.edits, (std::map<std::string, std::string>{{"fisherEdit3", "9"},
                                                              {"fisherEdit6", "8"},
                                                              {"fisherEdit7", "9"},
                                                              {"fisherEdit8", "8"},
                                                              {"fisherEdit9", "17"}}));
    EXPECT_EQ(out.document, report::htmlhead(report::Style{}) + report::table_open_99 +
                                title("Fisher精确检验") + two_cells("P(双侧)", "0.0567") +
                                two_cells("P(单侧)", "0.0445") +
                                "</tr></table><br><br><i>例</i></table></body></html>");
    EXPECT_TRUE(out.example_note_used);
    EXPECT_EQ(out.focus, "fisherEdit1");
}

TEST(FisherExact, PValuesFollowPDec) {
    Decimals dec;
    dec.p_dec = 2;
    const Outcome out = fisher_exact(input_with(kExample, dec));
    EXPECT_TRUE(has(out.document, two_cells("P(双侧)", "0.06") + two_cells("P(单侧)", "0.04")));
}

// A typing slip empties the view and keeps the example note for the next
// report: no half-written document with stray closing tags.
TEST(FisherExact, NonIntegerEntryEndsOnAMessageWithTheViewEmptied) {
    for (const char* bad : {"2.5", "", "x", "99999999999999999999"}) {
        auto texts = kExample;
        texts["fisherEdit4"] = bad;
        auto input = input_with(texts);
        input.example_note = "<i>例</i>";
        const Outcome out = fisher_exact(input);
        EXPECT_EQ(out.messages, std::vector<std::string>{"请输入有效整数"});
        EXPECT_EQ(out.view, Outcome::View::Clear) << bad;
        EXPECT_TRUE(out.document.empty()) << bad;
        EXPECT_FALSE(out.example_note_used) << bad;
        EXPECT_TRUE(out.edits.empty());
    }
}

TEST(FisherExact, NoCountsRefusedWithTheViewEmptied) {
    const struct {
        const char* a;
        const char* message;
    } cases[] = {
        {"-1", "频数不能为负数"},
        {"1000000000000001", "数值过大"},
        // a total beyond 64 bits is refused before anything is summed
        {"9000000000000000000", "数值过大"},
    };
    for (const auto& c : cases) {
        auto texts = kExample;
        texts["fisherEdit1"] = c.a;
        const Outcome out = fisher_exact(input_with(texts));
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message}) << c.a;
        EXPECT_EQ(out.view, Outcome::View::Clear) << c.a;
        EXPECT_TRUE(out.edits.empty());
    }
    auto texts = kExample;
    texts["fisherEdit1"] = "1000000000000000";
    EXPECT_TRUE(fisher_exact(input_with(texts)).messages.empty());
}

TEST(FisherExact, LargeCountsAnswerAndWriteExactTotals) {
    const Outcome out = fisher_exact(input_with({{"fisherEdit1", "2501000"},
                                           {"fisherEdit2", "2499000"},
                                           {"fisherEdit4", "2499000"},
                                           {"fisherEdit5", "2501000"}}));
    EXPECT_EQ(out.edits.at("fisherEdit9"), "10000000");
    EXPECT_TRUE(has(out.document, two_cells("P(双侧)", "0.2061") + two_cells("P(单侧)", "0.1031")));
}

}  // namespace
}  // namespace velmora
