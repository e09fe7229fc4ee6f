// Expected values come from reference.py (exact fractions, math.erfc and
// decimal rounding), independent of the engine.
#include <gtest/gtest.h>

#include "analyses/categorical/fourfold.h"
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

// An empty example note is passed, so only the table's own report is compared. fourfold_report
// takes the note by reference, as the first test shows by checking that its note has been emptied.
std::string report_of(FourfoldTable t, Decimals dec = {}) {
    std::string note;
    return fourfold_report(t, dec, report::Style{}, note);
}

// One chi-square block. The degrees of freedom are always 1 for a 2 × 2 table. at05 and at01 are
// the printed comparisons, in which < arrives escaped as &lt; and > is printed as is.
std::string chisq_rows(const std::string& name, const std::string& chi2, const std::string& p,
                       const std::string& at05, const std::string& at01) {
    return title(name) + two_cells("自由度", "1") + two_cells("卡方值", chi2) +
           two_cells("P(双侧)", p) + two_cells("α=0.05", at05) + two_cells("α=0.01", at01);
}

TEST(FourfoldReport, TextbookExamplePrintsEveryRow) {
    std::string note = "<p>例</p>";
    // Row totals are 28 and 30, column totals 49 and 9, n = 58. The expected counts are Ta =
    // 28·49/58 = 23.66 and Tb = 28·9/58 = 4.34. Because n ≥ 40 and 1 ≤ min T < 5, the corrected
    // block comes first. OR = 25·6/(3·24) = 2.0833 and RR = (25/28)/(24/30) = 1.1161.
    const std::string document = fourfold_report({25, 3, 24, 6}, Decimals{}, report::Style{}, note);
    const std::string expected =
        report::htmlhead(report::Style{}) + report::table_open_99 +
        chisq_rows("卡方检验(校正)", "0.3759", "0.5398", "P>0.05", "P>0.01") +
        chisq_rows("卡方检验", "0.9526", "0.3291", "P>0.05", "P>0.01") +
        title("Ta=23.66&nbsp; Tb=4.34<br> Tc=25.34&nbsp; Td=4.66<br> n=58，n≥40，"
              "1≤min(T)&lt;5<br> *建议卡方取校正值") +
        two_cells("Fisher(双侧)P", "0.4731") + two_cells("Fisher(单侧)P", "0.2717") +
        two_cells("列联系数", "0.1271") + two_cells("Cramer's V", "0.1282") +
        two_cells("Pearson R", "0.1282") + two_cells("线性关联", "0.9362") +
        two_cells("线性关联P", "0.3333") + two_cells("OR", "2.0833") +
        two_cells("OR 95% CI", "0.4673-9.2887") + two_cells("RR", "1.1161") +
        two_cells("RR 95% CI", "0.8955-1.391") +
        "</tr></table><br><p>例</p></table></body></html>";
    EXPECT_EQ(document, expected);
    // The note is consumed: it is appended once, and the caller's string is left empty.
    EXPECT_TRUE(note.empty());
}

TEST(FourfoldReport, TextCopyReadsAsPrinted) {
    // report_text turns the HTML into tab- and CRLF-separated text. The &nbsp; and <br> separators
    // of the notes cell become full-width commas, and &lt; becomes <.
    const std::string text = report::report_text(report_of({25, 3, 24, 6}));
    EXPECT_TRUE(in_order(text, {"\t卡方检验(校正)\r\n自由度\t1\r\n卡方值\t0.3759\r\n",
                                "\tTa=23.66，Tb=4.34，Tc=25.34，Td=4.66，n=58，n≥40，1≤min(T)<5，"
                                "*建议卡方取校正值\r\n",
                                "OR 95% CI\t0.4673-9.2887\r\n"}))
        << text;
}

