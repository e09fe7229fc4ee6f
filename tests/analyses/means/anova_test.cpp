// The analysis-of-variance action: the frame (notice, clearing, silent
// ends), the report layout of each design, the comparisons' verdict rules
// and the cases the data leave undefined. The printed values themselves are
// checked against established software through the reference cases.
#include <gtest/gtest.h>

#include <algorithm>

#include "analyses/means/anova.h"
#include "analyses/means/comparisons.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

// The groups have means 2, 5 and 8 and each has variance 1. So the one-way report works out by
// hand: SSA = 3·(9 + 0 + 9) = 54, SSE = 3·2 = 6, and F = 27/1 = 27 on 2 and 6 degrees of freedom.
const Column a{"1", "2", "3"};
const Column b{"4", "5", "6"};
const Column c{"7", "9", "8"};

// The tests pass sub as the design: 1 for one-way raw data, 2 for the block design, 3 for repeated
// measures and 4 for typed summaries of size, mean and standard deviation.
PageState anova_page(int sub, const std::vector<std::string>& names, const std::vector<Column>& columns) {
    return PageState(sub, names, columns);
}

// Matches whole lines only, so a line that merely begins with the text does not count.
bool contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(AnovaFrame, OneWayReportWithEveryComparisonInOrder) {
    PageState page = anova_page(1, {"A", "B", "C"}, {a, b, c});
    // Combo index 0 makes the first column, A, the Dunnett control, so only B-A and C-A are
    // compared with it.
    page.texts = {{"lsdCheckBox1", "1"}, {"dunCheckBox1", "1"}, {"fcfxComboBox1", "0"},
                  {"snkCheckBox1", "1"}, {"bonCheckBox1", "1"}};
    page.note = "注";
    const Outcome out = analysis_of_variance(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_TRUE(out.cleared_first);
    EXPECT_TRUE(out.example_note_used);
    EXPECT_TRUE(out.messages.empty());
    // LSD-t for A-B is (2 − 5)/√(1·(1/3 + 1/3)) = −3.6742, and SNK-q is 3/√(1/3) = 5.1962. η² =
    // 54/60 = 0.9000 and ω² = (54 − 2·1)/(60 + 1) = 0.8525. In this design the note follows the F
    // table, and the report ends with an empty line.
    EXPECT_EQ(report_lines(out),
              (Lines{"\t描述性统计量", "\tA\tB\tC", "样本量\t3\t3\t3", "合计\t6\t15\t24", "最小值\t1\t4\t7",
                     "最大值\t3\t6\t9", "平均数\t2.00\t5.00\t8.00", "方差\t1.00\t1.00\t1.00",
                     "标准差\t1.00\t1.00\t1.00", "\t方差分析", "观测值总数n\t9", "因素水平个数g\t3",
                     "总合计ΣXij\t45.00", "总平均数\t5.00", "组间离均差平方和SSA\t54.00",
                     "组内离均差平方和SSE\t6.00", "组间均方MSA\t27.00", "组内均方MSE\t1.00",
                     "组间自由度(g-1)\t2", "组内自由度(n-g)\t6", "F(2,6)\t27.0000", "P\t0.0010",
                     "α=0.05\tP<0.05", "α=0.01\tP<0.01", "注", "\tLSD-t检验", "分组\tLSD-t\tP\tα=0.05",
                     "A-B\t-3.6742\t0.0104\tP<0.05", "A-C\t-7.3485\t0.0003\tP<0.05", "B-A\t3.6742\t0.0104\tP<0.05",
                     "B-C\t-3.6742\t0.0104\tP<0.05", "C-A\t7.3485\t0.0003\tP<0.05", "C-B\t3.6742\t0.0104\tP<0.05",
                     "\tDunnett-t检验", "分组\tDunnett-t\tt分布p\tα=0.05\t查表法",
                     "B-A\t3.6742\t0.0104\tP<0.05\tP<0.05", "C-A\t7.3485\t0.0003\tP<0.05\tP<0.05",
                     "\t查表法为Dunnett-t检验专用表，t分布p及范围为参考", "\tSNK-q检验", "\t自由度=6",
                     "分组\ta\tSNK-q\tα=0.05", "A-B\t2\t5.1962\tP<0.05", "A-C\t3\t10.3923\tP<0.05",
                     "B-C\t2\t5.1962\tP<0.05", "\tBonferroni检验", "分组\tt\tP\tα=0.05/3≈0.0167",
                     "A-B\t-3.6742\t0.0104\tP<0.0167", "A-C\t-7.3485\t0.0003\tP<0.0167",
                     "B-C\t-3.6742\t0.0104\tP<0.0167", "\t效应量", "\t估计值\t95%置信区间",
                     "η²\t0.9000\t(0.4387, 0.9389)", "ω²\t0.8525\t", ""}));
    // Every heading in the form the text copy knows.
    EXPECT_NE(out.document.find("<tr><td colspan=\"2\">方差分析</td></tr>"), std::string::npos);
    // Each colspan is its table's width: two cells for the analysis of variance, four for the
    // Bonferroni rows.
    EXPECT_NE(out.document.find("<tr><td colspan=\"4\">Bonferroni检验</td></tr>"), std::string::npos);
}

TEST(AnovaFrame, NoticeAboutUnselectedColumnsComesFirstAndTheReportFollows) {
    PageState page = anova_page(1, {"A", "B", "C"}, {a, b, c});
    // Ticking two of the three columns still gives a report, with the notice as the only message.
    page.check({1, 2});
    const Outcome out = analysis_of_variance(page.input());
    EXPECT_EQ(out.messages, (Lines{"提示：表中数据列多于选择列，将对选择列进行分析。"}));
    EXPECT_EQ(out.view, Outcome::View::Show);
}

// With no report and no message, the status bar says why.
TEST(AnovaFrame, FewerThanTwoUsableColumnsShowNothing) {
    // Column B holds a single value. The one-way and summary designs are then left with fewer than
    // two columns, while the row-wise designs 2 and 3 have only one complete row.
    const std::pair<int, const char*> cases[] = {{1, "所选计算列少于两列"},
                                                 {2, "所选列中没有两行以上完整的数值"},
                                                 {3, "所选列中没有两行以上完整的数值"},
                                                 {4, "所选计算列少于两列"}};
    for (const auto& [sub, why] : cases) {
        PageState page = anova_page(sub, {"A", "B"}, {a, {"5"}});
        page.note = "注";
        const Outcome out = analysis_of_variance(page.input());
        EXPECT_EQ(out.view, Outcome::View::Clear) << sub;
        EXPECT_TRUE(out.cleared_first);
        EXPECT_TRUE(out.messages.empty()) << sub;
        EXPECT_FALSE(out.example_note_used) << sub;
        EXPECT_EQ(out.status, why) << sub;
    }
}

TEST(AnovaFrame, DunnettControlThatIsNoGroupEndsWithoutReport) {
    // In both raw-data designs the invalid control replaces the whole report with one message and
    // leaves the note unused.
    for (int sub : {1, 2}) {
        // Items "C4" and "C10" with three groups. (An index beyond the items
        // reads as the page's first item, as every combo box does.)
        for (const char* control : {"3", "9"}) {
            PageState page = anova_page(sub, {"A", "B", "C"}, {a, b, c});
            page.texts = {{"lsdCheckBox1", "1"}, {"dunCheckBox1", "1"}, {"fcfxComboBox1", control}};
            page.note = "注";
            const Outcome out = analysis_of_variance(page.input());
            EXPECT_EQ(out.messages, (Lines{"请选择有效对照组"})) << sub << control;
            EXPECT_EQ(out.view, Outcome::View::Clear);
            EXPECT_FALSE(out.example_note_used);
        }
    }
}

TEST(AnovaFrame, DroppedColumnKeepsItsNumberForTheControl) {
    // Column 2 holds one number and is dropped; item "C3" names the third column.
    PageState page = anova_page(1, {"A", "单值", "C"}, {a, {"5"}, c});
    // With only A and C left, the error has 6 − 2 = 4 degrees of freedom. The same t of −7.3485
    // then gets P 0.0018 instead of the three-group 0.0003. The table column reads "-" because 4
    // is below 5.
    page.texts = {{"dunCheckBox1", "1"}, {"fcfxComboBox1", "2"}};
    const Lines lines = table_lines(analysis_of_variance(page.input()));
    EXPECT_EQ(lines_from(lines, "分组", 2), (Lines{"分组\tDunnett-t\tt分布p\tα=0.05\t查表法", "A-C\t-7.3485\t0.0018\tP<0.05\t-"}));
}

TEST(AnovaComparisons, TableVerdictsOutsideTheTables) {
    // df_e = 3 (< 5): no table verdicts.
    PageState page = anova_page(1, {"A", "B", "C"}, {{"1", "2"}, {"4", "5"}, {"7", "9", "8"}});
    page.texts = {{"dunCheckBox1", "1"}, {"fcfxComboBox1", "0"}, {"snkCheckBox1", "1"}};
    const Lines lines = table_lines(analysis_of_variance(page.input()));
    // LSD is off, so the first B-A row is the Dunnett one, and its last cell, the table verdict,
    // is a dash. The SNK row for A-C with span 3 also ends in a dash.
    EXPECT_EQ(lines_from(lines, "B-A", 2)[0].substr(lines_from(lines, "B-A", 2)[0].rfind('\t')), "\t-");
    EXPECT_EQ(lines_from(lines, "A-C\t3", 1)[0].substr(lines_from(lines, "A-C\t3", 1)[0].rfind('\t')), "\t-");

    // Eleven groups: ten treatments lie beyond the Dunnett table, and the
    // widest SNK span (11) beyond the studentized range table.
    std::vector<Column> columns;
    std::vector<std::string> names;
    // Group k holds k, k+2 and k+1, so its mean is k + 1 and its variance 1. The 33 values leave
    // 22 error degrees of freedom. Neighbouring groups differ by 1: t = 1/√(2/3) = 1.2247.
    for (int k = 0; k < 11; ++k) {
        columns.push_back({std::to_string(k), std::to_string(k + 2), std::to_string(k + 1)});
        names.push_back("G" + std::to_string(k + 1));
    }
    PageState wide = anova_page(1, names, columns);
    wide.texts = {{"dunCheckBox1", "1"}, {"fcfxComboBox1", "0"}, {"snkCheckBox1", "1"}};
    const Lines wide_lines = table_lines(analysis_of_variance(wide.input()));
    // G2-G1 keeps its t-distribution P but has no table verdict. SNK span 11 gives q = 10/√(1/3) =
    // 17.3205 with no critical value, so it reads a dash. Span 10, with q = 9·√3 = 15.5885, still
    // finds its column.
    EXPECT_EQ(lines_from(wide_lines, "G2-G1", 1), (Lines{"G2-G1\t1.2247\t0.2336\tP>0.05\t-"}));
    EXPECT_EQ(lines_from(wide_lines, "G1-G11", 1), (Lines{"G1-G11\t11\t17.3205\t-"}));
    EXPECT_EQ(lines_from(wide_lines, "G1-G10", 1), (Lines{"G1-G10\t10\t15.5885\tP<0.05"}));
}

TEST(AnovaComparisons, BonferroniLabelAndVerdict) {
    Decimals dec;
    // bonferroni_level divides 0.05 by the k(k−1)/2 pairs of k groups: 2→1, 3→3, 4→6, 5→10. The
    // label uses "=" when the printed level is exact (0.0500, 0.0050) and "≈" when it is rounded
    // (0.0167, 0.0083).
    EXPECT_EQ(means::bonferroni_label(means::bonferroni_level(2), dec), "α=0.05/1=0.0500");
    EXPECT_EQ(means::bonferroni_label(means::bonferroni_level(3), dec), "α=0.05/3≈0.0167");
    EXPECT_EQ(means::bonferroni_label(means::bonferroni_level(5), dec), "α=0.05/10=0.0050");
    EXPECT_EQ(means::bonferroni_label(means::bonferroni_level(4), dec), "α=0.05/6≈0.0083");
    const auto two = means::bonferroni_level(2);
    // At exactly the level the verdict is "P=", above it "P>", and below it "P&lt;", escaped for
    // the HTML report.
    EXPECT_EQ(means::bonferroni_verdict(0.05L, two, dec), "P=0.0500");
    EXPECT_EQ(means::bonferroni_verdict(0.0501L, two, dec), "P>0.0500");
    EXPECT_EQ(means::bonferroni_verdict(0.0499L, two, dec), "P&lt;0.0500");

    // A level that the test decimals would print as 0.0000 shows two
    // significant digits, in the label and in every verdict beside it.
    const auto many = means::bonferroni_level(73);  // 2628 pairs
    // 0.05/2628 = 0.0000190…, printed to two significant digits as 0.000019. P = 0 falls below it
    // and 0.0001 above it.
    EXPECT_EQ(means::bonferroni_label(many, dec), "α=0.05/2628≈0.000019");
    EXPECT_EQ(means::bonferroni_verdict(0.0L, many, dec), "P&lt;0.000019");
    EXPECT_EQ(means::bonferroni_verdict(0.0001L, many, dec), "P>0.000019");
    Decimals two_places;
    two_places.test_dec = 2;
    // At two places 0.05/6 still prints as 0.0083 with "≈", while 0.05/1 prints as 0.05 with "=".
    // At one place the level and its verdict keep 0.05 rather than rounding it.
    EXPECT_EQ(means::bonferroni_label(means::bonferroni_level(4), two_places), "α=0.05/6≈0.0083");
    EXPECT_EQ(means::bonferroni_label(two, two_places), "α=0.05/1=0.05");
    Decimals one_place;
    one_place.test_dec = 1;
    EXPECT_EQ(means::bonferroni_label(two, one_place), "α=0.05/1=0.05");
    EXPECT_EQ(means::bonferroni_verdict(0.04L, two, one_place), "P&lt;0.05");
}

TEST(AnovaDegenerate, EqualValuesWithinGroupsLeaveFAndComparisonsUndefined) {
    // Each group's two values are equal, so SSE and MSE are 0 on 4 − 2 = 2 error degrees of
    // freedom. F, the LSD row and the SNK row each give the reason instead of a number.
    PageState page = anova_page(1, {"A", "B"}, {{"1", "1"}, {"2", "2"}});
    page.texts = {{"lsdCheckBox1", "1"}, {"snkCheckBox1", "1"}, {"bonCheckBox1", "1"}};
    const Outcome out = analysis_of_variance(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_TRUE(prints_no_bad_number(out.document));
    const Lines lines = table_lines(out);
    EXPECT_TRUE(contains(lines, "F(1,2)\t-（误差均方为0）"));
    EXPECT_TRUE(contains(lines, "P\t-"));
    EXPECT_TRUE(contains(lines, "A-B\t-（误差均方为0）\t-\t-"));
    EXPECT_TRUE(contains(lines, "A-B\t2\t-（误差均方为0）\t-"));
}

// Each summary is read from its own row: a cell that is not a number is
// refused by the column's name and the row's meaning, never skipped so that
// the values below it move up.
TEST(AnovaSummary, ANonNumberIsRefusedWhereItStands) {
    const struct {
        Column column;
        const char* message;
    } cases[] = {
        {{"abc", "5", "1"}, "“乙”列的例数不是有效数值"},
        {{"", "5", "1"}, "“乙”列的例数不是有效数值"},
        {{"10", "x", "1"}, "“乙”列的均数不是有效数值"},
        {{"10", "5", "1,2"}, "“乙”列的标准差不是有效数值"},
        {{"10", "", "1", "4"}, "“乙”列的均数不是有效数值"},
    };
    for (const auto& c : cases) {
        // Only the middle column 乙 varies between cases, while 甲 and 丙 hold a valid size, mean and
        // standard deviation.
        PageState page = anova_page(4, {"甲", "乙", "丙"}, {{"10", "5", "1"}, c.column, {"8", "7", "1.5"}});
        const Outcome out = analysis_of_variance(page.input());
        EXPECT_EQ(out.messages, (Lines{c.message})) << c.column[0] << c.column[1];
        EXPECT_EQ(out.view, Outcome::View::Clear);
    }
}

TEST(AnovaSummary, TypedSummariesAndTheirLimits) {
    // The unnamed first column labels the rows with text and does not enter as a group. The
    // Bonferroni level 0.0167 shows three groups, so 乙 enters even though it gives no standard
    // deviation.
    PageState page = anova_page(4, {"", "甲", "乙", "丙"},
                                {{"例数", "均数", "标准差"}, {"10", "5", "1"}, {"12", "6"}, {"8", "7", "1.5"}});
    page.texts = {{"jyjsbonCheckBox1", "1"}};
    page.note = "注";
    const Lines lines = report_lines(analysis_of_variance(page.input()));
    // SSE = Σ(n − 1)s² = 9·1 + 7·1.5² = 24.75, so 乙 adds nothing to it.
    EXPECT_EQ(lines_from(lines, "组内离均差平方和SSE", 1), (Lines{"组内离均差平方和SSE\t24.75"}));
    EXPECT_EQ(lines.back(), "注");
    // In the summary design the note closes the report. It comes after the last Bonferroni row and
    // the four effect-size lines.
    EXPECT_EQ(lines[lines.size() - 6], "乙-丙\t-2.2883\t0.0302\tP>0.0167");
    EXPECT_EQ((Lines{lines.end() - 5, lines.end() - 1}),
              (Lines{"\t效应量", "\t估计值\t95%置信区间", "η²\t0.4192\t(0.1088, 0.5907)", "ω²\t0.3683\t"}));

    // A size of zero, a fractional size or a negative standard deviation each draws the same
    // single message.
    for (const Column& bad : {Column{"0", "5", "1"}, Column{"2.5", "5", "1"}, Column{"10", "5", "-1"}}) {
        PageState invalid = anova_page(4, {"甲", "乙"}, {{"10", "5", "1"}, bad});
        const Outcome out = analysis_of_variance(invalid.input());
        EXPECT_EQ(out.messages, (Lines{"样本量须为正整数，标准差不能为负数"}));
        EXPECT_EQ(out.view, Outcome::View::Clear);
    }
    // One subject per group: no error degrees of freedom.
    PageState single = anova_page(4, {"甲", "乙"}, {{"1", "5", "0"}, {"1", "6", "0"}});
    single.texts = {{"jyjslsdCheckBox1", "1"}, {"jyjsbonCheckBox1", "1"}};
    const Lines undefined = table_lines(analysis_of_variance(single.input()));
    // The F label keeps its degrees of freedom 1 and 0, while its value gives the reason.
    EXPECT_TRUE(contains(undefined, "F(1,0)\t-（误差自由度为0）"));
    // The comparisons have no P either, and say why.
    EXPECT_TRUE(contains(undefined, "甲-乙\t-（误差自由度为0）\t-\t-"));
    EXPECT_TRUE(contains(undefined, "乙-甲\t-（误差自由度为0）\t-\t-"));
}

// Centring: data 10⁸ away from zero give the same report digits.
TEST(AnovaAccuracy, OffsetDataKeepEveryDigitOfTheTests) {
    const std::vector<Column> data{{"1.2", "2.3", "3.1", "2.2"}, {"4.4", "5.1", "6.3", "4.9"}, {"7.1", "9.3", "8.2", "8.8"}};
    std::vector<Column> shifted = data;
    for (Column& column : shifted)
        for (std::string& cell : column) cell = "10000000" + cell;  // 1e8 + value
    // Designs 1 to 3 share the data. One-way with 12 values gives F(2,9), and the block design
    // with four rows gives F(2,6) and F(3,6). The repeated design prints its tests under the name
    // set in cfclEdit1.
    for (int sub : {1, 2, 3}) {
        PageState near_page = anova_page(sub, {"A", "B", "C"}, data);
        PageState far_page = anova_page(sub, {"A", "B", "C"}, shifted);
        near_page.texts = far_page.texts = {{"cfclEdit1", "时间点"}};
        const Lines near = table_lines(analysis_of_variance(near_page.input()));
        const Lines far = table_lines(analysis_of_variance(far_page.input()));
        for (const char* label : {"组间离均差平方和SSA", "组内离均差平方和SSE", "F(2,9)", "因素水平F(2,6)",
                                  "区组F(3,6)", "误差离均差平方和SSE", "时间点\t"}) {
            const Lines mine = lines_from(near, label, 1);
            // A label absent from this design's report is skipped rather than compared.
            if (mine.empty()) continue;
            EXPECT_EQ(mine, lines_from(far, label, 1)) << sub << label;
        }
        // These rows are compared even in designs that lack them, where both lookups come back
        // empty and match.
        for (const char* test : {"时间点\t假设球形度", "格林豪斯-盖斯勒", "误差\t"})
            EXPECT_EQ(lines_from(near, test, 1), lines_from(far, test, 1)) << sub << test;
    }
}

}  // namespace
}  // namespace velmora::test
