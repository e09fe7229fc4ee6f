// Expected values come from reference.py (exact binomial sums with
// fractions, math.erfc for the chi-square tails).
#include <gtest/gtest.h>

#include "analyses/categorical/paired_fourfold.h"
#include "tests/analyses/common/fixtures.h"
#include "report/html.h"

namespace velmora {
namespace {

using test::has;
using test::in_order;
using test::input_with;
using test::prints_no_bad_number;
using test::title;
using test::two_cells;

// Fills the four cells a, b, c, d into pdzlEdit1, 2, 4 and 5 with default decimals; fields 3 and 6
// to 9 are the totals the action writes back itself.
Outcome paired(const std::string& a, const std::string& b, const std::string& c,
               const std::string& d) {
    return paired_fourfold_chi_square(input_with({{"pdzlEdit1", a}, {"pdzlEdit2", b}, {"pdzlEdit4", c}, {"pdzlEdit5", d}}));
}

// Builds one chi-square block as reports print it: a spanning title, degrees of freedom fixed at
// 1, the statistic, the two-sided P and the verdicts at both α levels.
std::string chisq_rows(const std::string& name, const std::string& chi2, const std::string& p,
                       const std::string& at05, const std::string& at01) {
    return title(name) + two_cells("自由度", "1") + two_cells("卡方值", chi2) +
           two_cells("P(双侧)", p) + two_cells("α=0.05", at05) + two_cells("α=0.01", at01);
}

TEST(PairedFourfold, TextbookExamplePrintsEveryRow) {
    auto input = input_with(
        {{"pdzlEdit1", "48"}, {"pdzlEdit2", "24"}, {"pdzlEdit4", "20"}, {"pdzlEdit5", "106"}});
    input.example_note = "<i>例</i>";
    const Outcome out = paired_fourfold_chi_square(input);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.cleared_first);
    EXPECT_EQ(out.view, Outcome::View::Show);
    EXPECT_EQ(out.focus, "pdzlEdit1");
    // The totals written back are the row sums 48+24=72 and 20+106=126, the column sums 48+20=68
    // and 24+106=130, and the grand total 198.
    EXPECT_EQ(out.edits, (std::map<std::string, std::string>{{"pdzlEdit3", "72"},
                                                              {"pdzlEdit6", "126"},
                                                              {"pdzlEdit7", "68"},
                                                              {"pdzlEdit8", "130"},
                                                              {"pdzlEdit9", "198"}}));
    // Here b+c = 44 ≥ 40, so the uncorrected chi-square (24−20)²/44 = 0.3636 comes before the
    // corrected (4−1)²/44 = 0.2045; OR = 20/24 = 0.8333, and the example note follows the report's
    // closing table.
    EXPECT_EQ(out.document,
              report::htmlhead(report::Style{}) + report::table_open_99 + title("精确检验") +
                  two_cells("P(双侧)", "0.6516") + two_cells("α=0.05", "P>0.05") +
                  two_cells("α=0.01", "P>0.01") + title("*统计软件一般采用此方法直接计算P值") +
                  "</table><br><br>" + report::table_open_99 +
                  chisq_rows("卡方检验", "0.3636", "0.5465", "P>0.05", "P>0.01") +
                  chisq_rows("卡方检验(校正)", "0.2045", "0.6511", "P>0.05", "P>0.01") +
                  title("(b+c)>=40，*建议卡方取非校正值") + two_cells("Kappa", "0.5141") +
                  two_cells("OR (OR=c/b)", "0.8333") +
                  title("*手工计算和教材一般采用此方法计算卡方和P值") +
                  "</tr></table><br><br><i>例</i></table></body></html>");
    EXPECT_TRUE(out.example_note_used);
}

TEST(PairedFourfold, RecommendedChiSquareComesFirst) {
    // b + c = 39: corrected first
    std::string document = paired("5", "10", "29", "5").document;
    // With b+c = 39 the corrected (19−1)²/39 = 8.3077 leads and the uncorrected 19²/39 = 9.2564
    // follows; '<' appears HTML-escaped as &lt; in the document.
    EXPECT_TRUE(in_order(document, {two_cells("P(双侧)", "0.0034"),
                                    chisq_rows("卡方检验(校正)", "8.3077", "0.0039", "P&lt;0.05", "P&lt;0.01"),
                                    chisq_rows("卡方检验", "9.2564", "0.0023", "P&lt;0.05", "P&lt;0.01"),
                                    title("(b+c)&lt;40，*建议卡方取校正值")}));
    // b + c = 40: uncorrected first
    document = paired("5", "10", "30", "5").document;
    // At 40 the order flips: 20²/40 = 10 comes first, then 19²/40 = 9.025.
    EXPECT_TRUE(in_order(document, {two_cells("P(双侧)", "0.0022"),
                                    chisq_rows("卡方检验", "10.0000", "0.0016", "P&lt;0.05", "P&lt;0.01"),
                                    chisq_rows("卡方检验(校正)", "9.0250", "0.0027", "P&lt;0.05", "P&lt;0.01"),
                                    title("(b+c)>=40，*建议卡方取非校正值")}));
}

TEST(PairedFourfold, ExactBlockUpTo1754DiscordantPairs) {
    // With 800+954 = 1754 discordant pairs the exact block still appears; one more pair, 1755,
    // drops it, paired_exact_p returns an empty optional, and the report opens directly with the
    // chi-square block.
    std::string document = paired("1", "800", "954", "1").document;
    EXPECT_TRUE(in_order(document, {title("精确检验"), two_cells("P(双侧)", "0.0003"),
                                    two_cells("α=0.05", "P&lt;0.05"), title("卡方检验")}));
    EXPECT_NEAR(*paired_exact_p(800, 954), 0.00025680575095503452L, 1e-16L);
    document = paired("1", "800", "955", "1").document;
    EXPECT_FALSE(has(document, "精确检验"));
    EXPECT_FALSE(paired_exact_p(800, 955).has_value());
    EXPECT_TRUE(in_order(document, {report::htmlhead(report::Style{}) + report::table_open_99 +
                                    title("卡方检验")}));
}

TEST(PairedFourfold, ExactTestTruncatesAndCapsAtOne) {
    EXPECT_EQ(*paired_exact_p(877, 877), 1);  // b = c: the doubled tail exceeds 1
    EXPECT_EQ(*paired_exact_p(0, 0), 1);
    // For b=3, c=0, one tail is (1/2)³ = 0.125, and doubling it gives 0.25.
    EXPECT_EQ(*paired_exact_p(3, 0), 0.25L);
    EXPECT_EQ(*paired_exact_p(3.9L, 0.7L), 0.125L);  // n' = trunc(4.6) = 4, k = 0
    // This matches the textbook example's exact P within rounding to four places.
    EXPECT_NEAR(*paired_exact_p(24, 20), 0.6516L, 5e-5L);
}

TEST(PairedFourfold, NoDiscordantPairsOrOneClassLeaveDashes) {
    // b = c = 0: no chi-square; every subject in one cell: no Kappa either
    std::string document = paired("10", "0", "0", "0").document;
    EXPECT_TRUE(prints_no_bad_number(document));
    EXPECT_TRUE(in_order(document, {two_cells("P(双侧)", "1.0000"), title("卡方检验(校正)"),
                                    two_cells("卡方值", "-（b+c=0）"), two_cells("P(双侧)", "-"),
                                    title("卡方检验"), two_cells("卡方值", "-（b+c=0）"),
                                    two_cells("Kappa", "-（期望一致率为1）"),
                                    two_cells("OR (OR=c/b)", "-（b=0）")}));
    // only the exact block words its significance
    EXPECT_EQ(document.find("α=0.05"), document.rfind("α=0.05"));

    // An all-zero table gives the zero total as Kappa's reason rather than the expected agreement.
    document = paired("0", "0", "0", "0").document;
    EXPECT_TRUE(prints_no_bad_number(document));
    EXPECT_TRUE(has(document, two_cells("Kappa", "-（合计为0）")));

    // b = 0 alone: chi-squares defined, the odds ratio not
    document = paired("20", "0", "3", "20").document;
    // Here b+c = 3 < 40 puts the corrected (3−1)²/3 = 1.3333 first; the uncorrected value is 3²/3
    // = 3, and the exact P is 2·(1/2)³ = 0.25.
    EXPECT_TRUE(in_order(document, {two_cells("P(双侧)", "0.2500"),
                                    chisq_rows("卡方检验(校正)", "1.3333", "0.2482", "P>0.05", "P>0.01"),
                                    chisq_rows("卡方检验", "3.0000", "0.0833", "P>0.05", "P>0.01"),
                                    two_cells("OR (OR=c/b)", "-（b=0）")}));
}

// b = c: no difference to correct, so the corrected chi-square is 0 too.
TEST(PairedFourfold, CorrectionStopsAtNoDifference) {
    // Without stopping at zero, (|5−5|−1)²/10 would give 0.1 instead of 0.0000.
    EXPECT_TRUE(in_order(paired("30", "5", "5", "30").document,
                         {two_cells("P(双侧)", "1.0000"),
                          chisq_rows("卡方检验(校正)", "0.0000", "1.0000", "P>0.05", "P>0.01"),
                          chisq_rows("卡方检验", "0.0000", "1.0000", "P>0.05", "P>0.01")}));
}

TEST(PairedFourfold, KappaAndOddsRatioDropTrailingZeros) {
    Decimals dec;
    // test_dec = 2 rounds the chi-square (20−10)²/30 to 3.33, while Kappa and OR print without
    // padding zeros.
    dec.test_dec = 2;
    const Outcome out = paired_fourfold_chi_square(input_with(
        {{"pdzlEdit1", "40"}, {"pdzlEdit2", "10"}, {"pdzlEdit4", "20"}, {"pdzlEdit5", "30"}}, dec));
    // κ = 0.4 exactly; c/b = 2
    EXPECT_TRUE(in_order(out.document, {two_cells("卡方值", "3.33"), two_cells("Kappa", "0.4"),
                                        two_cells("OR (OR=c/b)", "2")}));
}

TEST(PairedFourfold, InvalidCellStopsWithAnEmptyView) {
    for (int bad = 0; bad < 4; ++bad) {
        std::map<std::string, std::string> texts = {
            {"pdzlEdit1", "48"}, {"pdzlEdit2", "24"}, {"pdzlEdit4", "20"}, {"pdzlEdit5", "106"}};
        const char* names[] = {"pdzlEdit1", "pdzlEdit2", "pdzlEdit4", "pdzlEdit5"};
        // Even indexes get a full-width digit and odd ones an empty string, so each of the four
        // cells is tried once with one of the two bad forms.
        texts[names[bad]] = bad % 2 ? "" : "4８";
        const Outcome out = paired_fourfold_chi_square(input_with(texts));
        // Every invalid case yields the same single message, a cleared view and no written-back
        // totals.
        EXPECT_EQ(out.messages, std::vector<std::string>{"请输入有效数值"});
        EXPECT_TRUE(out.cleared_first);
        EXPECT_EQ(out.view, Outcome::View::Clear);
        EXPECT_TRUE(out.edits.empty());
    }
}

TEST(PairedFourfold, FractionalCountsAreAcceptedAsTyped) {
    const Outcome out = paired("1.5", "2", "3", "4.25");
    EXPECT_TRUE(out.messages.empty());
    // Since 1.5 + 2 = 3.5, fractional cells are summed without rounding.
    EXPECT_EQ(out.edits.at("pdzlEdit3"), "3.5");
    EXPECT_TRUE(prints_no_bad_number(out.document));
}

TEST(PairedFourfold, NegativeOrHugeCountsStopWithAnEmptyView) {
    // Only cell b varies: a negative count and 1e308 each give their own single message.
    for (const auto& [b, message] : {std::pair{"-2", "频数不能为负数"}, std::pair{"1e308", "数值过大"}}) {
        const Outcome out = paired("1", b, "3", "4");
        EXPECT_EQ(out.messages, std::vector<std::string>{message});
        EXPECT_EQ(out.view, Outcome::View::Clear);
        EXPECT_TRUE(out.edits.empty());
    }
}

}  // namespace
}  // namespace velmora