TEST(FourfoldReport, EachNumberFollowsItsDecimalSetting) {
    // As the output shows, chi-square values and the association measures take 2 decimals, P
    // values 3 and expected counts 1. The interval limits also take 2 decimals but drop trailing
    // zeros, so 0.90 prints as 0.9.
    const std::string document = report_of({25, 3, 24, 6}, Decimals{2, 3, 1});
    EXPECT_TRUE(in_order(document, {two_cells("卡方值", "0.38"), two_cells("P(双侧)", "0.540"),
                                    two_cells("卡方值", "0.95"), two_cells("P(双侧)", "0.329"),
                                    "Ta=23.7&nbsp; Tb=4.3<br> Tc=25.3&nbsp; Td=4.7<br> n=58",
                                    two_cells("Fisher(双侧)P", "0.473"),
                                    two_cells("Fisher(单侧)P", "0.272"),
                                    two_cells("列联系数", "0.13"), two_cells("线性关联P", "0.333"),
                                    two_cells("OR", "2.08"), two_cells("OR 95% CI", "0.47-9.29"),
                                    two_cells("RR 95% CI", "0.9-1.39")}));
}

// first is the title of the block expected to open the table. advice is the expected end of the
// notes cell.
struct BranchCase {
    FourfoldTable table;
    const char* first;   // the block that comes first
    std::string advice;  // how the notes cell ends
};

class FourfoldReportBranch : public ::testing::TestWithParam<BranchCase> {};

TEST_P(FourfoldReportBranch, OrdersTheBlocksAndAdvises) {
    const auto& c = GetParam();
    const std::string document = report_of(c.table);
    const std::string second = std::string(c.first) == "卡方检验" ? "卡方检验(校正)" : "卡方检验";
    // The other chi-square block must follow the first block.
    EXPECT_TRUE(in_order(document, {report::table_open_99 + title(c.first), title(second)}));
    EXPECT_TRUE(has(document, c.advice + "</td></tr>")) << document;
}

// The warnings use the full-width ＜ and end with <br> and a space. When n < 40 and min T < 1, both
// warnings appear, the n warning first.
const std::string kRedN = "<font style=\"color:red;\">*n＜40，请谨慎使用计算结果</font><br> ";
const std::string kRedT = "<font style=\"color:red;\">*min(T)＜1，请谨慎使用计算结果</font><br> ";

INSTANTIATE_TEST_SUITE_P(
    Cases, FourfoldReportBranch,
    ::testing::Values(
        // n = 58, min T = 4.34
        BranchCase{{25, 3, 24, 6}, "卡方检验(校正)", "，n≥40，1≤min(T)&lt;5<br> *建议卡方取校正值"},
        // min T exactly 1 and exactly 5 at n = 40
        BranchCase{{1, 9, 3, 27}, "卡方检验(校正)", "1≤min(T)&lt;5<br> *建议卡方取校正值"},
        BranchCase{{5, 15, 5, 15}, "卡方检验", "，n≥40，min(T)≥5<br> *建议卡方取非校正值"},
        BranchCase{{35, 20, 28, 32}, "卡方检验", "n=115，n≥40，min(T)≥5<br> *建议卡方取非校正值"},
        // n = 39: small sample; min T = 9.26 has no warning of its own
        BranchCase{{10, 10, 10, 9}, "卡方检验", "n=39<br> " + kRedN},
        // n = 60 but min T = 0.33
        BranchCase{{0, 20, 1, 39}, "卡方检验", "n=60<br> " + kRedT},
        BranchCase{{8, 2, 0, 1}, "卡方检验", "n=11<br> " + kRedN + kRedT}));

TEST(FourfoldReport, SmallSampleKeepsPearsonFirstWithItsValues) {
    // n = 22 < 40, so Pearson comes first even though the corrected block is also printed. ad − bc
    // = 72 − 6 = 66 with margins 10, 12, 11, 11: χ² = 22·66²/(10·12·11·11) = 6.6. The corrected
    // value is 22·(66 − 11)²/14520 = 4.5833.
    const std::string document = report_of({8, 2, 3, 9});
    EXPECT_TRUE(in_order(document, {chisq_rows("卡方检验", "6.6000", "0.0102", "P&lt;0.05", "P>0.01"),
                                    chisq_rows("卡方检验(校正)", "4.5833", "0.0323", "P&lt;0.05", "P>0.01"),
                                    two_cells("Fisher(双侧)P", "0.0300"),
                                    two_cells("Fisher(单侧)P", "0.0150"),
                                    two_cells("OR 95% CI", "1.5809-91.0874"),
                                    two_cells("RR 95% CI", "1.1449-8.944")}));
}

