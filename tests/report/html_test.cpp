/*
 * Pins the exact HTML that report::Document and the row, escape and significance helpers write:
 * the head and body style, the six table openings, each row shape, the wording of P against a
 * level, and how finish closes a document and places the example note. The expected strings
 * include details such as the two spaces after "<body", so any change to the template shows up
 * here. The significance tests also tie the wording to RoundFloat, so a P that rounds to the level
 * is worded as equal.
 */
#include "numeric/rounding.h"
#include "report/html.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace velmora::report {
namespace {

// This is the whole head for a default Style. The font, colour, size and line height sit on the
// body, and the table borders come from the table_style class that every table opening names.
const std::string default_head =
    "<html><head><meta charset=\"UTF-8\"><style> "
    ".table_style{border-collapse:collapse;border:#C0C0C0 "
    "1px solid;width:100%;height: auto;} .table_style tr td{border:#C0C0C0 1px solid;text-align: "
    "center;}</style></head><body  "
    "style=\"font-family:微软雅黑;color:black;font-size:85%;line-height:"
    "120%\">";

TEST(Head, DefaultStyleGivesTheTemplateWithTwoBlanksAfterBody) {
    EXPECT_EQ(htmlhead(Style{}), default_head);
}

// Style's two values become the font family and the percentage size here: "120" becomes
// font-size:120%. The line height stays 120% whatever the size.
TEST(Head, BodyCarriesTheConfiguredFontAndSize) {
    EXPECT_EQ(htmlbody(Style{"宋体", "120"}),
              "<body  style=\"font-family:宋体;color:black;font-size:120%;line-height:120%\">");
    // A quote in a hand-edited font name must not end the attribute.
    EXPECT_EQ(htmlbody(Style{"A\"B", "80"}),
              "<body  style=\"font-family:A&quot;B;color:black;font-size:80%;line-height:120%\">");
}

// Only the width percentage varies. Padding, spacing, class and centring are shared, so a change
// to that tail alters all six openings.
TEST(Tables, SixOpeningsDifferOnlyInWidth) {
    const std::string tail =
        "\" cellpadding=\"4\" cellspacing=\"0\" class=\"table_style\" align=\"center\">";
    const std::vector<std::pair<const std::string*, std::string>> cases = {
        {&table_open_99, "99%"}, {&table_open_50, "50%"}, {&table_open_60, "60%"},
        {&table_open_70, "70%"}, {&table_open_80, "80%"}, {&table_open_90, "90%"},
    };
    for (const auto& [opening, width] : cases)
        EXPECT_EQ(*opening, "<table style=\"width:" + width + tail) << width;
}

TEST(Rows, EachShapeIsThePlainConcatenation) {
    EXPECT_EQ(title_row("卡方检验"), "<tr><td colspan=\"2\">卡方检验</td></tr>");
    EXPECT_EQ(title_row("标题", 4), "<tr><td colspan=\"4\">标题</td></tr>");
    EXPECT_EQ(row("自由度", "1"), "<tr><td>自由度</td><td>1</td></tr>");
    EXPECT_EQ(row(std::vector<std::string>{"组别", "n", "均数"}),
              "<tr><td>组别</td><td>n</td><td>均数</td></tr>");
    EXPECT_EQ(row(std::vector<std::string>{"a", "b"}), row("a", "b"));
    EXPECT_EQ(note_row("Ta=1&nbsp; Tb=2", 3), "<tr><td colspan=\"3\">Ta=1&nbsp; Tb=2</td></tr>");
    EXPECT_EQ(red("*n＜40"), "<font style=\"color:red;\">*n＜40</font>");
}

// escape replaces <, >, & and the double quote. It also escapes an existing entity again, so
// "&lt;" becomes "&amp;lt;"; cell_text, by contrast, leaves entities as they are.
TEST(Escape, UserTextLosesItsMarkupCharacters) {
    EXPECT_EQ(escape("体重(kg)"), "体重(kg)");
    EXPECT_EQ(escape("a<b>&\"c\""), "a&lt;b&gt;&amp;&quot;c&quot;");
    EXPECT_EQ(escape("&lt;"), "&amp;lt;");
}

TEST(Significance, WordsCompareWithTheLevel) {
    struct Case {
        long double p;
        const char* alpha;
        const char* word;
    };
    // A P equal to the level is worded "=", just below it "<" and above it ">". The level is given
    // as text, so "0.10" works as well as 0.05 and 0.01. This plain form writes a raw '<'.
    const Case cases[] = {
        {0.06L, "0.05", "P>0.05"},    {0.05L, "0.05", "P=0.05"}, {0.0499999L, "0.05", "P<0.05"},
        {0.02L, "0.01", "P>0.01"},    {0.01L, "0.01", "P=0.01"}, {0.0L, "0.01", "P<0.01"},
        {0.10L, "0.10", "P=0.10"},    {0.11L, "0.10", "P>0.10"}, {0.07L, "0.10", "P<0.10"},
        {std::nanl(""), "0.05", "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(significance_word(c.p, c.alpha), c.word) << c.word;
}

// P is compared as it is given. Unrounded, 0.04999996 is below 0.05; rounded to 4 decimals it is
// 0.0500, so it is worded equal. Likewise 0.0099 at 2 decimals is 0.01, and 0.1049 at 2 decimals
// is 0.10.
TEST(Significance, PRoundedToTheLevelIsWordedEqual) {
    EXPECT_EQ(significance_word(RoundFloat(4, 0.04999996L), "0.05"), "P=0.05");
    EXPECT_EQ(significance_word(RoundFloat(4, 0.0500004L), "0.05"), "P=0.05");
    EXPECT_EQ(significance_word(RoundFloat(2, 0.0099L), "0.01"), "P=0.01");
    EXPECT_EQ(significance_word(RoundFloat(2, 0.1049L), "0.10"), "P=0.10");
    EXPECT_EQ(significance_word(0.04999996L, "0.05"), "P<0.05");
}

// rounded_p matches RoundFloat for a finite P and turns an infinity or a NaN into NaN, for which
// p_text prints "-". p_text prints the value at the given decimals, so 0.00049 at 3 decimals is
// 0.000.
TEST(Significance, PIsRoundedBeforeItIsPrintedOrWorded) {
    EXPECT_EQ(rounded_p(4, 0.04999996L), RoundFloat(4, 0.04999996L));
    EXPECT_EQ(significance_word(rounded_p(4, 0.04999996L), "0.05"), "P=0.05");
    EXPECT_TRUE(std::isnan(rounded_p(4, std::numeric_limits<long double>::infinity())));
    EXPECT_TRUE(std::isnan(rounded_p(4, std::nanl(""))));
    EXPECT_EQ(p_text(4, 0.04999996L), "0.0500");
    EXPECT_EQ(p_text(3, 0.00049L), "0.000");
    EXPECT_EQ(p_text(4, rounded_p(4, 0.123456L)), "0.1235");
    EXPECT_EQ(p_text(4, std::nanl("")), "-");
}

TEST(Significance, CellFormWritesLessThanAsEntity) {
    EXPECT_EQ(significance_html(0.001L, "0.05"), "P&lt;0.05");
    EXPECT_EQ(significance_html(0.5L, "0.05"), "P>0.05");
    EXPECT_EQ(significance_html(0.05L, "0.05"), "P=0.05");
}

TEST(Significance, RowsForBothLevelsAndWiderTables) {
    EXPECT_EQ(significance_rows(0.329L),
              "<tr><td>α=0.05</td><td>P>0.05</td></tr><tr><td>α=0.01</td><td>P>0.01</td></tr>");
    EXPECT_EQ(significance_rows(0.01L, 4),
              "<tr><td>α=0.05</td><td colspan=\"3\">P&lt;0.05</td></tr>"
              "<tr><td>α=0.01</td><td colspan=\"3\">P=0.01</td></tr>");
    EXPECT_EQ(significance_rows_10(0.07L),
              "<tr><td>α=0.10</td><td>P&lt;0.10</td></tr><tr><td>α=0.05</td><td>P>0.05</td></tr>");
    EXPECT_EQ(significance_rows_10(0.05L, 3),
              "<tr><td>α=0.10</td><td colspan=\"2\">P&lt;0.10</td></tr>"
              "<tr><td>α=0.05</td><td colspan=\"2\">P=0.05</td></tr>");
}

// After the last row, finish writes "</tr></table>", then as many "<br>" as its first argument
// asks for (2 here), then "</table>" and the body and html closings.
TEST(DocumentFrame, ClosesTheTableAndEndsTheDocument) {
    Document doc(Style{});
    doc << table_open_99 << row("a", "b");
    std::string no_note;
    EXPECT_EQ(doc.finish(2, no_note), default_head + table_open_99 +
                                          "<tr><td>a</td><td>b</td></tr></tr></table><br><br>"
                                          "</table></body></html>");
}

// finish takes the note by reference and empties it once written, so passing the same string to a
// second report adds no note. When the note is written, it follows a single "<br>".
TEST(DocumentFrame, ExampleNoteIsShownUnderTheFirstReportOnly) {
    std::string note = table_open_99 + row("药物分组", "有效") + "</table></tr>";
    const std::string expected_note = note;

    Document first(Style{});
    first << table_open_99 << row("a", "b");
    const std::string with_note = first.finish(1, note);
    EXPECT_TRUE(note.empty());
    EXPECT_NE(with_note.find("</tr></table><br>" + expected_note + "</table></body></html>"),
              std::string::npos);

    Document second(Style{});
    second << table_open_99 << row("a", "b");
    const std::string without_note = second.finish(1, note);
    EXPECT_EQ(without_note.find("药物分组"), std::string::npos);
    EXPECT_TRUE(without_note.ends_with("</tr></table><br></table></body></html>"));
}

}  // namespace
}  // namespace velmora::report
