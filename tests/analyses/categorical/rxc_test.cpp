// The R×C page's calculation. Values of the worked example and of the
// reference tables come from tests/reference/categorical-anova.jsonl
// (R's chisq.test); tests/cli/reference_cases_test.cpp compares every printed value of
// those cases. Here: the printed document, the messages and their order,
// the write-backs, the notes of each layout and the pairwise tables' cells.
#include <gtest/gtest.h>

#include "analyses/categorical/contingency.h"
#include "data/grid_text.h"
#include "tests/analyses/common/fixtures.h"
#include "report/html.h"

namespace velmora {
namespace {

using test::has;
using test::in_order;
using test::prints_no_bad_number;
using test::title;
using test::two_cells;
using Rows = std::vector<std::vector<std::string>>;

GridModel pasted(const Rows& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) text += (c ? "\t" : "") + row[c];
        text += "\r\n";
    }
    GridModel grid(3, 3);
    pasteWholeTable(grid, text, false);
    return grid;
}

// The page with `rows` pasted, the layout and options given as the page's
// controls; R and C follow the pasted table.
struct Page {
    GridModel grid;
    ActionInput input;

    explicit Page(const Rows& rows, std::map<std::string, std::string> texts = {}) : grid(pasted(rows)) {
        input.texts = {{"hclRadioButton1", "1"}, {"hclEdit1", std::to_string(grid.rowCount() - 1)},
                       {"hclEdit2", std::to_string(grid.columnCount() - 1)}};
        for (auto& [name, text] : texts) input.texts[name] = text;
        input.grids[kRxcGrid] = &grid;
    }
    Outcome run() const { return rxc_chi_square(input); }
};

const Rows kTextbook{{"51", "49"}, {"35", "45"}, {"59", "15"}};

std::string row5(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                 const std::string& e) {
    return "<tr><td>" + a + "</td><td>" + b + "</td><td>" + c + "</td><td>" + d + "</td><td>" + e +
           "</td></tr>";
}

std::string cell(const GridModel& grid, int row, int col) { return std::string(grid.cell(row, col)); }

TEST(RxcChiSquare, TextbookExampleWithBonferroniPrintsEveryRow) {
    Page page(kTextbook, {{"hclCheckBox1", "1"}, {"hclCheckBox2", "1"}});
    page.input.example_note = "<p>例</p>";
    const Outcome out = page.run();
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.cleared_first);
    EXPECT_TRUE(out.example_note_used);
    const std::string level = "α=0.05/3≈0.0167";
    const std::string pairs_head = report::table_open_99;
    EXPECT_EQ(out.document,
              report::htmlhead(report::Style{}) + report::table_open_99 + title("卡方检验") +
                  two_cells("自由度", "2") + two_cells("卡方值", "22.8080") + two_cells("P(双侧)", "0.0000") +
                  two_cells("α=0.05", "P&lt;0.05") + two_cells("α=0.01", "P&lt;0.01") +
                  two_cells("列联系数", "0.2870") + two_cells("Cramer's V", "0.2997") +
                  two_cells("Pearson R", "-0.2212") + two_cells("线性关联", "12.3821") +
                  two_cells("线性关联P", "0.0004") + "</table><br>" +
                  report::table_open_99 + "<tr><td colspan=\"5\">两两比较(按行分割)</td></tr>" +
                  row5("行", "卡方值", "P", level, "备注") +
                  row5("第1行,第2行", "0.9363", "0.3332", "P>0.0167", "") +
                  row5("第1行,第3行", "15.0963", "0.0001", "P&lt;0.0167", "") +
                  row5("第2行,第3行", "20.9257", "0.0000", "P&lt;0.0167", "") + "</table><br>" +
                  report::table_open_99 + "<tr><td colspan=\"5\">两两比较(按列分割)</td></tr>" +
                  row5("列", "卡方值", "P", "α=0.05/1=0.0500", "备注") +
                  row5("第1列,第2列", "22.8080", "0.0000", "P&lt;0.0500", "") + "</table><br>" +
                  report::table_open_99 + "<tr><td colspan=\"5\">两两比较(按行与列分割)</td></tr>" +
                  row5("单元格(行,列)", "卡方值", "P", level, "备注") +
                  row5("(1,1)(1,2)(2,1)(2,2)", "0.9363", "0.3332", "P>0.0167", "") +
                  row5("(1,1)(1,2)(3,1)(3,2)", "15.0963", "0.0001", "P&lt;0.0167", "") +
                  row5("(2,1)(2,2)(3,1)(3,2)", "20.9257", "0.0000", "P&lt;0.0167", "") +
                  "</table></tr></table><br><br><p>例</p></table></body></html>");
    // The copy reads as printed.
    EXPECT_TRUE(in_order(report::report_text(out.document),
                         {"\t两两比较(按行分割)\r\n行\t卡方值\tP\tα=0.05/3≈0.0167\t备注\r\n",
                          "第1行,第3行\t15.0963\t0.0001\tP<0.0167\t\r\n"}));
}