// The correction never takes the statistic past independence: with
// |ad − bc| ≤ n/2 the corrected chi-square is 0, not (n/2 − |ad − bc|)².
TEST(FourfoldReport, CorrectionStopsAtIndependence) {
    // ad − bc = 0, so both statistics are 0 and P is 1.
    EXPECT_TRUE(in_order(report_of({10, 10, 10, 10}),
                         {chisq_rows("卡方检验", "0.0000", "1.0000", "P>0.05", "P>0.01"),
                          chisq_rows("卡方检验(校正)", "0.0000", "1.0000", "P>0.05", "P>0.01")}));
    // ad − bc = 10 < n/2 = 20.5
    EXPECT_TRUE(in_order(report_of({10, 10, 10, 11}),
                         {chisq_rows("卡方检验", "0.0232", "0.8788", "P>0.05", "P>0.01"),
                          chisq_rows("卡方检验(校正)", "0.0000", "1.0000", "P>0.05", "P>0.01")}));
}

TEST(FourfoldReport, FisherRowsUpToFiveThousandSubjects) {
    // n = 5000 still gets the Fisher rows, and n = 5001 gets none. The cells 7.4 and 1.6 round to
    // 7 and 2, giving the P of 7 2 / 2 6, 0.0567.
    EXPECT_TRUE(has(report_of({1250, 1250, 1250, 1250}), "Fisher(双侧)P"));
    EXPECT_TRUE(has(report_of({1250, 1250, 1250, 1250}), two_cells("Fisher(单侧)P", "0.5113")));
    EXPECT_FALSE(has(report_of({1250, 1250, 1250, 1251}), "Fisher"));
    // the cells are rounded to whole numbers for the exact test
    EXPECT_TRUE(has(report_of({7.4L, 2, 1.6L, 6}), two_cells("Fisher(双侧)P", "0.0567")));
}

TEST(FourfoldReport, OddsRatioRowsNeedBothOffDiagonalCells) {
    // With b = 0 or c = 0, bc = 0 and the odds ratio has no value, so both the OR rows and the RR
    // rows are left out. The other rows are still printed.
    for (FourfoldTable t : {FourfoldTable{5, 0, 3, 4}, FourfoldTable{5, 3, 0, 4}}) {
        const std::string document = report_of(t);
        EXPECT_FALSE(has(document, "OR")) << document;
        EXPECT_FALSE(has(document, "RR")) << document;
        EXPECT_TRUE(has(document, "线性关联P"));
    }
}

TEST(FourfoldReport, ZeroCellLeavesTheIntervalsUndefined) {
    // a = 0: OR and RR are 0, neither has a logarithm
    std::string document = report_of({0, 5, 5, 5});
    // a = 0: RR = (0/5)/(5/10) = 0.
    EXPECT_TRUE(in_order(document, {two_cells("OR", "0.0000"), two_cells("OR 95% CI", "-（有格子为0）"),
                                    two_cells("RR", "0.0000"), two_cells("RR 95% CI", "-（有格子为0）")}));
    // d = 0: OR is 0, the relative risk 0.5 keeps its interval
    document = report_of({5, 5, 5, 0});
    // d = 0: OR = ad/bc = 0, while RR = (5/10)/(5/5) = 0.5, which has a logarithm, so its interval
    // is printed.
    EXPECT_TRUE(in_order(document, {two_cells("OR", "0.0000"), two_cells("OR 95% CI", "-（有格子为0）"),
                                    two_cells("RR", "0.5000"), two_cells("RR 95% CI", "0.269-0.9293")}));
    EXPECT_TRUE(prints_no_bad_number(document));
}

