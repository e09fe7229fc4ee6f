/*
 * Checks htmlcopy, which turns report HTML into tab-separated text. Cell boundaries become tabs
 * and row ends become CRLF. The forms "&nbsp; " and "<br> " become full-width commas while their
 * bare forms vanish, and other tags are dropped and entities decoded. The replacements run in a
 * fixed order, so several cases pin which pattern wins where two overlap. The file also checks
 * body_content and report_text, which copy a whole report, example note included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/html.h"

namespace velmora::report {
namespace {

struct CopyCase {
    std::string html;
    std::string text;
};

// Each failure prints the input HTML, so the failing case can be found in the list.
void expect_copies(const std::vector<CopyCase>& cases) {
    for (const CopyCase& c : cases) EXPECT_EQ(htmlcopy(c.html), c.text) << c.html;
}

// There is one case per replacement. Cell openings with width, colspan or rowspan all vanish,
// "<sup>" becomes '^' while "<sub>" is simply dropped, and a lone cell opening with no "</td>"
// before it gives no tab.
TEST(HtmlCopy, EachReplacementOfTheTable) {
    expect_copies({
        {"a&nbsp; b", "a，b"},
        {"a<br> b", "a，b"},
        {"<table cellpadding=\"4\" cellspacing=\"0\" class=\"table_style\">x</table>", "x"},
        {"<tr><td>x</td></tr>", "x\r\n"},
        {"a&nbsp;b", "ab"},
        {"1≤min(T)&lt;5", "1≤min(T)<5"},
        {"a<br>b", "ab"},
        {"<tr><td width=\"150\">a</td><td width=\"150\">b</td></tr>", "a\tb\r\n"},
        {"<tr><td width=\"105\">a</td><td width=\"105\">b</td></tr>", "a\tb\r\n"},
        {"a</td><td>b", "a\tb"},
        {"<td width=\"150\">c", "c"},
        {"<tr><td colspan=\"2\" rowspan=\"2\">组别</td><td>n</td></tr>", "组别\tn\r\n"},
        {"<tr><td rowspan=\"4\">a</td><td>b</td></tr>", "a\tb\r\n"},
        {"<tr><td rowspan=\"5\">a</td><td>b</td></tr>", "a\tb\r\n"},
        {"a</td><td rowspan=\"2\">b", "a\tb"},
        {"<font color=\"blue\">x</font><font color=\"red\">y</font>", "xy"},
        {"<b>粗</b>", "粗"},
        {"x<sup>2</sup>", "x^2"},
        {"x<sub>1</sub>", "x1"},
    });
}

TEST(HtmlCopy, OrderDecidesOverlappingPatterns) {
    expect_copies({
        // "&nbsp; " and "<br> " are seen before their shorter forms.
        {"Ta=1&nbsp; Tb=2&nbsp;Tc=3", "Ta=1，Tb=2Tc=3"},
        {"a<br> b<br>c", "a，bc"},
        // The row end is taken before the cell boundary inside it.
        {"<tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr>", "a\tb\r\nc\td\r\n"},
        // The width-150 cell boundary gives a tab before a lone opening is dropped.
        {"a</td><td width=\"150\">b<td width=\"150\">c", "a\tbc"},
    });
}

// The colspan count is not matched literally: every value from 1 to 120 gives the same result. A
// spanning cell that opens its row still yields a leading tab, and one after another cell yields
// the separating tab.
TEST(HtmlCopy, AnyColspanGivesATab) {
    for (int k = 1; k <= 120; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_EQ(htmlcopy("<tr><td colspan=\"" + n + "\">T</td></tr>"), "\tT\r\n") << k;
        EXPECT_EQ(htmlcopy("<tr><td>a</td><td colspan=\"" + n + "\">b</td></tr>"), "a\tb\r\n") << k;
    }
}

// Whatever the cells' attributes, every boundary between two cells is a tab
// and every row a line of its own; a table starts on a line of its own.
TEST(HtmlCopy, EveryCellBoundaryIsATabAndEveryRowALine) {
    // A paired_note_table copies row by row, with a leading tab where a row's first cell is empty.
    // Text before a table and the table's first row land on separate lines, yet two tables in a
    // row leave no blank line between them.
    expect_copies({
        {"<tr><td rowspan=\"3\">a</td><td>b</td></tr><tr><td>c</td><td rowspan=\"7\">d</td></tr>",
         "a\tb\r\nc\td\r\n"},
        {"<tr><td>自由度</td><td colspan=\"50\">19</td></tr>", "自由度\t19\r\n"},
        {"<tr><td style=\"x\">a</td><td style=\"y\">b</td></tr>", "a\tb\r\n"},
        {paired_note_table("甲", "乙", {"+", "-"}, {{"+", "1", "2", "3"}}),
         "甲\t乙\t合计\r\n+\t-\r\n\t+\t1\t2\t3\r\n"},
        {"注：例题<br>" + table_open_99 + title_row("LSD-t检验", 4) + "</table>",
         "注：例题\r\n\tLSD-t检验\r\n"},
        {table_open_99 + row("a", "1") + "</table><br>" + table_open_99 + row("b", "2"), "a\t1\r\nb\t2\r\n"},
        {"<tr><td>0.0099<br> <font color=\"purple\">0.0253</font></td><td>x</td></tr>", "0.0099，0.0253\tx\r\n"},
    });
}

TEST(HtmlCopy, TitleRowStartsWithTabAndEndsWithLineBreak) {
    EXPECT_EQ(htmlcopy(title_row("卡方检验")), "\t卡方检验\r\n");
    EXPECT_EQ(htmlcopy(title_row("多重比较", 4)), "\t多重比较\r\n");
}

// Every "&nbsp; " and "<br> " in the note becomes a full-width comma, so the whole note lands on
// one line. A trailing "<br> " leaves a trailing comma, and the red font tags drop out.
TEST(HtmlCopy, FourFoldNotesBecomeOneLineJoinedByCommas) {
    expect_copies({
        {note_row("Ta=23.66&nbsp; Tb=4.34<br> Tc=25.34&nbsp; Td=4.66<br> n=58，n≥40，"
                  "1≤min(T)&lt;5<br> *建议卡方取校正值"),
         "\tTa=23.66，Tb=4.34，Tc=25.34，Td=4.66，n=58，n≥40，1≤min(T)<5，*建议卡方取校正值\r\n"},
        {note_row("Ta=2.00&nbsp; Tb=3.00<br> Tc=4.00&nbsp; Td=6.00<br> n=15<br> " +
                  red("*n＜40，请谨慎使用计算结果") + "<br> "),
         "\tTa=2.00，Tb=3.00，Tc=4.00，Td=6.00，n=15，*n＜40，请谨慎使用计算结果，\r\n"},
    });
}

TEST(HtmlCopy, MarkupOutsideTheTableDoesNotReachTheText) {
    expect_copies({
        {table_open_99 + row("卡方值", "0.9530") + "</tr></table><br>", "卡方值\t0.9530\r\n"},
        {"<tr><td>a</td><td>" + red("b") + "</td></tr>", "a\tb\r\n"},
        // A decoded sign is text, however it continues.
        {"&lt;br>&lt;b>x", "<br><b>x"},
        // Not a tag: "<" before a digit or blank stays.
        {"a <3 b", "a <3 b"},
    });
}

// Clipboard HTML is cut to the part between the StartFragment and EndFragment markers. A start
// marker with no end keeps everything after it, input with no markers is used whole, and empty
// input copies as empty.
TEST(HtmlCopy, UsesOnlyTheFragmentBetweenTheMarkers) {
    expect_copies({
        {"Version:0.9\r\n<html><body><!--StartFragment--><tr><td>a</td><td>b</td></tr>"
         "<!--EndFragment--></body></html>",
         "a\tb\r\n"},
        {"<!--StartFragment-->x&nbsp; y", "x，y"},
        {"<tr><td>whole</td></tr>", "whole\r\n"},
        {"", ""},
    });
}

// An escaped name must copy back byte for byte, including text that looks like tags or entities
// and bytes that are not valid UTF-8. So htmlcopy must decode each entity once and must not read
// decoded text as markup.
TEST(HtmlCopy, UserTypedTextComesBackAsTyped) {
    const std::vector<std::string> names = {
        "体重(kg)", "a<b",    "x>y",      "A&B",       "\"引号\"",     "&lt;",
        "&amp;gt;", "<br> x", "&nbsp; y", "</td><td>", "<sup>2</sup>", "<font color=\"red\">",
        "caf\xe9 \xff<b>",  // a name read from a Latin-1 file: bytes that are not UTF-8
    };
    for (const std::string& name : names)
        EXPECT_EQ(htmlcopy(row(escape(name), "1")), name + "\t1\r\n") << name;
}

// body_content returns what lies between the body's opening and closing tags, and returns a
// fragment with no body tag unchanged.
TEST(ReportText, BodyContentIsWhatAWholeReportSelectionHolds) {
    const std::string document = htmlhead(Style{}) + "<p>x</p></body></html>";
    EXPECT_EQ(body_content(document), "<p>x</p>");
    EXPECT_EQ(body_content("<tr><td>a</td></tr>"), "<tr><td>a</td></tr>");
}

// report_text copies the whole document. The title row starts with a tab, the two significance
// rows follow the P row, and the note's separators become commas. The example note table passed to
// finish comes last, after the report's own rows.
TEST(ReportText, SmallReportCopiesAsTabSeparatedLines) {
    std::string note =
        table_open_99 + row(std::vector<std::string>{"药物分组", "有效", "无效", "合计"}) +
        row(std::vector<std::string>{"胞磷胆碱组", "25", "3", "28"}) + "</table></tr>";
    Document doc(Style{});
    doc << table_open_99 << title_row("卡方检验") << row("自由度", "1") << row("卡方值", "0.9530")
        << row("P(双侧)", "0.3290") << significance_rows(0.329L)
        << note_row("Ta=23.66&nbsp; Tb=4.34<br> n=58，n≥40，1≤min(T)&lt;5<br> *建议卡方取校正值");
    const std::string document = doc.finish(1, note);

    EXPECT_EQ(report_text(document),
              "\t卡方检验\r\n"
              "自由度\t1\r\n"
              "卡方值\t0.9530\r\n"
              "P(双侧)\t0.3290\r\n"
              "α=0.05\tP>0.05\r\n"
              "α=0.01\tP>0.01\r\n"
              "\tTa=23.66，Tb=4.34，n=58，n≥40，1≤min(T)<5，*建议卡方取校正值\r\n"
              "药物分组\t有效\t无效\t合计\r\n"
              "胞磷胆碱组\t25\t3\t28\r\n");
}

}  // namespace
}  // namespace velmora::report