TEST(RxcChiSquare, WithoutBonferroniTheLevelIsFivePercent) {
    const std::string document = Page(kTextbook, {{"hclCheckBox1", "1"}}).run().document;
    EXPECT_TRUE(in_order(document, {row5("行", "卡方值", "P", "α=0.05", "备注"),
                                    row5("第1行,第2行", "0.9363", "0.3332", "P>0.05", ""),
                                    row5("第1行,第3行", "15.0963", "0.0001", "P&lt;0.05", ""),
                                    row5("列", "卡方值", "P", "α=0.05", "备注")}));
    EXPECT_FALSE(has(Page(kTextbook).run().document, "两两比较"));
}

TEST(RxcChiSquare, TotalsAreWrittenBackAndASecondRunGivesTheSame) {
    const Page page(kTextbook);
    const Outcome first = page.run();
    const GridModel& grid = first.grids.at(kRxcGrid);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(cell(grid, 0, 3), "合计");
    EXPECT_EQ(cell(grid, 4, 0), "合计");
    EXPECT_EQ(cell(grid, 3, 3), "74");
    EXPECT_EQ(cell(grid, 4, 1), "145");
    EXPECT_EQ(cell(grid, 4, 2), "109");
    EXPECT_EQ(cell(grid, 4, 3), "254");
    EXPECT_EQ(first.focus, kRxcGrid);
    ActionInput again = page.input;
    again.grids[kRxcGrid] = &grid;
    const Outcome second = rxc_chi_square(again);
    EXPECT_EQ(second.document, first.document);
    EXPECT_EQ(second.grids.at(kRxcGrid), grid);
}

TEST(RxcChiSquare, UnreadableCellsBecomeZero) {
    const Outcome out = Page(Rows{{"5", "abc"}, {"", "7"}}).run();
    const GridModel& grid = out.grids.at(kRxcGrid);
    EXPECT_EQ(cell(grid, 1, 2), "0");
    EXPECT_EQ(cell(grid, 2, 1), "0");
    EXPECT_EQ(cell(grid, 3, 3), "12");
    EXPECT_EQ(out.view, Outcome::View::Show);
}

struct Stop {
    const char* what;
    Rows rows;
    std::map<std::string, std::string> texts;
    std::vector<std::string> messages;
};

class RxcChiSquareStop : public ::testing::TestWithParam<Stop> {};

// Every stop empties the view first and leaves it empty.
TEST_P(RxcChiSquareStop, EndsWithoutAReport) {
    const Stop& c = GetParam();
    const Outcome out = Page(c.rows, c.texts).run();
    EXPECT_EQ(out.messages, c.messages);
    EXPECT_TRUE(out.cleared_first);
    EXPECT_EQ(out.view, Outcome::View::Clear);
    EXPECT_TRUE(out.document.empty());
}

