#include <gtest/gtest.h>

#include <string>

#include "report/html.h"

namespace velmora::report {
namespace {

TEST(SpanRow, ValueSpansTheRestOfTheTable) {
    EXPECT_EQ(span_row("t", "2.1000", 3), "<tr><td>t</td><td colspan=\"2\">2.1000</td></tr>");
    EXPECT_EQ(span_row("t", "2.1000", 5), "<tr><td>t</td><td colspan=\"4\">2.1000</td></tr>");
    EXPECT_EQ(span_row("t", "2.1000", 2), row("t", "2.1000"));
}

TEST(SpanRow, CopiesAsLabelTabValue) {
    EXPECT_EQ(htmlcopy(span_row("P(双侧)", "0.0300", 3)), "P(双侧)\t0.0300\r\n");
}

TEST(PerColumnSignificance, LabelMatchesTheSignificanceRows) {
    const std::string expected = "<tr><td>" + alpha_label("0.05") + "</td><td>P&lt;0.05</td></tr>";
    EXPECT_EQ(alpha_label("0.01"), "α=0.01");
    EXPECT_EQ(significance_rows(0.01L, 2).substr(0, expected.size()), expected);
}

TEST(BoldRed, WarningIsMarkedAndCopiesAsPlainText) {
    EXPECT_EQ(bold_red("样本数较少请参考t检验"),
              "<font color=\"red\"><b>样本数较少请参考t检验</b></font>");
    EXPECT_EQ(htmlcopy(title_row(bold_red("样本数较少请参考t检验"), 3)), "\t样本数较少请参考t检验\r\n");
}

TEST(Undefined, DashWithTheReasonInFullWidthBrackets) {
    EXPECT_EQ(undefined("自由度须≥1"), "-（自由度须≥1）");
}

TEST(LineBreak, InsideACellCopiesAsNothing) {
    const std::string cell = std::string("参考t检验") + std::string(line_break) + "t=2.5000";
    EXPECT_EQ(htmlcopy(span_row("z", cell, 2)), "z\t参考t检验t=2.5000\r\n");
}

}  // namespace
}  // namespace velmora::report
