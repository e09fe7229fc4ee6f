/*
 * Tests t_test_raw_data on its three raw-data sub-analyses. Sub 2 compares two independent columns
 * with a pooled t and a Satterthwaite t'. Sub 3 pairs two columns row by row, and sub 5 tests each
 * checked column against the value in tjyEdit1. Each test builds a PageState with raw_page, mostly
 * from the registered examples' data, runs the action and compares plain-text report lines, so row
 * positions are part of what is checked. Further tests cover messages that clear the view, silent
 * ends that keep it, dashes for zero-SD columns, rounding before P, and escaping of names.
 */
#include <gtest/gtest.h>

#include "analyses/means/mean_tests.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

// The data of the examples of the three raw-data t tests.
Column high_protein() { return example_column("tjy", 2, 0); }
Column low_protein() { return example_column("tjy", 2, 1); }
Column before() { return example_column("tjy", 3, 0); }
Column after() { return example_column("tjy", 3, 1); }
// This column holds 35 values, as the one-sample report's sample size shows.
Column weights() { return example_column("tjy", 5, 0); }

PageState raw_page(int sub, const std::vector<std::string>& names, const std::vector<Column>& columns) {
    PageState page;
    page.sub = sub;
    // The chooser is left as PageState builds it unless a test calls check.
    page.grid = grid_of(names, columns);
    return page;
}

