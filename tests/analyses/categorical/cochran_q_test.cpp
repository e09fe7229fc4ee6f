// Cochran's Q from the raw-data grid. The example's values are the worked
// example's (ones 12, 8, 16; Q = 8, P = 0.0183); the reference cases of
// tests/reference/categorical-anova.jsonl are compared by
// tests/cli/reference_cases_test.cpp. Here: the document, the messages, the rows left out
// and the data that leave Q undefined.
#include <gtest/gtest.h>

#include "analyses/categorical/cochran_q.h"
#include "analyses/registry.h"
#include "tests/analyses/common/fixtures.h"
#include "report/html.h"

namespace velmora {
namespace {

using test::has;
using test::in_order;
using test::prints_no_bad_number;
using Rows = std::vector<std::vector<std::string>>;

// Rows from row 1 (the names); the chooser ticks columns 1..`ticked`.
struct Sheet {
    GridModel grid{200, 101};
    ColumnChooser chooser;
    ActionInput input;

    Sheet(const Rows& rows, int ticked) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c) grid.setCell(int(r) + 1, int(c) + 1, rows[r][c]);
        chooser.entries.clear();
        for (int c = 1; c <= ticked; ++c) chooser.entries.push_back({c, true});
        input.grids["SGrid3"] = &grid;
        input.chooser = &chooser;
        input.sub = 1;
    }
    Outcome run() const { return cochran_q_test(input); }
};

std::string span(const std::string& label, const std::string& value) {
    return "<tr><td>" + label + "</td><td colspan=\"3\">" + value + "</td></tr>";
}

TEST(CochranQTest, TextbookExamplePrintsEveryRow) {
    const Example& example = *find_example("kklq", 1);
    Sheet sheet(example.grid, 3);
    sheet.input.example_note = "<p>例</p>";
    const Outcome out = sheet.run();
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.example_note_used);
    EXPECT_EQ(out.document,
              report::htmlhead(report::Style{}) + report::table_open_99 +
                  "<tr><td colspan=\"4\">Cochran Q检验</td></tr><tr><td colspan=\"4\">H0:无显著性差异</td></tr>"
                  "<tr><td>&nbsp;</td><td>止痛药A</td><td>止痛药B</td><td>止痛药C</td></tr>"
                  "<tr><td>1的个数</td><td>12</td><td>8</td><td>16</td></tr>"
                  "<tr><td>0的个数</td><td>8</td><td>12</td><td>4</td></tr>"
                  "<tr><td>比例(%)</td><td>60.00</td><td>40.00</td><td>80.00</td></tr>" +
                  span("n", "20") + span("自由度", "2") + span("Cochran Q", "8.0000") +
                  span("P(双侧)", "0.0183") + span("α=0.05", "P&lt;0.05") + span("α=0.01", "P>0.01") +
                  "</tr></table><br><p>例</p><br></table></body></html>");
    EXPECT_TRUE(has(report::report_text(out.document), "\t止痛药A\t止痛药B\t止痛药C\r\n"));
}

// The proportions keep two decimals whatever the settings; Q is rounded
// before its P.
TEST(CochranQTest, DecimalSettings) {
    Sheet sheet(find_example("kklq", 1)->grid, 3);
    sheet.input.dec = Decimals{1, 2, 0};
    EXPECT_TRUE(in_order(sheet.run().document,
                         {"<td>60.00</td>", span("Cochran Q", "8.0"), span("P(双侧)", "0.02")}));
}

TEST(CochranQTest, SubjectsWithAGapAreLeftOut) {
    const std::string document =
        Sheet({{"A", "B", "C"}, {"1", "0", "1"}, {"1", "", "1"}, {"0", "0", "1"}, {"1", "*", "0"}, {"1", "1", "0"}}, 3)
            .run()
            .document;
    EXPECT_TRUE(in_order(document, {"<tr><td>1的个数</td><td>2</td><td>1</td><td>2</td></tr>", span("n", "3")}));
}

TEST(CochranQTest, SubjectsAllAlikeLeaveQUndefined) {
    const std::string document =
        Sheet({{"A", "B", "C"}, {"1", "1", "1"}, {"0", "0", "0"}, {"1", "1", "1"}}, 3).run().document;
    EXPECT_TRUE(prints_no_bad_number(document));
    EXPECT_TRUE(in_order(document, {span("Cochran Q", "-（每个对象在各条件下结果相同）"), span("P(双侧)", "-"),
                                    span("α=0.05", "-"), span("α=0.01", "-")}));
}

TEST(CochranQTest, ColumnNamesAreShownAsTyped) {
    EXPECT_TRUE(has(Sheet({{"a<b", ""}, {"1", "0"}, {"0", "1"}, {"1", "1"}}, 2).run().document,
                    "<tr><td>&nbsp;</td><td>a&lt;b</td><td>C2</td></tr>"));
}

// Too little data to test clears the view, so the report of other data
// does not stay as if it were this one's; a typing slip in the data keeps it.
TEST(CochranQTest, TooLittleDataClearsTheReportShown) {
    struct Case {
        Rows rows;
        int ticked;
        std::vector<std::string> messages;
        std::string status;  // why an end without report or message came
        bool clears;
    };
    const std::string few = "所选列中没有两行以上完整的数值";
    for (const Case& c : {Case{{{"A", "B"}, {"1", "0"}}, 2, {}, few, true},            // one complete row
                          Case{{{"A", "B"}, {"1", ""}, {"0", ""}}, 2, {}, few, true},  // none
                          Case{{{"A"}, {"1"}, {"0"}, {"1"}}, 1, {"选择计算列过少"}, "", true},
                          Case{{{"A", "B"}, {"1", "2"}, {"0", "1"}}, 2, {"只能输入1和0，请检查数据"}, "", false}}) {
        const Outcome out = Sheet(c.rows, c.ticked).run();
        EXPECT_EQ(out.messages, c.messages);
        EXPECT_EQ(out.status, c.status);
        EXPECT_EQ(out.cleared_first, c.clears);
        EXPECT_EQ(out.view, c.clears ? Outcome::View::Clear : Outcome::View::Keep);
    }
    Sheet other_sub(find_example("kklq", 1)->grid, 3);
    other_sub.input.sub = 2;
    EXPECT_EQ(other_sub.run().view, Outcome::View::Keep);
}

}  // namespace
}  // namespace velmora