TEST(FourfoldReport, ZeroMarginReportsWhatIsDefined) {
    for (FourfoldTable t : {FourfoldTable{0, 0, 5, 7}, FourfoldTable{0, 4, 0, 7}, FourfoldTable{}}) {
        // A zero row or column total leaves the chi-square, the association measures and their P
        // undefined, and the α rows are not printed. The Fisher P is 1.
        const std::string document = report_of(t);
        SCOPED_TRACE(document);
        EXPECT_TRUE(prints_no_bad_number(document));
        EXPECT_TRUE(in_order(document, {title("卡方检验"), two_cells("卡方值", "-（有边际合计为0）"),
                                        two_cells("P(双侧)", "-"), title("卡方检验(校正)"),
                                        two_cells("卡方值", "-（有边际合计为0）")}));
        EXPECT_FALSE(has(document, "α=0.05"));
        // one table has these margins, so the exact test is certain
        EXPECT_TRUE(in_order(document, {two_cells("Fisher(双侧)P", "1.0000"),
                                        two_cells("Fisher(单侧)P", "1.0000"),
                                        two_cells("列联系数", "-（有边际合计为0）"),
                                        two_cells("Pearson R", "-（有边际合计为0）"),
                                        two_cells("线性关联P", "-")}));
    }
    // The expected counts are still computed while n > 0. For {0, 0, 5, 7}, row totals are 0 and
    // 12 and column totals 5 and 7, so Tc = 12·5/12 = 5.00. At n = 0 they print as dashes.
    EXPECT_TRUE(has(report_of({0, 0, 5, 7}), "Ta=0.00&nbsp; Tb=0.00<br> Tc=5.00&nbsp; Td=7.00<br> n=12"));
    EXPECT_TRUE(has(report_of({}), "Ta=-&nbsp; Tb=-<br> Tc=-&nbsp; Td=-<br> n=0<br> "));
}

TEST(OddsRatioAndRisk, IntervalBeyondTheLargestNumberIsUndefined) {
    // ln OR is finite, but 1/a widens the interval past every long double
    const OddsRatio r = odds_ratio_and_risk({1e-4000L, 1, 1, 1}, 4);
    EXPECT_EQ(r.odds_ratio_ci, "-（数值溢出）");
    EXPECT_EQ(r.relative_risk_ci, "-（数值溢出）");
}

TEST(FourfoldReport, ExtremeCountsNeverPrintAFailedNumber) {
    // Covers negative cells, fractional cells, the cells 1e30 and −1e30 whose row total cancels to
    // 0, and 1e4000, which is beyond double range but within long double.
    for (FourfoldTable t : {FourfoldTable{-3, 5, 2, 7}, FourfoldTable{5, -5, 2, 7},
                            FourfoldTable{0.25L, 0.25L, 0.25L, 0.25L}, FourfoldTable{1e30L, -1e30L, 5, 5},
                            FourfoldTable{1e4000L, 3, 1e4000L, 6}})
        EXPECT_TRUE(prints_no_bad_number(report_of(t))) << report_of(t);
}

// The three tabs.

struct FormFailure {
    // Selects the tab: jssgbgs runs the table tab, jsfssgs the counts tab, and any other text the
    // rates tab.
    const char* action;
    std::map<std::string, std::string> texts;
    const char* message;
    // Whether the view is emptied. In the cases below, only the table tab keeps the last report on
    // failure.
    bool cleared;
};

class FourfoldFormFailure : public ::testing::TestWithParam<FormFailure> {};