TEST(IndependentTRaw, ProteinExampleToEveryDigit) {
    PageState page = raw_page(2, {"高蛋白组", "低蛋白组"}, {high_protein(), low_protein()});
    page.note = "注";
    const Outcome out = t_test_raw_data(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    // report_lines keeps the note, here "注", as its last element.
    EXPECT_EQ(report_lines(out),
              (Lines{"\t描述性统计量", "\t高蛋白组\t低蛋白组", "样本量\t12\t13", "最小值\t39\t33",
                     "最大值\t51\t39", "平均数\t45.75\t36.54", "标准差\t4.20\t1.81",
                     "\t独立样本t检验", "自由度\t23", "t\t7.2221", "P(双侧)\t0.0000",
                     "α=0.05\tP<0.05", "α=0.01\tP<0.01", "\tt'检验(Satterthwaite近似法)",
                     "自由度\t15", "t'\t7.0175", "P(双侧)\t0.0000", "α=0.05\tP<0.05",
                     "α=0.01\tP<0.01", "\t效应量", "\t估计值\t95%置信区间",
                     "Cohen's d\t2.8911\t(1.7335, 4.0185)", "Hedges' g\t2.7957\t(1.6763, 3.8858)", "注"}));
}

TEST(IndependentTRaw, SatterthwaiteDfIsRoundedAndThatIntegerGivesP) {
    // df' = 6.520...: shown and used as 7 (P' 0.0933; with 6 it would be 0.1003).
    const PageState page = raw_page(2, {"A", "B"},
                                    {{"23", "28", "11", "18", "29", "19"},
                                     {"11", "20", "13", "20", "19", "14", "14", "11", "11", "17", "20", "17"}});
    // From index 5 on: the title, header, size, minimum and maximum rows are skipped.
    const Lines lines = table_lines(t_test_raw_data(page.input()));
    EXPECT_EQ((Lines{lines.begin() + 5, lines.end()}),
              (Lines{"平均数\t21.33\t15.58", "标准差\t6.77\t3.68", "\t独立样本t检验", "自由度\t16",
                     "t\t2.3652", "P(双侧)\t0.0310", "α=0.05\tP<0.05", "α=0.01\tP>0.01",
                     "\tt'检验(Satterthwaite近似法)", "自由度\t7", "t'\t1.9413", "P(双侧)\t0.0933",
                     "α=0.05\tP>0.05", "α=0.01\tP>0.01", "\t效应量", "\t估计值\t95%置信区间",
                     "Cohen's d\t1.1826\t(0.1060, 2.2278)", "Hedges' g\t1.1261\t(0.1010, 2.1215)"}));
}

TEST(IndependentTRaw, OneConstantColumnRunsBothTestsWithDfOfTheOther) {
    // Column A is constant, so the pooled test uses df 4+6−2 = 8, while with s_A = 0 the
    // Satterthwaite df (s_B²/n_B)² / ((s_B²/n_B)²/(n_B−1)) reduces to n_B−1 = 5.
    const PageState page = raw_page(2, {"A", "B"}, {{"5", "5", "5", "5"}, {"1", "2", "3", "4", "6", "9"}});
    const Outcome out = t_test_raw_data(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    const Lines lines = table_lines(out);
    EXPECT_EQ(lines[6], "标准差\t0.00\t2.93");
    EXPECT_EQ((Lines{lines.begin() + 8, lines.begin() + 11}),
              (Lines{"自由度\t8", "t\t0.5579", "P(双侧)\t0.5922"}));
    // Index 13 is the t' title, so 14 to 16 are its df, statistic and P.
    EXPECT_EQ((Lines{lines.begin() + 14, lines.begin() + 17}),
              (Lines{"自由度\t5", "t'\t0.6974", "P(双侧)\t0.5166"}));
}

TEST(PairedTRaw, CoffeeExampleToEveryDigit) {
    const PageState page = raw_page(3, {"饮用前", "饮用后"}, {before(), after()});
    const Outcome out = t_test_raw_data(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_EQ(table_lines(out),
              (Lines{"\t描述性统计量", "\t饮用前\t饮用后", "样本量\t12\t12", "最小值\t3.5\t3",
                     "最大值\t6.4\t5.4", "平均数\t5.13\t4.33", "标准差\t0.69\t0.86",
                     "\t配对样本t检验", "自由度\t11", "t\t3.7399", "P(双侧)\t0.0033",
                     "α=0.05\tP<0.05", "α=0.01\tP<0.01", "\t效应量", "\t估计值\t95%置信区间",
                     "Cohen's dz\t1.0796\t(0.3446, 1.7849)"}));
}

TEST(PairedTRaw, BlankCellLeavesItsRowOutOfBothColumns) {
    Column gap = before();
    // Blanking one cell of row 3 drops that row from both columns: 12 pairs become 11, and a line
    // noting one incomplete row follows the SD row.
    gap[2] = "";
    const PageState page = raw_page(3, {"饮用前", "饮用后"}, {gap, after()});
    const Lines lines = table_lines(t_test_raw_data(page.input()));
    EXPECT_EQ(lines[2], "样本量\t11\t11");
    EXPECT_EQ((Lines{lines.begin() + 5, lines.begin() + 12}),
              (Lines{"平均数\t5.02\t4.32", "标准差\t0.59\t0.90", "\t*有1行数据不完整(空白或非数值)，未参与计算",
                     "\t配对样本t检验", "自由度\t10", "t\t3.3793", "P(双侧)\t0.0070"}));
}

struct RawMessageCase {
    const char* what;
    int sub;
    std::vector<Column> columns;
    std::vector<int> checked;
    const char* message;  // nullptr: ends silently, the view kept,
    const char* status = "";  // and this says why in the status bar
};

// Each case ticks the listed columns; tjyEdit1 is set to 2 so sub 5 has a valid test value and
// reaches the column checks.
TEST(TRaw, MessagesAndSilentEnds) {
    // One usable column gets a message, none gets a silent end; "identical" and "shifted by one"
    // both have constant row differences (0 and −1) and expect the same message; in "one complete
    // row" only the second row has both values.
    const std::vector<RawMessageCase> cases = {
        {"independent, three columns", 2, {{"1", "2"}, {"3", "5"}, {"4", "7"}}, {1, 2, 3}, "请选择两个计算列"},
        {"independent, one usable column", 2, {{"1", "2"}, {"3"}}, {1, 2}, "请选择两个计算列"},
        {"independent, both constant", 2, {{"1", "1"}, {"3", "3", "3"}}, {1, 2}, "标准差=0,不能计算t检验。"},
        {"independent, no usable column", 2, {{"1"}, {"x", "3"}}, {1, 2}, nullptr,
         "所选列中没有两个以上的数值"},
        {"paired, three columns", 3, {{"1", "2"}, {"3", "5"}, {"4", "7"}}, {1, 2, 3}, "请选择两个计算列"},
        {"paired, both constant", 3, {{"1", "1"}, {"3", "3"}}, {1, 2}, "标准差=0,不能计算t检验。"},
        {"paired, identical", 3, {{"1", "2", "4"}, {"1", "2", "4"}}, {1, 2}, "两列不能完全相同。"},
        {"paired, shifted by one", 3, {{"1", "2", "4"}, {"2", "3", "5"}}, {1, 2}, "两列不能完全相同。"},
        {"paired, one complete row", 3, {{"1", "2", ""}, {"", "3", "5"}}, {1, 2}, nullptr,
         "所选列中没有两行以上完整的数值"},
        {"one sample, no usable column", 5, {{"1"}, {}}, {1, 2}, nullptr, "所选列中没有两个以上的数值"},
    };
    for (const auto& c : cases) {
        PageState page = raw_page(c.sub, {}, c.columns);
        page.check(c.checked);
        page.texts["tjyEdit1"] = "2";
        const Outcome out = t_test_raw_data(page.input());
        // A silent end shows no message, keeps the view without clearing and explains itself only
        // in the status text; a message clears first, sets the view to Clear and leaves the status
        // empty.
        if (c.message == nullptr) {
            EXPECT_TRUE(out.messages.empty()) << c.what;
            EXPECT_EQ(out.view, Outcome::View::Keep) << c.what;
            EXPECT_FALSE(out.cleared_first) << c.what;
            EXPECT_EQ(out.status, std::string(c.status)) << c.what;
        } else {
            EXPECT_EQ(out.status, "") << c.what;
            EXPECT_EQ(out.messages, std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(out.view, Outcome::View::Clear) << c.what;
            EXPECT_TRUE(out.cleared_first) << c.what;
        }
    }
}

TEST(TRaw, OtherSubAnalysesDoNothing) {
    // Sub-analyses other than 2, 3 and 5 must show no message and keep the view, even with valid
    // data.
    for (int sub : {0, 1, 4, 6, 7}) {
        const PageState page = raw_page(sub, {"A", "B"}, {high_protein(), low_protein()});
        const Outcome out = t_test_raw_data(page.input());
        EXPECT_TRUE(out.messages.empty()) << sub;
        EXPECT_EQ(out.view, Outcome::View::Keep) << sub;
    }
}

TEST(OneSampleTRaw, BirthWeightExampleToEveryDigit) {
    PageState page = raw_page(5, {"难产新生儿体重"}, {weights()});
    // Typed as 3.30, the test value is printed back as 3.3.
    page.texts["tjyEdit1"] = "3.30";
    EXPECT_EQ(table_lines(t_test_raw_data(page.input())),
              (Lines{"\t描述性统计量", "\t难产新生儿体重", "样本量\t35", "最小值\t2.79", "最大值\t4.59",
                     "平均数\t3.42", "标准差\t0.40", "\t单样本t检验", "\t难产新生儿体重", "自由度\t34",
                     "总体均数μ\t3.3", "t\t1.7730", "P(双侧)\t0.0852", "α=0.05\tP>0.05",
                     "α=0.01\tP>0.01", "\t效应量", "\t难产新生儿体重", "Cohen's d\t0.2997",
                     "95%置信区间\t(-0.0412, 0.6364)"}));
}

TEST(OneSampleTRaw, PComesFromTheRoundedT) {
    // t = 1.7730: tested as 2 with test_dec 0, as 1.77 with test_dec 2.
    struct Case { int test_dec; const char* t; const char* p; };
    for (const Case c : {Case{0, "t\t2", "P(双侧)\t0.0535"}, Case{2, "t\t1.77", "P(双侧)\t0.0857"}}) {
        PageState page = raw_page(5, {"体重"}, {weights()});
        page.texts["tjyEdit1"] = "3.30";
        // lines[11] and lines[12] are the t and P rows; t rounded to 2 gives P 0.0535 and to 1.77
        // gives 0.0857, against 0.0852 at the default four decimals.
        page.dec.test_dec = c.test_dec;
        const Lines lines = table_lines(t_test_raw_data(page.input()));
        EXPECT_EQ(lines[11], c.t);
        EXPECT_EQ(lines[12], c.p);
    }
}

TEST(OneSampleTRaw, ConstantColumnShowsDashesBesideTheOthers) {
    // The second name is empty, so its header shows C2, its position; the third is named C.
    PageState page = raw_page(5, {"体重", "", "C"}, {weights(), {"5", "5", "5"}, {"1", "2", "3", "4"}});
    page.check({1, 2, 3});
    page.texts["tjyEdit1"] = "3.30";
    const Outcome out = t_test_raw_data(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    // colspan 4 spans the label column and the three checked columns.
    EXPECT_NE(out.document.find("<td colspan=\"4\">描述性统计量</td>"), std::string::npos);
    const Lines lines = table_lines(out);
    EXPECT_EQ(lines[1], "\t体重\tC2\tC");
    EXPECT_EQ(lines[6], "标准差\t0.40\t0.00\t1.29");
    // The constant column still reports df 2 and the test value; only its t, P and d are dashes.
    EXPECT_EQ((Lines{lines.begin() + 8, lines.end()}),
              (Lines{"\t体重\tC2\tC", "自由度\t34\t2\t3", "总体均数μ\t3.3\t3.3\t3.3",
                     "t\t1.7730\t-\t-1.2394", "P(双侧)\t0.0852\t-\t0.3033",
                     "α=0.05\tP>0.05\t-\tP>0.05", "α=0.01\tP>0.01\t-\tP>0.01", "\t效应量",
                     "\t体重\tC2\tC", "Cohen's d\t0.2997\t-（标准差为0）\t-0.6197",
                     "95%置信区间\t(-0.0412, 0.6364)\t-\t(-1.6693, 0.5064)"}));
}

TEST(OneSampleTRaw, TestValueMessagesComeAfterTheExtraction) {
    struct Case { const char* text; const char* message; };
    // Blank text and text that is not a number, such as 3,30 with a comma, give different
    // messages, both after clearing the view.
    for (const Case c : {Case{"", "请输入检验值"}, Case{"3,30", "请输入有效检验值"}, Case{"x", "请输入有效检验值"}}) {
        PageState page = raw_page(5, {"体重"}, {weights()});
        page.texts["tjyEdit1"] = c.text;
        const Outcome out = t_test_raw_data(page.input());
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message}) << c.text;
        EXPECT_TRUE(out.cleared_first) << c.text;
    }
}

TEST(OneSampleTRaw, ColumnNamesAreEscaped) {
    PageState page = raw_page(5, {"a<b&c"}, {weights()});
    page.texts["tjyEdit1"] = "3.3";
    const Outcome out = t_test_raw_data(page.input());
    // Names are HTML-escaped in the document but appear raw in the plain-text lines.
    EXPECT_NE(out.document.find("<td>a&lt;b&amp;c</td>"), std::string::npos);
    EXPECT_EQ(table_lines(out)[1], "\ta<b&c");
}

}  // namespace
}  // namespace velmora::test