const std::map<std::string, std::string> kEvents{{"hclRadioButton2", "1"}, {"hclEdit2", "2"}};
const std::map<std::string, std::string> kRates{{"hclRadioButton3", "1"}, {"hclEdit2", "2"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, RxcChiSquareStop,
    ::testing::Values(Stop{"fewer than two rows", kTextbook, {{"hclEdit1", "1"}}, {}},
                      Stop{"an empty column", Rows{{"0", "5"}, {"0", "7"}}, {}, {"被除数为0"}},
                      Stop{"a negative count", Rows{{"3", "-1"}, {"4", "5"}}, {}, {"第1行第2列频数不能为负数"}},
                      Stop{"a count beyond 10^15", Rows{{"3", "2e15"}, {"4", "5"}}, {}, {"第1行第2列数值过大"}},
                      Stop{"more events than subjects", Rows{{"10", "3"}, {"5", "6"}}, kEvents,
                           {"第2行发生数大于样本数"}},
                      // The counts are refused before the rows are compared.
                      Stop{"refusal first", Rows{{"10", "30"}, {"-1", "0"}}, kEvents, {"第2行第1列频数不能为负数"}},
                      Stop{"an empty sample", Rows{{"0", "0"}, {"5", "3"}}, kEvents, {"被除数为0"}},
                      Stop{"a rate above 100%", Rows{{"10", "150"}, {"20", "50"}}, kRates, {"第1行发生率大于100%"}},
                      // Over 100% by less than half a subject still is over 100%.
                      Stop{"a rate just above 100%", Rows{{"10", "50"}, {"20", "100.5"}}, kRates,
                           {"第2行发生率大于100%"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The refused count is named by its cell, and the cursor goes there; the
// first one row by row, whatever the layout.
TEST(RxcChiSquare, ARefusedCountTakesTheCursorToItsCell) {
    struct Case { Rows rows; std::map<std::string, std::string> texts; std::pair<int, int> cell; };
    for (const Case& c : {Case{Rows{{"3", "1", "2"}, {"4", "-5", "-1"}}, {}, {2, 2}},
                          Case{Rows{{"3", "1"}, {"4", "1e16"}}, kEvents, {2, 2}},
                          Case{Rows{{"-3", "1"}, {"4", "5"}}, kRates, {1, 1}}}) {
        const Outcome out = Page(c.rows, c.texts).run();
        EXPECT_EQ(out.focus, kRxcGrid);
        EXPECT_EQ(refused_count_cell(out.grids.at(kRxcGrid), false), c.cell) << out.messages.front();
        EXPECT_EQ(out.messages.front().rfind("第" + std::to_string(c.cell.first) + "行第" +
                                                 std::to_string(c.cell.second) + "列", 0), 0u)
            << out.messages.front();
    }
    EXPECT_FALSE(refused_count_cell(Page(kTextbook).run().grids.at(kRxcGrid), false));
}

TEST(RxcChiSquare, AStopKeepsTheTotalsWrittenSoFar) {
    const Outcome out = Page(Rows{{"0", "5"}, {"0", "7"}}).run();
    EXPECT_EQ(cell(out.grids.at(kRxcGrid), 3, 3), "12");
}

// One expected count below 1 and none other below 5: k1 = k5 = 1, each
// with the words its layout has always had.
TEST(RxcChiSquare, SmallExpectedNoteOfEachLayout) {
    const std::string rule =
        "行乘列卡方检验时，要求不能有20%以上的单元格理论频数小于5，或者不能有任意一个单元格理论频数小于1，否则容易出现偏差。";
    EXPECT_TRUE(has(Page(Rows{{"0", "10"}, {"10", "990"}}).run().document,
                    title("1个理论频数T＜1<br> 1个理论频数T＜5<br> " + rule)));
    EXPECT_TRUE(has(Page(Rows{{"10", "0"}, {"1000", "10"}}, kEvents).run().document,
                    title("1个理论频数小于1<br>1个理论频数小于5<br>" + rule)));
    EXPECT_TRUE(has(Page(Rows{{"10", "0"}, {"1000", "1"}}, kRates).run().document,
                    title("1个理论频数小于1<br> 1个理论频数小于5<br> " + rule)));
    EXPECT_FALSE(has(Page(kTextbook).run().document, rule));
}

TEST(RxcChiSquare, EventsLayoutWritesNonEventsAndTotals) {
    const Outcome out = Page(Rows{{"55", "35"}, {"60", "28"}}, kEvents).run();
    const GridModel& grid = out.grids.at(kRxcGrid);
    EXPECT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(cell(grid, 0, 3), "未发生数");
    EXPECT_EQ(cell(grid, 1, 3), "20");
    EXPECT_EQ(cell(grid, 2, 3), "32");
    EXPECT_EQ(cell(grid, 3, 0), "合计");
    EXPECT_EQ(cell(grid, 3, 1), "115");
    EXPECT_EQ(cell(grid, 3, 2), "63");
    EXPECT_EQ(cell(grid, 3, 3), "52");
    EXPECT_TRUE(has(out.document, two_cells("自由度", "1")));
}

// rate·n/100 in that order: 15% of 30 is exactly 4.5 and rounds up.
TEST(RxcChiSquare, RatesLayoutRoundsEventsToWholeSubjects) {
    const Outcome out = Page(Rows{{"30", "15"}, {"33", "10"}}, kRates).run();
    const GridModel& grid = out.grids.at(kRxcGrid);
    EXPECT_EQ(grid.columnCount(), 5);
    EXPECT_EQ(cell(grid, 0, 3), "发生数");
    EXPECT_EQ(cell(grid, 0, 4), "未发生数");
    EXPECT_EQ(cell(grid, 1, 3), "5");
    EXPECT_EQ(cell(grid, 1, 4), "25");
    EXPECT_EQ(cell(grid, 2, 3), "3");
    EXPECT_EQ(cell(grid, 2, 4), "30");
    EXPECT_EQ(cell(grid, 3, 1), "63");
    EXPECT_EQ(cell(grid, 3, 2), "");
    EXPECT_EQ(cell(grid, 3, 3), "8");
    EXPECT_EQ(cell(grid, 3, 4), "55");
    EXPECT_FALSE(has(out.document, "两两比较"));
}

TEST(RxcChiSquare, SummaryLayoutsNeverCompareInPairs) {
    EXPECT_FALSE(has(Page(Rows{{"55", "35"}, {"60", "28"}}, {{"hclRadioButton2", "1"}, {"hclCheckBox1", "1"}})
                         .run()
                         .document,
                     "两两比较"));
}

TEST(RxcChiSquare, BonferroniLevelLabel) {
    struct Case {
        int rows;
        int test_dec;
        std::string label;
    };
    for (const Case& c : {Case{5, 4, "α=0.05/10=0.0050"}, Case{3, 4, "α=0.05/3≈0.0167"},
                          Case{2, 4, "α=0.05/1=0.0500"}, Case{4, 2, "α=0.05/6≈0.0083"},
                          Case{2, 1, "α=0.05/1=0.05"}, Case{2, 2, "α=0.05/1=0.05"},
                          Case{10, 4, "α=0.05/45≈0.0011"}, Case{19, 4, "α=0.05/171≈0.00029"}}) {
        Rows rows;
        for (int i = 0; i < c.rows; ++i) rows.push_back({std::to_string(10 + i), std::to_string(20 - i)});
        Page page(rows, {{"hclCheckBox1", "1"}, {"hclCheckBox2", "1"}});
        page.input.dec.test_dec = c.test_dec;
        EXPECT_TRUE(has(page.run().document, "<td>行</td><td>卡方值</td><td>P</td><td>" + c.label + "</td>"))
            << c.label;
    }
}

// The text of a two-cell row's value: the first one labelled `label`.
std::string value_of(const std::string& document, const std::string& label) {
    const std::string open = "<tr><td>" + label + "</td><td>";
    const std::size_t at = document.find(open) + open.size();
    return document.substr(at, document.find("</td>", at) - at);
}

// Below 40 subjects the 2×2 chi-square is shown for reference beside
// Fisher's exact P (Fisher's own example: 0.0567 two-sided). The 2×2 table
// of two rows and two columns is the whole table here, so its chi-square is
// the overall one.
TEST(RxcChiSquare, SmallTwoByTwoShowsFisherInPurple) {
    const std::string document = Page(Rows{{"7", "2"}, {"2", "6"}}, {{"hclCheckBox1", "1"}}).run().document;
    const std::string chi2 = value_of(document, "卡方值"), p = value_of(document, "P(双侧)");
    EXPECT_TRUE(has(document, "<tr><td>(1,1)(1,2)(2,1)(2,2)</td><td>" + chi2 +
                                  "(参考)<br> <font color=\"purple\">Fisher</font></td><td>" + p +
                                  "<br> <font color=\"purple\">0.0567</font></td>"
                                  "<td>P&lt;0.05<br> <font color=\"purple\">P>0.05</font></td><td>n＜40</td></tr>"))
        << document;
    // The text copy keeps the two values of a cell apart.
    EXPECT_TRUE(has(report::report_text(document), "(1,1)(1,2)(2,1)(2,2)\t" + chi2 + "(参考)，Fisher\t" + p +
                                                       "，0.0567\tP<0.05，P>0.05\tn＜40\r\n"));
    // the rows table of the same 2×2 counts its four expected counts under 5
    EXPECT_TRUE(has(document, "<td>4个T＜5<br> </td></tr>"));
}

TEST(RxcChiSquare, LargeTwoByTwoWithASmallExpectedCountPointsToTheFisherPage) {
    const std::string document =
        Page(Rows{{"20000", "1"}, {"5", "0"}}, {{"hclCheckBox1", "1"}, {"hclCheckBox2", "1"}}).run().document;
    EXPECT_TRUE(in_order(document, {"<tr><td>(1,1)(1,2)(2,1)(2,2)</td>", "(参考)<br> Fisher</td>", "<br> *</td>",
                                    "<br> *</td><td>T＜1</td></tr></table>"
                                    "<br>*请在Fisher检验功能计算上表中Fisher P值<br>"}));
    EXPECT_FALSE(has(document, "purple"));
}

// The pairs of the textbook's note: the corrected chi-square of (1,1)(1,2)
// (2,1)(2,2) would be positive uncapped; |ad − bc| < n/2 makes it 0.
TEST(RxcChiSquare, CorrectedChiSquareStopsAtZero) {
    EXPECT_TRUE(has(Page(Rows{{"2", "20"}, {"3", "20"}, {"25", "15"}}, {{"hclCheckBox1", "1"}}).run().document,
                    row5("(1,1)(1,2)(2,1)(2,2)", "0.0000(校正)", "1.0000", "P>0.05", "")));
}

// A pair whose sub-table has an empty column or row keeps the report: its
// row shows "-" with the reason.
TEST(RxcChiSquare, PairWithAnEmptyMarginIsMarkedAndTheReportGoesOn) {
    const Outcome out =
        Page(Rows{{"5", "6", "0"}, {"7", "8", "0"}, {"9", "4", "6"}}, {{"hclCheckBox1", "1"}, {"hclCheckBox2", "1"}})
            .run();
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(prints_no_bad_number(out.document));
    EXPECT_TRUE(in_order(out.document,
                         {two_cells("自由度", "4"), row5("第1行,第2行", "-", "-", "-", "有边际合计为0"),
                          "<tr><td>第1行,第3行</td><td>", "<tr><td>第2行,第3行</td><td>",
                          "<tr><td>(1,2)(1,3)(2,2)(2,3)</td><td>-<br> <font color=\"purple\">Fisher</font></td>"
                          "<td>-<br> <font color=\"purple\">1.0000</font></td>"
                          "<td>-<br> <font color=\"purple\">P>0.0056</font></td>"
                          "<td>n＜40<br> T＜1<br> 有边际合计为0</td></tr>"}));
    EXPECT_FALSE(has(out.document, "<tr><td>第1行,第3行</td><td>-"));
}

// The rows of a pairwise table whose first cell starts with `first`.
std::size_t pair_rows(const std::string& table, const std::string& first = "第") {
    const std::string open = "<tr><td>" + first;
    std::size_t count = 0;
    for (std::size_t at = table.find(open); at != std::string::npos; at = table.find(open, at + 1)) ++count;
    return count;
}

// The pairwise table `title` of the document, up to its end.
std::string pair_table(const std::string& document, const std::string& title) {
    const std::string from = document.substr(document.find(title));
    return from.substr(0, from.find("</table>"));
}

// Every pair is listed, to many more than a textbook's tables hold, and
// Bonferroni's level shows its digits however many pairs there are.
TEST(RxcChiSquare, PairTablesListEveryComparison) {
    Rows rows;
    for (int i = 0; i < 19; ++i) rows.push_back({std::to_string(10 + i), std::to_string(30 - i)});
    const std::string listed =
        pair_table(Page(rows, {{"hclCheckBox1", "1"}, {"hclCheckBox2", "1"}}).run().document, "两两比较(按行分割)");
    EXPECT_TRUE(in_order(listed, {"<td>α=0.05/171≈0.00029</td>", "第1行,第2行", "第12行,第19行", "第18行,第19行"}));
    EXPECT_EQ(pair_rows(listed), 171u);
    EXPECT_FALSE(has(listed, "表中只列出"));
    EXPECT_TRUE(has(listed, "P&lt;0.00029") || has(listed, "P>0.00029"));

    Rows six;
    for (int i = 0; i < 6; ++i) six.push_back({"10", std::to_string(11 + i), std::to_string(12 + 2 * i), "9", "8", "7"});
    const std::string cells = pair_table(Page(six, {{"hclCheckBox1", "1"}}).run().document, "两两比较(按行与列分割)");
    EXPECT_EQ(pair_rows(cells, "("), 225u);
}

// Past ten thousand comparisons a table lists the first ones and says how
// many there are; Bonferroni's level counts them all.
TEST(RxcChiSquare, PairTablesBeyondTenThousandSayHowManyTheyList) {
    Rows rows;
    for (int i = 0; i < 15; ++i) {
        rows.emplace_back();
        for (int j = 0; j < 15; ++j) rows.back().push_back(std::to_string(10 + (i * 7 + j * 3) % 11));
    }
    const std::string cells =
        pair_table(Page(rows, {{"hclCheckBox1", "1"}, {"hclCheckBox2", "1"}}).run().document, "两两比较(按行与列分割)");
    EXPECT_TRUE(in_order(cells, {"<td>α=0.05/11025≈0.0000045</td>",
                                 "<tr><td colspan=\"5\">共11025个比较，表中只列出前10000个，α'按全部11025个比较计算</td></tr>"}));
    EXPECT_EQ(pair_rows(cells, "("), 10000u);
}

}  // namespace
}  // namespace velmora