TEST_P(FourfoldFormFailure, ShowsOneMessageAndStops) {
    const auto& c = GetParam();
    const auto run = std::string(c.action) == "jssgbgs" ? fourfold_from_cells
                     : std::string(c.action) == "jsfssgs" ? fourfold_from_events
                                                           : fourfold_from_rates;
    const Outcome out = run(input_with(c.texts));
    EXPECT_EQ(out.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(out.cleared_first, c.cleared);
    EXPECT_EQ(out.view, c.cleared ? Outcome::View::Clear : Outcome::View::Keep);
    // On failure, nothing is written back to the form and no document is produced.
    EXPECT_TRUE(out.edits.empty());
    EXPECT_TRUE(out.document.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FourfoldFormFailure,
    ::testing::Values(
        // the table tab keeps the last report
        FormFailure{"jssgbgs", {{"sgbgsEdit1", "25"}, {"sgbgsEdit2", "3"}, {"sgbgsEdit4", "2x"}, {"sgbgsEdit5", "6"}},
                    "请输入有效数值", false},
        FormFailure{"jssgbgs", {{"sgbgsEdit1", "25"}, {"sgbgsEdit2", "3"}, {"sgbgsEdit4", "24"}},
                    "请输入有效数值", false},
        FormFailure{"jsfssgs", {{"fssgsEdit1", "55"}, {"fssgsEdit2", ""}, {"fssgsEdit4", "60"}, {"fssgsEdit5", "28"}},
                    "请输入有效数值", true},
        FormFailure{"jsfssgs", {{"fssgsEdit1", "55"}, {"fssgsEdit2", "56"}, {"fssgsEdit4", "60"}, {"fssgsEdit5", "28"}},
                    "发生数大于样本数", true},
        FormFailure{"jsfssgs", {{"fssgsEdit1", "55"}, {"fssgsEdit2", "35"}, {"fssgsEdit4", "60"}, {"fssgsEdit5", "61"}},
                    "发生数大于样本数", true},
        // every entry is converted before the counts are compared
        FormFailure{"jsfssgs", {{"fssgsEdit1", "55"}, {"fssgsEdit2", "56"}, {"fssgsEdit4", "60"}, {"fssgsEdit5", "a"}},
                    "请输入有效数值", true},
        FormFailure{"jsfslgs", {{"fslgsEdit1", "100"}, {"fslgsEdit2", "50"}, {"fslgsEdit5", "150"}, {"fslgsEdit6", "100.5"}},
                    "发生率大于100%", true},
        FormFailure{"jsfslgs", {{"fslgsEdit1", "100"}, {"fslgsEdit2", "101"}, {"fslgsEdit5", "x"}, {"fslgsEdit6", "60"}},
                    "请输入有效数值", true},
        // no table holds a negative count or one beyond 1e15, on any tab
        FormFailure{"jssgbgs", {{"sgbgsEdit1", "-5"}, {"sgbgsEdit2", "3"}, {"sgbgsEdit4", "24"}, {"sgbgsEdit5", "6"}},
                    "频数不能为负数", false},
        FormFailure{"jssgbgs", {{"sgbgsEdit1", "1e308"}, {"sgbgsEdit2", "1e308"}, {"sgbgsEdit4", "1e308"}, {"sgbgsEdit5", "1e308"}},
                    "数值过大", false},
        FormFailure{"jssgbgs", {{"sgbgsEdit1", "25"}, {"sgbgsEdit2", "3"}, {"sgbgsEdit4", "24"}, {"sgbgsEdit5", "1000000000000001"}},
                    "数值过大", false},
        // the conversions come before the counts are judged
        FormFailure{"jssgbgs", {{"sgbgsEdit1", "-5"}, {"sgbgsEdit2", "3"}, {"sgbgsEdit4", "x"}, {"sgbgsEdit5", "6"}},
                    "请输入有效数值", false},
        FormFailure{"jsfssgs", {{"fssgsEdit1", "55"}, {"fssgsEdit2", "-1"}, {"fssgsEdit4", "60"}, {"fssgsEdit5", "28"}},
                    "频数不能为负数", true},
        FormFailure{"jsfssgs", {{"fssgsEdit1", "-55"}, {"fssgsEdit2", "-60"}, {"fssgsEdit4", "60"}, {"fssgsEdit5", "28"}},
                    "频数不能为负数", true},
        FormFailure{"jsfssgs", {{"fssgsEdit1", "2e15"}, {"fssgsEdit2", "35"}, {"fssgsEdit4", "60"}, {"fssgsEdit5", "28"}},
                    "数值过大", true},
        FormFailure{"jsfslgs", {{"fslgsEdit1", "100"}, {"fslgsEdit2", "-50"}, {"fslgsEdit5", "150"}, {"fslgsEdit6", "60"}},
                    "频数不能为负数", true},
        FormFailure{"jsfslgs", {{"fslgsEdit1", "-100"}, {"fslgsEdit2", "50"}, {"fslgsEdit5", "150"}, {"fslgsEdit6", "60"}},
                    "频数不能为负数", true},
        FormFailure{"jsfslgs", {{"fslgsEdit1", "1e16"}, {"fslgsEdit2", "50"}, {"fslgsEdit5", "150"}, {"fslgsEdit6", "60"}},
                    "数值过大", true}));

TEST(FourfoldForms, CountsUpToTheLimitReportWithoutContradiction) {
    // 1e15 is the largest count accepted; 1000000000000001 is refused. The total 2·10^15 + 2 is
    // written as 2E15.
    const Outcome out = fourfold_from_cells(input_with({{"sgbgsEdit1", "1e15"}, {"sgbgsEdit2", "1"},
                                            {"sgbgsEdit4", "1"}, {"sgbgsEdit5", "1e15"}}));
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(prints_no_bad_number(out.document));
    // a nearly perfect association: every statistic says so
    EXPECT_TRUE(in_order(out.document, {two_cells("α=0.01", "P&lt;0.01"), two_cells("α=0.01", "P&lt;0.01"),
                                        two_cells("Pearson R", "1.0000"),
                                        two_cells("线性关联P", "0.0000")}))
        << out.document;
    EXPECT_EQ(out.edits.at("sgbgsEdit9"), "2E15");
}

TEST(FourfoldForms, TableTabWritesItsMarginsAndReports) {
    // The margins are written back: row totals 25 + 3 = 28 and 24 + 6 = 30, column totals 49 and
    // 9, and n = 58.
    Outcome out = fourfold_from_cells(input_with(
        {{"sgbgsEdit1", "25"}, {"sgbgsEdit2", "3"}, {"sgbgsEdit4", "24"}, {"sgbgsEdit5", "6"}}));
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.view, Outcome::View::Show);
    EXPECT_EQ(out.edits, (std::map<std::string, std::string>{{"sgbgsEdit3", "28"},
                                                              {"sgbgsEdit6", "30"},
                                                              {"sgbgsEdit7", "49"},
                                                              {"sgbgsEdit8", "9"},
                                                              {"sgbgsEdit9", "58"}}));
    EXPECT_EQ(out.focus, "sgbgsEdit1");
    EXPECT_EQ(out.document, report_of({25, 3, 24, 6}));

    // Fractional counts and surrounding spaces are accepted: 12.5 + 3 = 15.5, and n = 12.5 + 3 +
    // 24 + 6.25 = 45.75.
    out = fourfold_from_cells(input_with(
        {{"sgbgsEdit1", "12.5"}, {"sgbgsEdit2", "3"}, {"sgbgsEdit4", " 24 "}, {"sgbgsEdit5", "6.25"}}));
    EXPECT_EQ(out.edits.at("sgbgsEdit3"), "15.5");
    EXPECT_EQ(out.edits.at("sgbgsEdit9"), "45.75");
}

TEST(FourfoldForms, CountsTabReportsEventsAgainstTheRest) {
    // Sample sizes 55 and 60 with 35 and 28 events give the table {35, 20, 28, 32}. The non-events
    // are 20 and 32, the total sample is 115, the events sum to 63 and the non-events to 52.
    const Outcome out = fourfold_from_events(input_with(
        {{"fssgsEdit1", "55"}, {"fssgsEdit2", "35"}, {"fssgsEdit4", "60"}, {"fssgsEdit5", "28"}}));
    EXPECT_TRUE(out.cleared_first);
    EXPECT_EQ(out.edits, (std::map<std::string, std::string>{{"fssgsEdit3", "20"},
                                                              {"fssgsEdit6", "32"},
                                                              {"fssgsEdit7", "115"},
                                                              {"fssgsEdit8", "63"},
                                                              {"fssgsEdit9", "52"}}));
    EXPECT_EQ(out.focus, "fssgsEdit1");
    EXPECT_EQ(out.document, report_of({35, 20, 28, 32}));
    EXPECT_TRUE(in_order(out.document, {chisq_rows("卡方检验", "3.3359", "0.0678", "P>0.05", "P>0.01"),
                                        chisq_rows("卡方检验(校正)", "2.6860", "0.1012", "P>0.05", "P>0.01"),
                                        two_cells("Fisher(双侧)P", "0.0914"),
                                        two_cells("Fisher(单侧)P", "0.0504"),
                                        two_cells("OR 95% CI", "0.9469-4.2244")}));
}

TEST(FourfoldForms, RatesTabRoundsEventsToWholeSubjects) {
    // 50 % of 100 gives 50 events and 50 non-events; 60 % of 150 gives 90 events and 60
    // non-events. Totals are 250 subjects, 140 events and 110 non-events, and Pearson R is
    // negative.
    Outcome out = fourfold_from_rates(input_with(
        {{"fslgsEdit1", "100"}, {"fslgsEdit2", "50"}, {"fslgsEdit5", "150"}, {"fslgsEdit6", "60"}}));
    EXPECT_EQ(out.edits, (std::map<std::string, std::string>{{"fslgsEdit3", "50"},
                                                              {"fslgsEdit7", "90"},
                                                              {"fslgsEdit4", "50"},
                                                              {"fslgsEdit8", "60"},
                                                              {"fslgsEdit9", "250"},
                                                              {"fslgsEdit10", "140"},
                                                              {"fslgsEdit11", "110"}}));
    EXPECT_EQ(out.focus, "fslgsEdit1");
    EXPECT_TRUE(in_order(out.document, {two_cells("卡方值", "2.4351"), two_cells("P(双侧)", "0.1186"),
                                        two_cells("Pearson R", "-0.0987"),
                                        two_cells("OR 95% CI", "0.4002-1.1105")}));

    // 33.3% of 10 is 3.33 and rounds down; 45% of 11 is 4.95 and rounds up
    out = fourfold_from_rates(input_with(
        {{"fslgsEdit1", "10"}, {"fslgsEdit2", "33.3"}, {"fslgsEdit5", "11"}, {"fslgsEdit6", "45"}}));
    EXPECT_EQ(out.edits.at("fslgsEdit3"), "3");
    EXPECT_EQ(out.edits.at("fslgsEdit4"), "7");
    EXPECT_EQ(out.edits.at("fslgsEdit7"), "5");
    EXPECT_EQ(out.edits.at("fslgsEdit8"), "6");
    // The rounded counts make the table {3, 7, 5, 6}, so the report is the same as for those cells
    // entered on the table tab.
    EXPECT_EQ(out.document, report_of({3, 7, 5, 6}));
}

TEST(FourfoldForms, ExampleNoteGoesIntoTheReportOnce) {
    auto input = input_with(
        {{"sgbgsEdit1", "25"}, {"sgbgsEdit2", "3"}, {"sgbgsEdit4", "24"}, {"sgbgsEdit5", "6"}});
    input.example_note = "<table>note</table>";
    Outcome out = fourfold_from_cells(input);
    EXPECT_TRUE(out.example_note_used);
    // The note is appended after the table closes and is marked as used. An empty note leaves the
    // flag false.
    EXPECT_TRUE(has(out.document, "</tr></table><br><table>note</table></table></body></html>"));
    input.example_note.clear();
    out = fourfold_from_cells(input);
    EXPECT_FALSE(out.example_note_used);
    EXPECT_FALSE(has(out.document, "note"));
}

TEST(OddsRatioAndRisk, RoundsRatiosAndWritesPlainLimits) {
    // The odds ratio and relative risk are rounded to the decimals given. 25·6/(3·24) = 2.08333…
    // becomes 2.0833. The limits are written as plain numbers with trailing zeros dropped.
    const OddsRatio r = odds_ratio_and_risk({25, 3, 24, 6}, 4);
    EXPECT_NEAR(r.odds_ratio, 2.0833L, 1e-15L);
    EXPECT_EQ(r.odds_ratio_ci, "0.4673-9.2887");
    EXPECT_NEAR(r.relative_risk, 1.1161L, 1e-15L);
    EXPECT_EQ(r.relative_risk_ci, "0.8955-1.391");
    // limits that round to few digits lose their trailing zeros
    EXPECT_EQ(odds_ratio_and_risk({25, 3, 24, 6}, 1).odds_ratio_ci, "0.5-9.3");
    // With 0 decimals, the limits 0.8955 and 1.391 both round to 1, giving "1-1".
    EXPECT_EQ(odds_ratio_and_risk({25, 3, 24, 6}, 0).relative_risk_ci, "1-1");
}

}  // namespace
}  // namespace velmora
