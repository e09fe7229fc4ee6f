/*
 * Checks the row and cell helpers of the report's HTML: how each row shape places colspan and
 * rowspan, how a stray '<' in any cell becomes "&lt;" while the cell's own tags stay, how numbers
 * and P values are worded, and how htmlcopy turns the resulting rows back into tab-separated text.
 * Each test builds markup with the helpers and compares it byte for byte with an expected string,
 * so a change to any helper's spacing or attribute order fails here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "report/cell_text.h"
#include "report/html.h"

namespace velmora::report {
namespace {

// The colspan is the table width minus one for the label cell, so 3 gives colspan 2 and 5 gives 4.
// A width of 2 leaves the value one column, and the output is then exactly the plain two-cell row,
// with no colspan attribute.
TEST(SpanRow, ValueSpansTheRestOfTheTable) {
    EXPECT_EQ(span_row("t", "2.1000", 3), "<tr><td>t</td><td colspan=\"2\">2.1000</td></tr>");
    EXPECT_EQ(span_row("t", "2.1000", 5), "<tr><td>t</td><td colspan=\"4\">2.1000</td></tr>");
    EXPECT_EQ(span_row("t", "2.1000", 2), row("t", "2.1000"));
}

// Whatever an analysis hands a row helper, a '<' that opens no cell tag
// reaches the report as "&lt;", and the tags a cell carries stay.
TEST(CellText, EveryRowHelperWritesAStrayLessThanAsEntity) {
    // Each case pairs the text given with what every helper must write for it. "<b" and "<bold>"
    // are escaped because they are not tags a cell carries, "&lt;" is left as it is rather than
    // escaped twice, and escape("<br>") arrives as entities and stays so.
    const struct {
        std::string given;
        std::string written;
    } cases[] = {
        {"P<0.05", "P&lt;0.05"},
        {"0.01<p<0.05", "0.01&lt;p&lt;0.05"},
        {"a<bc>d", "a&lt;bc>d"},
        {"<", "&lt;"},
        {"P&lt;0.05", "P&lt;0.05"},
        {"x<sup>2</sup><br> " + red("y<1") + bold_red("z"),
         "x<sup>2</sup><br> <font style=\"color:red;\">y&lt;1</font><font color=\"red\"><b>z</b></font>"},
        {"<b", "&lt;b"},
        {"<bold>", "&lt;bold>"},
        {escape("<br>"), "&lt;br&gt;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cell_text(c.given), c.written) << c.given;
        const std::string cell = "<td>" + c.written + "</td>";
        // The same case runs through every helper, so any helper that skipped this conversion
        // would fail here.
        EXPECT_EQ(row({c.given}), "<tr>" + cell + "</tr>") << c.given;
        EXPECT_EQ(row(c.given, "v"), "<tr>" + cell + "<td>v</td></tr>") << c.given;
        EXPECT_EQ(title_row(c.given, 3), "<tr><td colspan=\"3\">" + c.written + "</td></tr>") << c.given;
        EXPECT_EQ(span_row("l", c.given, 3), "<tr><td>l</td><td colspan=\"2\">" + c.written + "</td></tr>");
        EXPECT_EQ(spanned_row(c.given, {c.given}, 2),
                  "<tr>" + cell + "<td colspan=\"2\">" + c.written + "</td></tr>");
        EXPECT_EQ(rowspan_row(c.given, 2, {}), "<tr><td rowspan=\"2\">" + c.written + "</td></tr>");
        // paired_note_table's layout is not pinned here, only that the converted text appears
        // somewhere in it.
        EXPECT_NE(paired_note_table(c.given, c.given, {c.given}, {{c.given, c.given}}).find(c.written),
                  std::string::npos);
    }
    // The text copy reads the wording back as printed.
    EXPECT_EQ(htmlcopy(row("SNK", "P<0.05")), "SNK\tP<0.05\r\n");
}

TEST(SpanRow, CopiesAsLabelTabValue) {
    EXPECT_EQ(htmlcopy(span_row("P(双侧)", "0.0300", 3)), "P(双侧)\t0.0300\r\n");
}

TEST(PerColumnSignificance, LabelMatchesTheSignificanceRows) {
    const std::string expected = "<tr><td>" + alpha_label("0.05") + "</td><td>P&lt;0.05</td></tr>";
    EXPECT_EQ(alpha_label("0.01"), "α=0.01");
    // The label cell is built by alpha_label in both strings, so the expected row and
    // significance_rows stay in step. With a width of 2, the first row is the label plus one plain
    // cell.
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

// fixed rounds to the given number of decimals, and -1.005 at 2 decimals is expected as -1.01. An
// infinity or a NaN instead gives the dash with the reason in full-width brackets.
TEST(Fixed, DecimalsOrTheReasonTheValueIsUndefined) {
    EXPECT_EQ(fixed(4, 0.5L, "无法计算"), "0.5000");
    EXPECT_EQ(fixed(2, -1.005L, "无法计算"), "-1.01");
    EXPECT_EQ(fixed(4, std::numeric_limits<long double>::infinity(), "有格子为0"),
              "-（有格子为0）");
    EXPECT_EQ(fixed(4, std::nanl(""), "有边际合计为0"), "-（有边际合计为0）");
}

// There is one cell per P in the list, and a row for each of 0.05 and 0.01. A NaN gives "-" in
// both rows. Only '<' is escaped; "P>" stays as written.
TEST(PerColumnSignificance, OneCellPerColumnAndDashForNoP) {
    EXPECT_EQ(significance_per_column({0.01L, 0.3L, std::nanl("")}),
              "<tr><td>α=0.05</td><td>P&lt;0.05</td><td>P>0.05</td><td>-</td></tr>"
              "<tr><td>α=0.01</td><td>P=0.01</td><td>P>0.01</td><td>-</td></tr>");
}

// line_break copies as nothing, so the texts on either side of it join directly.
TEST(LineBreak, InsideACellCopiesAsNothing) {
    const std::string cell = std::string("参考t检验") + std::string(line_break) + "t=2.5000";
    EXPECT_EQ(htmlcopy(span_row("z", cell, 2)), "z\t参考t检验t=2.5000\r\n");
}

// Only one word shows, chosen against both levels. P=0.05 is worded equal, and 0.0499 down to
// 0.0101 gives "&lt;0.05". From 0.01 down, the 0.01 word takes over: "P=0.01" at 0.01 and
// "P&lt;0.01" below it. A NaN gives "-".
TEST(SignificanceCell, BothLevelsInOneCell) {
    const std::pair<long double, const char*> cases[] = {
        {0.2L, "P>0.05"},   {0.05L, "P=0.05"},    {0.0499L, "P&lt;0.05"}, {0.0101L, "P&lt;0.05"},
        {0.01L, "P=0.01"}, {0.0099L, "P&lt;0.01"}, {0.0L, "P&lt;0.01"},   {std::nanl(""), "-"}};
    for (const auto& [p, cell] : cases) EXPECT_EQ(significance_cell(p), cell) << static_cast<double>(p);
}

// The rowspan label is written on the first row only. The next row carries just its own cells, so
// its copied line has no leading tab.
TEST(RowspanRow, LabelSpansTheBlockAndCopiesAsTheFirstCell) {
    const std::string first = rowspan_row("时间", 4, {"假设球形度", "1.0000"});
    EXPECT_EQ(first, "<tr><td rowspan=\"4\">时间</td><td>假设球形度</td><td>1.0000</td></tr>");
    EXPECT_EQ(htmlcopy(first + row({"下限", "2.0000"})), "时间\t假设球形度\t1.0000\r\n下限\t2.0000\r\n");
}

}  // namespace
}  // namespace velmora::report
