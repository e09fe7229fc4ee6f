// The repeated-measures design: groups and their messages, the columns that
// never enter, the sphericity test's undefined cases and its scale-free
// test for zero eigenvalues.
#include <gtest/gtest.h>

#include <algorithm>

#include "analyses/means/anova.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

const std::vector<Column> occasions{
    {"5", "4", "6", "5", "3", "7"}, {"7", "6", "6", "8", "5", "9"}, {"9", "10", "8", "11", "7", "12"}};
const std::vector<std::string> occasion_names{"T1", "T2", "T3"};

PageState repeated_page(std::vector<std::string> names, std::vector<Column> columns, Texts texts = {}) {
    PageState page(3, names, columns);
    page.texts = std::move(texts);
    page.texts.emplace("cfclEdit1", "时间");
    return page;
}

// The grid with extra columns in front of the occasions.
PageState with_columns_before(const std::vector<std::string>& names, const std::vector<Column>& columns,
                              Texts texts) {
    std::vector<std::string> all_names = names;
    all_names.insert(all_names.end(), occasion_names.begin(), occasion_names.end());
    std::vector<Column> all = columns;
    all.insert(all.end(), occasions.begin(), occasions.end());
    return repeated_page(all_names, all, std::move(texts));
}

TEST(RepeatedMeasures, GroupsOfDifferentSizesAreRefused) {
    PageState page = with_columns_before({"组"}, {{"A", "A", "B", "B", "B", "B"}}, {{"cfclComboBox1", "1"}});
    const Outcome out = analysis_of_variance(page.input());
    EXPECT_EQ(out.messages, (Lines{"每组例数需要相同"}));
    EXPECT_EQ(out.view, Outcome::View::Clear);
}

// A text in a measurement cell leaves its subject out as a gap does, and
// the report says so; when that upsets the groups' sizes, the message names
// the cell rather than the sizes.
TEST(RepeatedMeasures, TextInAMeasurementIsNamedWhereItStands) {
    std::vector<std::string> names{"组"};
    names.insert(names.end(), occasion_names.begin(), occasion_names.end());
    for (const char* text : {"a", "5a", "1,5", "", "*"}) {
        std::vector<Column> typed = occasions;
        typed[1][3] = text;
        const Outcome plain = analysis_of_variance(repeated_page(occasion_names, typed).input());
        ASSERT_EQ(plain.view, Outcome::View::Show) << text;
        EXPECT_EQ(lines_from(table_lines(plain), "\t*有", 1), (Lines{"\t*有1行数据不完整(空白或非数值)，未参与计算"}));

        std::vector<Column> columns{{"A", "A", "A", "B", "B", "B"}};
        columns.insert(columns.end(), typed.begin(), typed.end());
        const Outcome grouped = analysis_of_variance(repeated_page(names, columns, {{"cfclComboBox1", "1"}}).input());
        const bool is_text = *text != '\0' && std::string(text) != "*";
        EXPECT_EQ(grouped.messages, (Lines{is_text ? "“T2”列第5行不是有效数值" : "每组例数需要相同"})) << text;
        EXPECT_EQ(grouped.view, Outcome::View::Clear);
    }
}

TEST(RepeatedMeasures, ColumnsThatDoNotChangeTheAnalysis) {
    const Lines plain = table_lines(analysis_of_variance(repeated_page(occasion_names, occasions).input()));
    // A single label is no classification; the number column never enters,
    // whatever it holds.
    const PageState single_label = with_columns_before({"组"}, {{"A", "A", "A", "A", "A", "A"}}, {{"cfclComboBox1", "1"}});
    EXPECT_EQ(table_lines(analysis_of_variance(single_label.input())), plain);
    const PageState numbered =
        with_columns_before({"编号"}, {{"11", "x", "", "13", "14", "99"}}, {{"cfclComboBox2", "1"}});
    EXPECT_EQ(table_lines(analysis_of_variance(numbered.input())), plain);
}

