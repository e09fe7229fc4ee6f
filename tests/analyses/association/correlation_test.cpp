// Statistical values are checked against R (reference file
// correlation-regression-agreement) or worked by hand where noted.
#include <gtest/gtest.h>

#include "analyses/association/association.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

using Cells = std::vector<std::string>;

// The combo boxes start on C1, C2, C3 and 无.
PageState two_columns(int sub, const Column& x, const Column& y) { return PageState(sub, {"X", "Y"}, {x, y}); }

// The second control variable as its combo box's item index: 0 无, 4 C4.
PageState partial_page(const std::vector<std::string>& names, const std::vector<Column>& columns,
                       const char* second_control) {
    // Sub-analysis 4 is the partial correlation; the second control is set through the index text
    // of xgfxComboBox4.
    PageState page(4, names, columns);
    page.texts["xgfxComboBox4"] = second_control;
    return page;
}

// The page the example button leaves.
PageState example(int sub) { return example_page(example_for("xgfx", sub)); }

TEST(Pearson, ForearmExampleToEveryDigit) {
    // example(1) leaves the forearm example with its note. Replacing the note with "注" lets both
    // the report lines and the end of the document be checked.
    PageState page = example(1);
    page.note = "注";
    const Outcome out = correlation_analysis(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    // Eleven pairs: the descriptive table comes first, then r, its test and the 95% interval for
    // ρ, then the note.
    EXPECT_EQ(report_lines(out),
              (Lines{"\t描述性统计量", "\tX:身高\tY:前臂长", "样本量\t11\t11", "最小值\t155\t41",
                     "最大值\t188\t50", "平均数\t171.91\t45.45", "标准差\t10.00\t2.88", "\tPearson相关分析",
                     "相关系数r\t0.8009", "\t相关系数的显著性检验", "H0:\tρ=0,没有线性相关关系",
                     "P(双侧)\t0.0031", "α=0.05\tP<0.05(有显著性相关关系)",
                     "α=0.01\tP<0.01(有显著性相关关系)", "\t总体相关系数ρ的95%置信区间(0.39,0.95)", "注"}));
    EXPECT_TRUE(out.example_note_used);
    EXPECT_NE(out.document.find("</table><br>注<br></table></body></html>"), std::string::npos);
}

// example(2) holds the rank example; switching sub to 3 reruns the same page as Kendall's
// coefficient.
TEST(Correlation, RankExampleBySpearmanAndKendall) {
    PageState page = example(2);
    EXPECT_EQ(lines_from(correlation_analysis(page.input()), "\tSpearman相关分析"),
              (Lines{"\tSpearman相关分析", "相关系数r\t0.8995", "\t相关系数的显著性检验",
                     "H0:\tρ=0,没有线性相关关系", "P(双侧)\t0.0000", "α=0.05\tP<0.05(有显著性相关关系)",
                     "α=0.01\tP<0.01(有显著性相关关系)", "\t总体相关系数ρ的95%置信区间(0.74,0.96)"}));
    // 118 concordant and 18 discordant pairs, no ties: (118 − 18) / 136.
    page.sub = 3;
    // The rank example plots 17 points, and 17 × 16 / 2 = 136 pairs, the denominator above.
    EXPECT_EQ(lines_from(correlation_analysis(page.input()), "\tKendall相关分析"),
              (Lines{"\tKendall相关分析", "相关系数r\t0.7353", "\t相关系数的显著性检验",
                     "H0:\tρ=0,没有线性相关关系", "P(双侧)\t0.0000", "α=0.05\tP<0.05(有显著性相关关系)",
                     "α=0.01\tP<0.01(有显著性相关关系)"}));
}

// Only Pearson's r is about a straight line: its scatter carries the
// least-squares line, the rank coefficients' scatters the points alone.
TEST(Correlation, OnlyPearsonDrawsAFittedLine) {
    // Each sub-analysis draws one scatter: 11 points for the forearm example and 17 for the rank
    // example, with a curve only for sub-analysis 1.
    for (const int sub : {1, 2, 3}) {
        SCOPED_TRACE(sub);
        PageState page = example(sub);
        const Outcome out = correlation_analysis(page.input());
        ASSERT_EQ(out.figure.charts.size(), 1u);
        const report::Chart& chart = out.figure.charts[0];
        EXPECT_EQ(chart.kind, report::Chart::Kind::Scatter);
        EXPECT_EQ(chart.points.size(), sub == 1 ? 11u : 17u);
        EXPECT_EQ(chart.curves.size(), sub == 1 ? 1u : 0u);
        EXPECT_TRUE(chart.bands.empty());
    }
}

TEST(PartialCorrelation, BloodPressureExampleToEveryDigit) {
    PageState page = example(4);
    page.note.clear();  // the report's own end is checked
    const Outcome out = correlation_analysis(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    // With n = 15, the zero-order coefficients have 15 − 2 = 13 degrees of freedom and the partial
    // ones, with age held, 12. Each diagonal prints 0 degrees of freedom and "." for P, and the
    // partial table writes its 1 without decimals.
    EXPECT_EQ(lines_from(out, "\t相关性"),
              (Lines{"\t相关性", "\tBMI\t收缩压\t年龄",
                     "\t相关系数\t自由度\tP\t相关系数\t自由度\tP\t相关系数\t自由度\tP",
                     "BMI\t1.0000\t0\t.\t0.8809\t13\t0.0000\t0.7544\t13\t0.0012",
                     "收缩压\t0.8809\t13\t0.0000\t1.0000\t0\t.\t0.7334\t13\t0.0019",
                     "年龄\t0.7544\t13\t0.0012\t0.7334\t13\t0.0019\t1.0000\t0\t.",
                     "\t相关性（控制变量：年龄）", "\tBMI\t收缩压", "\t相关系数\t自由度\tP\t相关系数\t自由度\tP",
                     "BMI\t1\t0\t.\t0.7342\t12\t0.0028", "收缩压\t0.7342\t12\t0.0028\t1\t0\t."}));
    // The header spans 12 cells for three variables and 15 for four, three more per variable.
    EXPECT_NE(out.document.find("<td colspan=\"12\">相关性</td>"), std::string::npos);
    EXPECT_NE(out.document.find("</table><br><br><br></table></body></html>"), std::string::npos);
}

TEST(PartialCorrelation, TwoControls) {
    // Seven rows; index "4" makes D the second control beside C. So B against A has 7 − 2 − 2 = 3
    // degrees of freedom, and the zero-order coefficients have 5.
    const PageState page = partial_page(
        {"A", "B", "C", "D"},
        {{"2.45", "-0.29", "0.52", "-0.06", "-1.02", "-0.03", "0.37"},
         {"0.50", "-0.68", "-0.45", "-0.99", "-0.57", "0.34", "-0.63"},
         {"1.16", "1.06", "2.39", "0.83", "-0.88", "-0.09", "-0.67"},
         {"1.22", "0.04", "-0.90", "-1.87", "-0.50", "0.50", "-1.53"}},
        "4");
    const Outcome out = correlation_analysis(page.input());
    EXPECT_EQ(cells(out, "相关性", "A"),
              (Cells{"1.0000", "0", ".", "0.6309", "5", "0.1287", "0.4435", "5", "0.3189", "0.4740", "5",
                     "0.2826"}));
    EXPECT_EQ(cells(out, "相关性（控制变量：C,D）", "B"), (Cells{"0.6011", "3", "0.2836", "1", "0", "."}));
    EXPECT_NE(out.document.find("<td colspan=\"15\">相关性</td>"), std::string::npos);
}

// One run: the sub-analysis, the columns, the ticked ones, the combo items by index, and the
// message it must end on.
struct MessageCase {
    const char* what;
    int sub;
    std::vector<Column> columns;
    std::vector<int> ticked;
    Texts combos;
    const char* message;  // nullptr: ends silently
};

TEST(Correlation, MessagesInTheirOrder) {
    const Column a{"1", "2", "3", "4"}, b{"2", "1", "4", "3"}, c{"5", "3", "4", "1"}, flat{"2", "2", "2", "2"};
    // Combo boxes by item index: C1 … C10 are 0 … 9; the second control's
    // items are 无, C1 … C10.
    const Texts xy{};
    // one leaves the second control on 无, so C3 is the only control; two adds C4.
    const Texts one{{"xgfxComboBox4", "0"}};
    const Texts two{{"xgfxComboBox4", "4"}};
    // xgfxComboBox1 on 1 puts X on C2, Y's column. Both boxes on 6 name an absent column twice and
    // still get the same-column message first. xgfxComboBox3 on 0 repeats X as the control, and
    // xgfxComboBox4 on 3 repeats C3.
    const std::vector<MessageCase> cases = {
        {"same column, data otherwise fine", 1, {a, b}, {1, 2}, {{"xgfxComboBox1", "1"}}, "请选择两个不同计算列"},
        {"same column before absent ones", 3, {a, b}, {1, 2}, {{"xgfxComboBox1", "6"}, {"xgfxComboBox2", "6"}},
         "请选择两个不同计算列"},
        {"Y not ticked", 2, {a, b}, {1}, xy, "两列数值数量不相同"},
        {"Y holds one number", 1, {a, {"3"}}, {1, 2}, xy, "两列数值数量不相同"},
        {"neither X nor Y ticked", 1, {a, b, c}, {3}, xy, "标准差=0,不能计算相关系数。"},
        {"X constant", 3, {flat, b}, {1, 2}, xy, "标准差=0,不能计算相关系数。"},
        {"one complete row", 1, {{"1", "2", ""}, {"", "3", "4"}}, {1, 2}, xy, "标准差=0,不能计算相关系数。"},
        {"no usable column", 1, {{"1"}, {"x"}}, {1, 2}, xy, nullptr},
        {"partial, repeated column", 4, {a, b, c}, {1, 2, 3}, {{"xgfxComboBox3", "0"}}, "请选择三个不同计算列"},
        {"partial, two controls repeated", 4, {a, b, c, flat}, {1, 2, 3, 4}, {{"xgfxComboBox4", "3"}},
         "请选择不同计算列"},
        {"partial, two usable columns", 4, {a, b, {"7"}}, {1, 2, 3}, one, "请输入至少3列数据"},
        {"partial, three usable columns for two controls", 4, {a, b, c}, {1, 2, 3}, two, "请输入至少4列数据"},
        {"partial, a control not ticked", 4, {a, b, c, a}, {1, 2, 4}, one, "列数值数量不相同"},
        {"partial, a constant control", 4, {a, b, flat}, {1, 2, 3}, one, "标准差=0,不能计算相关系数。"},
    };
    for (const auto& c : cases) {
        // The columns have no names; only the listed columns are ticked, and each combo entry
        // overrides the page's default.
        PageState page(c.sub, {}, c.columns);
        page.check(c.ticked);
        for (const auto& [combo, index] : c.combos) page.texts[combo] = index;
        const Outcome out = correlation_analysis(page.input());
        EXPECT_TRUE(ended_on(out, c.message)) << c.what;
    }
}

// Blanks in different rows once shifted the later values of one column
// against the other; pairs are now the grid's rows, incomplete ones dropped
// and counted.
TEST(Correlation, PairsAreGridRows) {
    // x is blank in its third row and y in its sixth, so two rows drop and six pairs remain: the
    // rows kept in complete_x and complete_y.
    const Column x{"1", "2", "", "4", "5", "6", "7", "8"};
    const Column y{"2", "1", "4", "3", "6", "", "7", "9"};
    const Column complete_x{"1", "2", "4", "5", "7", "8"};
    const Column complete_y{"2", "1", "3", "6", "7", "9"};
    for (int sub : {1, 2, 3}) {
        const Outcome gapped = correlation_analysis(two_columns(sub, x, y).input());
        const Outcome complete = correlation_analysis(two_columns(sub, complete_x, complete_y).input());
        ASSERT_EQ(gapped.view, Outcome::View::Show) << sub;
        Lines lines = report_lines(gapped);
        // Apart from the note counting the two dropped rows, the report must match the complete
        // one line for line.
        const auto note = std::find(lines.begin(), lines.end(), "\t*有2行数据不完整(空白或非数值)，未参与计算");
        ASSERT_NE(note, lines.end()) << sub;
        lines.erase(note);
        EXPECT_EQ(lines, report_lines(complete)) << sub;
        EXPECT_EQ(cells(gapped, "描述性统计量", "样本量"), (Cells{"6", "6"})) << sub;
    }
}

// Values agreeing to 10 decimal places tie in the tie sums and in the pair
// comparisons alike: tau-b = 2/√6 (by hand), where exact comparisons gave
// 1.2247. Two pairs have no ties and give tau-b 1 with z = 1.
TEST(Kendall, TiesAtTenDecimalsAndTwoPairs) {
    PageState page = two_columns(3, {"1", "1.00000000001", "2"}, {"1", "2", "3"});
    EXPECT_EQ(cells(correlation_analysis(page.input()), "Kendall相关分析", "相关系数r"), Cells{"0.8165"});
    // With z = 1, the two-sided normal P is 0.3173.
    page = two_columns(3, {"1", "2"}, {"3", "4"});
    const Outcome out = correlation_analysis(page.input());
    EXPECT_EQ(cells(out, "Kendall相关分析", "相关系数r"), Cells{"1.0000"});
    EXPECT_EQ(cells(out, "相关系数的显著性检验", "P(双侧)"), Cells{"0.3173"});
}

// Mean ranks 1.5, 1.5, 3, 4 against 1, 2, 3, 4: r_s = 0.9487 (by hand).
TEST(Spearman, TiesAtTenDecimals) {
    const PageState page = two_columns(2, {"1", "1.00000000001", "2", "3"}, {"1", "2", "3", "4"});
    EXPECT_EQ(cells(correlation_analysis(page.input()), "Spearman相关分析", "相关系数r"), Cells{"0.9487"});
}

// A coefficient rounding to −1 is shown as one rounding to 1 is; too few
// pairs leave P or the interval undefined, never "nan". r_XZ = 4/√128 by
// hand.
TEST(Correlation, PerfectAndSmallSamples) {
    const Column x{"1", "2", "3", "4", "5"}, falling{"10", "8", "6", "4", "2"};
    // falling is exactly linear with slope −2, so r prints −1.0000, P prints 0.0000 and the
    // interval is (-1,-1).
    Outcome out = correlation_analysis(two_columns(1, x, falling).input());
    EXPECT_EQ(lines_from(out, "相关系数r"),
              (Lines{"相关系数r\t-1.0000", "\t相关系数的显著性检验", "H0:\tρ=0,没有线性相关关系",
                     "P(双侧)\t0.0000", "α=0.05\tP<0.05(有显著性相关关系)",
                     "α=0.01\tP<0.01(有显著性相关关系)", "\t总体相关系数ρ的95%置信区间(-1,-1)"}));
    // Three pairs still give Spearman's coefficient, but the interval line carries the n≤3 reason
    // instead.
    out = correlation_analysis(two_columns(2, {"1", "2", "4"}, {"3", "1", "2"}).input());
    EXPECT_EQ(cells(out, "Spearman相关分析", "相关系数r"), Cells{"-0.5000"});
    EXPECT_EQ(report_lines(out)[14], "\t总体相关系数ρ的95%置信区间-（n≤3）");
    // With two pairs, P is undefined with the reason n=2, and the conclusions print "-".
    out = correlation_analysis(two_columns(1, {"1", "2"}, {"5", "3"}).input());
    EXPECT_EQ(cells(out, "相关系数的显著性检验", "P(双侧)"), Cells{"-（n=2）"});
    EXPECT_EQ(cells(out, "相关系数的显著性检验", "α=0.05"), Cells{"-"});
    EXPECT_TRUE(prints_no_bad_number(out.document));

    // Z is the control and X and Y are exactly opposite, so the partial coefficient stays -1 on 5
    // − 3 = 2 degrees of freedom, with P printed as 0.
    const PageState partial = partial_page({"X", "Y", "Z"}, {x, falling, {"3", "1", "4", "1", "5"}}, "0");
    out = correlation_analysis(partial.input());
    EXPECT_EQ(cells(out, "相关性", "X"), (Cells{"1.0000", "0", ".", "-1.0000", "0", ".", "0.3536", "3", "0.5593"}));
    EXPECT_EQ(cells(out, "相关性（控制变量：Z）", "X"), (Cells{"1", "0", ".", "-1", "2", "0"}));
}

// Without a degree of freedom the coefficient is ±1 whatever the data, and
// nothing is tested: P is "-" with the reason, never a 0 that reads as
// highly significant.
TEST(PartialCorrelation, NoDegreesOfFreedomLeaveNoP) {
    const std::string none = "-（自由度须≥1）";
    const struct {
        const char* what;
        std::vector<Column> columns;
        const char* second;
        std::string block;
        // X's own coefficient, degrees of freedom and P come first, so its cells against B start
        // at 3.
        std::size_t pair;  // where X's cells beside Y start in X's row
    } cases[] = {
        {"three rows, one control", {{"1", "2", "4"}, {"3", "1", "2"}, {"5", "7", "9"}}, "0", "相关性（控制变量：C）", 3},
        {"four rows, two controls",
         {{"1", "2", "4", "3"}, {"3", "1", "2", "5"}, {"5", "7", "6", "1"}, {"2", "9", "4", "4"}}, "4",
         "相关性（控制变量：C,D）", 3},
        {"two rows: the zero-order coefficients", {{"1", "2"}, {"3", "1"}, {"5", "7"}}, "0", "相关性", 3},
    };
    for (const auto& c : cases) {
        // Three rows with one control, four with two, and two rows in the zero-order table leave 3
        // − 3, 4 − 4 and 2 − 2 degrees of freedom.
        const Outcome out = correlation_analysis(partial_page({"A", "B", "C", "D"}, c.columns, c.second).input());
        ASSERT_EQ(out.view, Outcome::View::Show) << c.what;
        const Cells x_row = cells(out, c.block, "A");
        ASSERT_GE(x_row.size(), c.pair + 3) << c.what;
        // Either printing of ±1 is accepted, since the partial table prints 1 bare and the
        // zero-order one prints it with decimals.
        EXPECT_TRUE(x_row[c.pair] == "1" || x_row[c.pair] == "-1" || x_row[c.pair] == "1.0000" ||
                    x_row[c.pair] == "-1.0000")
            << c.what << " " << x_row[c.pair];
        EXPECT_EQ(x_row[c.pair + 2], none) << c.what;
        EXPECT_TRUE(prints_no_bad_number(out.document)) << c.what;
    }
}

TEST(Spearman, AllTiedAtTenDecimalsLeavesTheCoefficientUndefined) {
    // All three x values tie at ten decimals, so every rank is the same and the coefficient prints
    // its reason.
    const PageState page = two_columns(2, {"1", "1.00000000001", "1.00000000002"}, {"1", "2", "3"});
    const Outcome out = correlation_analysis(page.input());
    EXPECT_EQ(cells(out, "Spearman相关分析", "相关系数r"), Cells{"-（秩次全部相同）"});
    EXPECT_TRUE(prints_no_bad_number(out.document));
}

}  // namespace
}  // namespace velmora::test
