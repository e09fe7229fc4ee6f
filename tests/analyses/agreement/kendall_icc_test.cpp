// Kendall's W and the intraclass correlations. Expected values: R 4.2
// (irr::kendall with the tie correction; psych::ICC, whose ICC(A,1) interval
// is recomputed with v rounded) in
// tests/reference/correlation-regression-agreement.jsonl.
#include <gtest/gtest.h>

#include "fixtures.h"

namespace velmora::test {
namespace {

// The examples' scores as their buttons load them.
std::vector<Column> kendall_example() { return named_columns(example_for("yzx", 2)); }
// Sub-analyses 2 and 3 load their examples by sub-analysis number alone, with no list index.
std::vector<Column> icc_example() { return named_columns(example_for("yzx", 3)); }

// Eight lines: the coefficient, then the chi-square test with its value, degrees of freedom, P and
// two conclusions.
Lines kendall_lines(const std::string& w, const std::string& chi2, const std::string& df,
                    const std::string& p, const std::string& at05, const std::string& at01) {
    return {"\tKendall协调系数", "Kendall's W\t" + w, "\t近似卡方检验", "卡方值\t" + chi2,
            "自由度\t" + df,     "p值(双侧)\t" + p,  "α=0.05\t" + at05, "α=0.01\t" + at01};
}

// Five lines: the title, the model's caption, the column header, then the single and the average
// row. Each row is passed whole with its label, value and interval.
Lines icc_lines(const std::string& model, const std::string& single, const std::string& average) {
    return {"\tICC组内相关系数", "\t" + model, "\t相关系数\t95% CI", single, average};
}

TEST(KendallW, ScoresExample) {
    AgreementPage page(2, kendall_example());
    // A plain-text note ends up after the table, with two breaks before it in the Kendall
    // document.
    page.note = "例";
    const Outcome out = page.run();
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.cleared_first);
    EXPECT_EQ(table_lines(out), kendall_lines("0.6334", "17.7350", "7", "0.0132", "P<0.05", "P>0.01"));
    EXPECT_TRUE(out.document.ends_with("</tr></table><br><br>例<br></table></body></html>"));
}

// Covers ties within a rater and a rater giving every subject one score. It also covers five
// identical rankings of nine subjects, where W = 1 and chi-square = m(n − 1) = 5 × 8 = 40 on 8
// degrees of freedom.
TEST(KendallW, AgainstReferenceValues) {
    const struct {
        const char* what;
        std::vector<Column> columns;
        Lines expected;
    } cases[] = {
        {"ties within raters",
         {{"评价者1", "3", "1", "1", "5", "3", "2", "3", "5", "3", "4"},
          {"评价者2", "3", "2", "1", "2", "5", "2", "4", "4", "2", "4"},
          {"评价者3", "1", "3", "3", "1", "5", "4", "5", "1", "5", "4"}},
         kendall_lines("0.4503", "12.1569", "9", "0.2046", "P>0.05", "P>0.01")},
        {"one rater gives every subject the same score",
         {{"评价者1", "6", "1", "2", "2", "4", "6"}, {"评价者2", "6", "4", "2", "2", "4", "6"},
          {"评价者3", "4", "4", "4", "4", "4", "4"}, {"评价者4", "2", "5", "6", "4", "4", "4"}},
         kendall_lines("0.1458", "2.9167", "5", "0.7128", "P>0.05", "P>0.01")},
        {"identical rankings: W = 1, chi-square m(n - 1)",
         columns_of({{"3", "3", "3", "3", "3"}, {"4", "4", "4", "4", "4"}, {"8", "8", "8", "8", "8"},
                     {"9", "9", "9", "9", "9"}, {"2", "2", "2", "2", "2"}, {"1", "1", "1", "1", "1"},
                     {"5", "5", "5", "5", "5"}, {"7", "7", "7", "7", "7"}, {"6", "6", "6", "6", "6"}}),
         kendall_lines("1.0000", "40.0000", "8", "0.0000", "P<0.05", "P<0.01")},
    };
    for (const auto& c : cases) EXPECT_EQ(table_lines(AgreementPage(2, c.columns).run()), c.expected) << c.what;
}

// P = 0.050017 prints 0.0500; the conclusion reads the unrounded P.
TEST(KendallW, ConclusionReadsTheUnroundedP) {
    // Four rows of five become five raters scoring four subjects.
    const auto columns = columns_of(
        {{"8", "6", "1", "3", "7"}, {"4", "8", "8", "3", "8"}, {"3", "3", "3", "2", "3"}, {"7", "8", "3", "3", "7"}});
    const Lines lines = table_lines(AgreementPage(2, columns).run());
    ASSERT_EQ(lines.size(), 8u);
    // The eight lines end with P and both conclusions: P prints 0.0500 yet reads P>0.05. Simple
    // Kappa instead words its conclusion from the printed P, as "P=0.05".
    EXPECT_EQ((Lines{lines.begin() + 5, lines.end()}), (Lines{"p值(双侧)\t0.0500", "α=0.05\tP>0.05", "α=0.01\tP>0.01"}));
}

TEST(KendallW, UndefinedCasesKeepTheReport) {
    // Constant columns leave W undefined, yet the degrees of freedom still print: 2 for three
    // subjects.
    const std::string constant = "-（每列数值均相同）";
    EXPECT_EQ(table_lines(AgreementPage(2, {{"a", "2", "2", "2"}, {"b", "5", "5", "5"}}).run()),
              kendall_lines(constant, constant, "2", constant, "-", "-"));
    // A subject one rater left unscored is left out, and the report says so.
    Lines unequal = table_lines(AgreementPage(2, {{"a", "1", "2", "3"}, {"b", "3", "1"}}).run());
    // Column b lacks the third subject, so that row is dropped and the note becomes the second
    // line. With the note erased, the report equals the one for the first two subjects alone.
    const std::string note = "\t*有1行数据不完整(空白或非数值)，未参与计算";
    ASSERT_EQ(unequal.size(), 9u);
    EXPECT_EQ(unequal[1], note);
    unequal.erase(unequal.begin() + 1);
    EXPECT_EQ(unequal, table_lines(AgreementPage(2, {{"a", "1", "2"}, {"b", "3", "1"}}).run()));
}

// The example run under each model chosen by caption; the three models give slightly different
// coefficients and intervals from the same scores.
TEST(Icc, ExampleInEveryModel) {
    const struct {
        const char* model;
        Lines expected;
    } cases[] = {
        {"双向混合/随机 一致性",
         icc_lines("双向混合/随机 一致性", "单个测量ICC(C,1)\t0.7295\t0.4261~0.9279",
                   "平均测量ICC(C,K)\t0.9152\t0.7481~0.9809")},
        {"双向混合/随机 绝对一致性",
         icc_lines("双向混合/随机 绝对一致性", "单个测量ICC(A,1)\t0.7277\t0.4345~0.9267",
                   "平均测量ICC(A,K)\t0.9145\t0.7545~0.9806")},
        {"单向随机 绝对一致性",
         icc_lines("单向随机 绝对一致性", "单个测量ICC(1)\t0.7275\t0.4338~0.9267",
                   "平均测量ICC(K)\t0.9144\t0.7540~0.9806")},
    };
    for (const auto& c : cases) {
        AgreementPage page(3, icc_example());
        page.note = "例";
        const Outcome out = page.model(c.model).run();
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(table_lines(out), c.expected) << c.model;
        // The ICC document puts one break before the note, where the Kendall one puts two.
        EXPECT_TRUE(out.document.ends_with("</tr></table><br>例<br></table></body></html>")) << c.model;
    }
}

// The lists are read by index; one that names no item is the first item,
// the one the page starts with, never a model beyond the list.
TEST(Icc, IndexOutsideTheListIsTheFirstModel) {
    // The first model's lines are the baseline. An index past the three items, a negative one, an
    // empty one and one that is not a number each run as it.
    const Lines first = table_lines(AgreementPage(3, icc_example()).model("双向混合/随机 一致性").run());
    for (const char* index : {"3", "-1", "", "x"}) {
        AgreementPage page(3, icc_example());
        page.texts["yzxComboBox2"] = index;
        EXPECT_EQ(table_lines(page.run()), first) << index;
    }
}

// Fifteen subjects and three raters: both lower bounds fall below zero and print with their sign.
TEST(Icc, IntervalsBelowZero) {
    const auto columns = std::vector<Column>{
        {"评分1", "46.5", "56.1", "53.6", "52.9", "50.0", "50.4", "49.9", "49.5", "51.0", "48.8", "52.4", "48.7",
         "53.7", "45.6", "49.1"},
        {"评分2", "47.3", "53.0", "50.5", "54.3", "45.7", "51.4", "51.6", "50.7", "54.4", "55.8", "52.3", "50.9",
         "57.8", "53.6", "48.2"},
        {"评分3", "47.6", "48.3", "55.0", "45.7", "50.4", "54.7", "50.4", "53.6", "55.0", "46.6", "48.2", "49.7",
         "54.0", "52.3", "50.5"}};
    EXPECT_EQ(table_lines(AgreementPage(3, columns).model("双向混合/随机 绝对一致性").run()),
              icc_lines("双向混合/随机 绝对一致性", "单个测量ICC(A,1)\t0.1476\t-0.1363~0.5145",
                        "平均测量ICC(A,K)\t0.3419\t-0.5622~0.7607"));
}

TEST(Icc, SixDecimals) {
    const auto columns = std::vector<Column>{
        {"评分1", "48.13", "48.70", "55.36", "52.56", "52.48", "49.50", "46.15", "57.13", "50.32", "44.74",
         "50.13", "61.25", "59.49", "42.25", "55.41", "49.62", "49.92", "43.19", "41.71", "52.60"},
        {"评分2", "48.83", "42.24", "57.40", "45.91", "48.68", "50.85", "41.25", "50.78", "42.15", "39.41",
         "52.37", "54.70", "54.59", "43.36", "56.50", "40.27", "46.56", "43.53", "43.92", "50.64"},
        {"评分3", "52.34", "48.88", "59.71", "49.33", "48.72", "56.62", "46.20", "59.77", "46.07", "48.46",
         "51.52", "51.61", "66.19", "45.26", "62.86", "50.70", "55.60", "40.24", "44.10", "52.96"},
        {"评分4", "57.27", "46.13", "55.65", "59.36", "54.92", "55.71", "49.26", "56.35", "46.07", "51.15",
         "50.37", "58.44", "62.91", "49.12", "63.90", "54.74", "54.87", "44.43", "43.37", "51.67"},
        {"评分5", "55.83", "43.10", "53.08", "49.22", "54.60", "53.95", "48.66", "55.91", "48.51", "46.36",
         "51.64", "54.77", "62.50", "40.96", "58.32", "47.44", "56.74", "46.06", "40.42", "55.05"},
        {"评分6", "52.77", "47.11", "57.18", "57.12", "50.04", "52.44", "46.57", "56.87", "46.03", "45.85",
         "49.82", "55.41", "61.92", "41.40", "63.29", "47.34", "55.26", "41.73", "39.20", "54.16"}};
    AgreementPage page(3, columns);
    // test_dec = 6 widens both coefficients and all four bounds to six decimals.
    page.dec.test_dec = 6;
    EXPECT_EQ(table_lines(page.model("双向混合/随机 绝对一致性").run()),
              icc_lines("双向混合/随机 绝对一致性", "单个测量ICC(A,1)\t0.735599\t0.561037~0.869020",
                        "平均测量ICC(A,K)\t0.943480\t0.884641~0.975495"));
}

// A degenerate table, the model it runs under, and the two coefficient rows expected.
struct UndefinedIcc {
    const char* what;
    std::vector<Column> columns;
    const char* model;
    Lines rows;  // the two coefficient rows
};

TEST(Icc, DegenerateTablesPrintTheirReasons) {
    // Equal scores leave both the between-subjects and the error mean square at zero. Raters b = a
    // + 2 and c = a − 2 leave no residual, so the coefficient is 1 but the interval has no error
    // mean square. Identical raters do the same under the one-way model.
    const std::vector<UndefinedIcc> cases = {
        {"every score equal", {{"a", "4", "4", "4"}, {"b", "4", "4", "4"}}, "双向混合/随机 一致性",
         {"单个测量ICC(C,1)\t-（样本间均方为0）\t-（误差均方为0）",
          "平均测量ICC(C,K)\t-（样本间均方为0）\t-（误差均方为0）"}},
        {"raters differ by a constant: no residual",
         {{"a", "1", "4", "7"}, {"b", "3", "6", "9"}, {"c", "-1", "2", "5"}}, "双向混合/随机 一致性",
         {"单个测量ICC(C,1)\t1.0000\t-（误差均方为0）", "平均测量ICC(C,K)\t1.0000\t-（误差均方为0）"}},
        {"identical raters, one-way", {{"a", "1", "4", "6"}, {"b", "1", "4", "6"}}, "单向随机 绝对一致性",
         {"单个测量ICC(1)\t1.0000\t-（误差均方为0）", "平均测量ICC(K)\t1.0000\t-（误差均方为0）"}},
        // Row means equal and MSC = MSE: ICC(A,1) = -1 and v = 0.
        {"v rounds to 0", {{"a", "0", "2"}, {"b", "4", "2"}}, "双向混合/随机 绝对一致性",
         {"单个测量ICC(A,1)\t-1.0000\t-（自由度v为0）", "平均测量ICC(A,K)\t-（样本间均方为0）\t-（自由度v为0）"}},
    };
    for (const auto& c : cases) {
        const Lines lines = table_lines(AgreementPage(3, c.columns).model(c.model).run());
        // Five lines, of which entries 3 and 4 are the coefficient rows.
        ASSERT_EQ(lines.size(), 5u) << c.what;
        EXPECT_EQ((Lines{lines.begin() + 3, lines.end()}), c.rows) << c.what;
    }
}

TEST(KendallAndIcc, MessagesInOrder) {
    for (int sub : {2, 3}) {
        // Column b holds one number, leaving a single usable column, so the page asks for several
        // columns and clears.
        const Outcome one = AgreementPage(sub, {{"a", "1", "2"}, {"b", "3"}}).run();
        EXPECT_EQ(one.messages, Lines{"请选择多个计算列"}) << sub;
        EXPECT_TRUE(one.cleared_first);
        EXPECT_EQ(one.view, Outcome::View::Clear);

        // The second column's only cell is not a number, so the run ends silently on the cleared
        // view.
        const Outcome none = AgreementPage(sub, {{"a", "1"}, {"b", "x"}}).run();
        EXPECT_TRUE(none.messages.empty()) << sub;
        EXPECT_EQ(none.view, Outcome::View::Clear);

        // A third column holds data but is not ticked: the notice, then the report.
        AgreementPage partial(sub, {{"a", "1", "2", "3"}, {"b", "2", "1", "3"}, {"c", "5", "6", "7"}});
        // Only the first two of three data columns are ticked, so the notice is posted and the
        // report is still shown.
        partial.check({1, 2});
        const Outcome noticed = partial.run();
        EXPECT_EQ(noticed.messages, Lines{"提示：表中数据列多于选择列，将对选择列进行分析。"}) << sub;
        EXPECT_EQ(noticed.view, Outcome::View::Show);
    }
}

// Like every button serving several sub-analyses, one it does not serve
// runs nothing.
TEST(Agreement, UnknownSubAnalysisReportsNothing) {
    // Sub-analysis 0 is not one this page serves, so the view is kept as it was.
    const Outcome out = AgreementPage(0, icc_example()).run();
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.view, Outcome::View::Keep);
}

}  // namespace
}  // namespace velmora::test