TEST(RepeatedMeasures, GroupsTheirTestsAndComparisons) {
    PageState page = with_columns_before({"组"}, {{"甲", "乙", "甲", "乙", "甲", "乙"}},
                                         {{"cfclComboBox1", "1"}, {"cfcllsdCheckBox1", "1"}, {"cfclbonCheckBox1", "1"}});
    page.note = "注";
    const Outcome out = analysis_of_variance(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    const Lines lines = report_lines(out);
    EXPECT_EQ(lines_from(lines, "\t组间效应检验", 1).size(), 1u);
    EXPECT_EQ(lines_from(lines, "时间*组\t假设球形度", 1).size(), 1u);
    EXPECT_EQ(lines_from(lines, "组\t", 1).size(), 1u);  // the group row of the between-subject tests
    const Lines lsd = lines_from(lines, "\t多重比较", 4);
    ASSERT_EQ(lsd.size(), 4u);
    EXPECT_EQ(lsd[1], "项目\t平均值差值\t标准误差\tP\t显著性");
    EXPECT_EQ(lsd[2].substr(0, lsd[2].find('\t')), "甲-乙");
    EXPECT_EQ(lsd[3].substr(0, lsd[3].find('\t')), "乙-甲");
    EXPECT_EQ(lines_from(lines, "\tBonferroni检验", 2)[1], "项目\t平均值差值\t标准误差\tP\tα=0.05/1=0.0500");
    EXPECT_EQ(lines.back(), "注");

    // The classification column is read even when it is not ticked.
    page.check({2, 3, 4});
    const Lines unticked = report_lines(analysis_of_variance(page.input()));
    EXPECT_EQ(lines_from(unticked, "\t多重比较", 4), lsd);
}

TEST(RepeatedMeasures, TwoOccasionsHaveNoSphericityTest) {
    const PageState page = repeated_page({"前", "后"}, {occasions[0], occasions[2]});
    const Lines lines = table_lines(analysis_of_variance(page.input()));
    const Lines test = lines_from(lines, "时间\t", 2);
    ASSERT_EQ(test.size(), 2u);
    EXPECT_EQ(test[0], "时间\t1.0000\t0.0000\t0\t-\t1.0000\t1.0000\t1.0000");
    EXPECT_EQ(test[1].rfind("\t-（只有两个测量点，球形度检验自由度为0", 0), 0u) << test[1];
}

TEST(RepeatedMeasures, FewerSubjectsThanOccasionsGiveWZero) {
    const PageState page = repeated_page({"T1", "T2", "T3", "T4", "T5"},
                                         {{"5", "4", "6"}, {"7", "6", "6"}, {"9", "10", "8"}, {"8", "9", "12"},
                                          {"3", "5", "4"}});
    const Outcome out = analysis_of_variance(page.input());
    EXPECT_TRUE(prints_no_bad_number(out.document));
    const Lines test = lines_from(table_lines(out), "时间\t", 1);
    ASSERT_EQ(test.size(), 1u);
    EXPECT_EQ(test[0].rfind("时间\t0.0000\t-（协方差矩阵秩不足，不能检验球形度）\t9\t-\t", 0), 0u) << test[0];
}

// One subject per group leaves no error degrees of freedom: every test is
// "-" with its reason, the rest of the report stays.
TEST(RepeatedMeasures, OneSubjectPerGroupLeavesTheTestsUndefined) {
    PageState page = repeated_page({"组", "T1", "T2", "T3"}, {{"甲", "乙"}, {"5", "4"}, {"7", "6"}, {"9", "11"}},
                                   {{"cfclComboBox1", "1"}, {"cfcllsdCheckBox1", "1"}});
    const Outcome out = analysis_of_variance(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_TRUE(prints_no_bad_number(out.document));
    const Lines lines = table_lines(out);
    EXPECT_EQ(lines_from(lines, "时间\t", 1)[0].rfind("时间\t-（每组至少需要两例", 0), 0u);
    EXPECT_EQ(lines_from(lines, "误差\t", 1), (Lines{"误差\t0.0000\t0\t-（误差自由度为0）\t\t\t"}));
    EXPECT_EQ(lines_from(lines, "甲-乙", 1), (Lines{"甲-乙\t0.0000\t-（误差自由度为0）\t-\t-"}));
}

// Measurements in small units (variances near 1e-13) keep every
// eigenvalue: the sphericity test reads as for the same data in large units.
TEST(RepeatedMeasures, SphericityTestIsScaleFree) {
    std::vector<Column> small = occasions;
    for (Column& column : small)
        for (std::string& cell : column) cell += "e-6";
    const Lines large = lines_from(table_lines(analysis_of_variance(repeated_page(occasion_names, occasions).input())), "时间\t", 2);
    const Lines tiny = lines_from(table_lines(analysis_of_variance(repeated_page(occasion_names, small).input())), "时间\t", 2);
    ASSERT_EQ(large.size(), 2u);
    EXPECT_EQ(tiny, large);
    EXPECT_EQ(large[0].rfind("时间\t0.", 0), 0u) << large[0];
}

}  // namespace
}  // namespace velmora::test
