/*
 * Checks how a Page turns an ActionInfo, a command-line Request and Decimals into the ActionInput
 * an action would read: the text of each control, the grids sized and filled from a pasted file,
 * the column chooser, the sub number and the decimals. It also checks the CliError text for
 * requests the action cannot use. Small builders describe actions whose own function returns an
 * empty Outcome, so only the page is exercised. A last test drives show, which maps an Outcome to
 * printed text, messages and an exit status.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_error.h"
#include "cli/run_action.h"
#include "temp_dir.h"

namespace velmora::cli {
namespace {

// An action with an edit, a check that starts ticked, a control given in the same brace form as
// the edit, and the raw-data grid SGrid3. The tests show that the brace form starts as an empty
// text, while check(..., true) starts as 1.
ActionInfo raw_action() {
    return {"jsraw", "原始资料", "tjy",
            {{"rawEdit1", "均数"}, check("rawCheck1", "两两比较", true), {"rawCheck2", "校正"}, grid("SGrid3")},
            {},
            [](const ActionInput&) { return Outcome{}; }};
}

// An action with one edit and the table grid SGrid1; the tests show it gets no column chooser and
// refuses --select.
ActionInfo table_action() {
    return {"jstable", "行×列", "kf", {{"tableEdit1", "行"}, grid("SGrid1")}, {},
            [](const ActionInput&) { return Outcome{}; }};
}

// An action with a single edit and no grid, so a --grid file has nowhere to go and is refused.
ActionInfo form_action() {
    return {"jsform", "四格表", "", {{"formEdit1", "a"}}, {}, [](const ActionInput&) { return Outcome{}; }};
}

// Builds a Page only for the checks its constructor makes and returns the CliError text. The
// fallback string lets a missing throw show up as a plain mismatch in EXPECT_EQ, while any other
// exception escapes and fails the test.
std::string page_error(const ActionInfo& action, const Request& request) {
    try {
        Page page(action, request, Decimals{});
    } catch (const CliError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(Page, HoldsEveryInputTextAsThePageStartsUnlessGiven) {
    // With an empty Request every control takes its starting text, and the grid SGrid3 gets no
    // entry in texts.
    const Page fresh(raw_action(), Request{}, Decimals{});
    EXPECT_EQ(fresh.input().texts,
              (std::map<std::string, std::string>{{"rawEdit1", ""}, {"rawCheck1", "1"}, {"rawCheck2", ""}}));

    Request request;
    // Given controls replace only their own texts; rawCheck2 keeps its empty start.
    request.controls = {{"rawEdit1", "12.5"}, {"rawCheck1", "0"}};
    const Page typed(raw_action(), request, Decimals{});
    EXPECT_EQ(typed.input().texts,
              (std::map<std::string, std::string>{{"rawEdit1", "12.5"}, {"rawCheck1", "0"}, {"rawCheck2", ""}}));
}

TEST(Page, StartsWithTheProgramsEmptyRawGridAndChooser) {
    const Page page(raw_action(), Request{}, Decimals{1, 2, 3});
    const ActionInput& input = page.input();
    ASSERT_NE(input.grid("SGrid3"), nullptr);
    EXPECT_EQ(input.grid("SGrid3")->rowCount(), 152);
    EXPECT_EQ(input.grid("SGrid3")->columnCount(), 101);
    // A fresh raw grid is 152 by 101, and column 1 reports 0 as its last filled row, so no data is
    // in it yet.
    EXPECT_EQ(input.grid("SGrid3")->lastFilledRow(1), 0);
    // The raw grid brings a chooser with it, starting equal to a default ColumnChooser.
    ASSERT_NE(input.chooser, nullptr);
    EXPECT_EQ(*input.chooser, ColumnChooser{});
    // Decimals{1, 2, 3} fills test_dec, p_dec and proc_dec in that order, and the values reach the
    // input unchanged.
    EXPECT_EQ(input.dec.test_dec, 1);
    EXPECT_EQ(input.dec.p_dec, 2);
    EXPECT_EQ(input.dec.proc_dec, 3);
}

TEST(Page, FillsTheRawGridFromTheFileAndTicksTheSelectedColumns) {
    const TempDir dir;
    Request request;
    request.grid_file = dir.write("t.csv", "a,b,c\n1,2,3\n4,5,6\n").string();
    request.select = {1, 3};
    request.sub = 5;
    const Page page(raw_action(), request, Decimals{});
    const GridModel& grid = *page.input().grid("SGrid3");
    // The file's first line lands in row 1 from column 1, so cell(1, 3) is "c". The line "4,5,6"
    // becomes row 3, giving cell(3, 2) = "5".
    EXPECT_EQ(grid.cell(1, 3), "c");
    EXPECT_EQ(grid.cell(3, 2), "5");
    // Each selected column becomes a ticked chooser entry in the order given, and sub is copied to
    // the input.
    const std::vector<ColumnChooser::Entry> ticked{{1, true}, {3, true}};
    EXPECT_EQ(page.input().chooser->entries, ticked);
    EXPECT_EQ(page.input().sub, 5);
}

TEST(Page, PastesATableGridWholeFromItsFirstDataCell) {
    const TempDir dir;
    Request request;
    request.grid_file = dir.write("t.csv", "51,49\n35,\"4\t5\"\n59,15\n").string();
    const Page page(table_action(), request, Decimals{});
    const GridModel& grid = *page.input().grid("SGrid1");
    // Three rows of two values become a 4 by 3 grid: row 0 and column 0 stay as headings, and the
    // data start at (1, 1).
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.cell(1, 1), "51");
    EXPECT_EQ(grid.cell(2, 2), "4 5");  // a quoted tab stays inside its cell
    EXPECT_EQ(grid.cell(3, 2), "15");
    // A table grid leaves the chooser null; only the raw grid has one.
    EXPECT_EQ(page.input().chooser, nullptr);
}

// The R×R grid starts with three categories and squares a pasted table.
TEST(Page, PastesTheSquareTableSquared) {
    const TempDir dir;
    const ActionInfo square{"jssquare", "R×R", "kf", {grid("SGrid2")}, {}, [](const ActionInput&) { return Outcome{}; }};
    // Even with no file, the square grid opens with 4 rows.
    EXPECT_EQ(Page(square, Request{}, Decimals{}).input().grid("SGrid2")->rowCount(), 4);
    Request request;
    request.grid_file = dir.write("t.csv", "1,2\n3,4\n5,6\n").string();
    const Page page(square, request, Decimals{});
    const GridModel& grid = *page.input().grid("SGrid2");
    // Pasting 3 rows of 2 gives a 4 by 4 grid. The three categories make it square, row 3 gets the
    // heading 变量3 in column 0, and cell(3, 2) holds 6 from the line "5,6".
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(grid.cell(3, 0), "变量3");
    EXPECT_EQ(grid.cell(3, 2), "6");
}

// The batch window's grid as it opens, the file pasted at its first count.
TEST(Page, PastesTheBatchTablesAtTheFirstCount) {
    const TempDir dir;
    const ActionInfo batch{"jsbatch", "批量", "", {grid("StringGrid1")}, {}, [](const ActionInput&) { return Outcome{}; }};
    Request request;
    request.grid_file = dir.write("t.csv", "25,3\n24,6\n").string();
    const Page page(batch, request, Decimals{});
    const GridModel& grid = *page.input().grid("StringGrid1");
    // The batch grid keeps its 201 rows, and the file is pasted from column 2 of row 1. So "25"
    // sits at (1, 2), the 6 of the second line at (2, 3), and row 1 holds 1 in both columns 0 and
    // 1.
    EXPECT_EQ(grid.rowCount(), 201);
    EXPECT_EQ(grid.cell(1, 0), "1");
    EXPECT_EQ(grid.cell(1, 1), "1");
    EXPECT_EQ(grid.cell(1, 2), "25");
    EXPECT_EQ(grid.cell(2, 3), "6");
}

TEST(Page, EmptyTableGridIsTwoByTwo) {
    const Page page(table_action(), Request{}, Decimals{});
    // Row 0 and column 0 around the two-by-two data make the empty table 3 by 3.
    EXPECT_EQ(page.input().grid("SGrid1")->rowCount(), 3);
    EXPECT_EQ(page.input().grid("SGrid1")->columnCount(), 3);
}

TEST(Page, RejectsWhatTheActionCannotUse) {
    Request unknown_control;
    // sgbgsEdit9 is no input of jsraw; the message lists the inputs in declared order and leaves
    // the grid out.
    unknown_control.controls = {{"sgbgsEdit9", "1"}};
    Request grid_without_grid;
    grid_without_grid.grid_file = "x.csv";
    Request select_without_raw_grid;
    select_without_raw_grid.select = std::vector<int>{1};
    // A path that cannot be opened is reported as a CliError while the page is built, not when the
    // action runs.
    Request missing_file;
    missing_file.grid_file = "/nonexistent/x.csv";
    // Requests are held by reference to the locals above, which outlive the array; actions are
    // held by value because the builders return temporaries.
    const struct {
        ActionInfo action;
        const Request& request;
        std::string error;
    } cases[] = {
        {raw_action(), unknown_control, "jsraw has no input \"sgbgsEdit9\"; its inputs are rawEdit1 rawCheck1 rawCheck2"},
        {form_action(), grid_without_grid, "jsform reads no grid; --grid does not apply"},
        {table_action(), select_without_raw_grid,
         "jstable does not read the raw-data grid; --select does not apply"},
        {raw_action(), missing_file, "无法读取文件“/nonexistent/x.csv”。"},
    };
    for (const auto& c : cases) EXPECT_EQ(page_error(c.action, c.request), c.error);
}

// One control of each non-edit kind: a check, a radio, a combo with items C1, C2 and 10, and a
// spinner from 0 to 10 that starts at 2.
ActionInfo options_action() {
    return {"jsoptions", "选项", "",
            {check("optCheck1", "校正"), radio("optRadio1", "单侧"),
             combo("optCombo1", "对照组", {"C1", "C2", "10"}), spinner("optSpin1", "小数位", 0, 10, 2)},
            {},
            [](const ActionInput&) { return Outcome{}; }};
}

// Check boxes and radio buttons take 1 or 0, a combo box an item's caption
// or its index, a spinner a number within its range; the page holds each
// as the window would read it.
TEST(Page, ControlsThatAreNotEditsTakeTheirOwnForms) {
    // Builds a page from only the given controls and returns the texts it holds.
    const auto texts = [](std::map<std::string, std::string> given) {
        Request request;
        request.controls = std::move(given);
        return Page(options_action(), request, Decimals{}).input().texts;
    };
    // When unset, checks and radios start at 0, the combo at index 0 and the spinner at its start
    // of 2.
    EXPECT_EQ(texts({}), (std::map<std::string, std::string>{
                             {"optCheck1", "0"}, {"optRadio1", "0"}, {"optCombo1", "0"}, {"optSpin1", "2"}}));
    // The combo caption C2 is held as its index 1.
    EXPECT_EQ(texts({{"optCheck1", "1"}, {"optRadio1", "1"}, {"optCombo1", "C2"}, {"optSpin1", "7"}}),
              (std::map<std::string, std::string>{
                  {"optCheck1", "1"}, {"optRadio1", "1"}, {"optCombo1", "1"}, {"optSpin1", "7"}}));
    // A numeric caption names its item, not an index.
    EXPECT_EQ(texts({{"optCombo1", "10"}}).at("optCombo1"), "2");
    // "1" matches no caption, so it is read as index 1.
    EXPECT_EQ(texts({{"optCombo1", "1"}}).at("optCombo1"), "1");

    // Each case is refused. A check or radio takes only 1 or 0, and a combo only a known caption
    // or index. A spinner takes only a whole number inside its range, so both 11 and 1.5 fail.
    const struct {
        const char* name;
        const char* text;
        std::string error;
    } cases[] = {
        {"optCheck1", "yes", "optCheck1 is a check; give 1 (checked) or 0"},
        {"optRadio1", "2", "optRadio1 is a radio; give 1 (checked) or 0"},
        {"optCombo1", "C9", "optCombo1 has no item \"C9\"; its items are 0 C1, 1 C2, 2 10"},
        {"optSpin1", "11", "optSpin1 is a spinner from 0 to 10, not \"11\""},
        {"optSpin1", "1.5", "optSpin1 is a spinner from 0 to 10, not \"1.5\""},
    };
    for (const auto& c : cases) {
        Request request;
        request.controls = {{c.name, c.text}};
        EXPECT_EQ(page_error(options_action(), request), c.error);
    }
}

TEST(Page, FlagsOverrideTheDefaultDecimalsOneByOne) {
    Request request;
    request.p_dec = 6;
    // Only the decimals set on the Request replace the defaults: p_dec 6 replaces 3, while
    // test_dec and proc_dec keep 3 and 1.
    const Decimals dec = decimals_for(request, Decimals{3, 3, 1});
    EXPECT_EQ(dec.test_dec, 3);
    EXPECT_EQ(dec.p_dec, 6);
    EXPECT_EQ(dec.proc_dec, 1);
}

// Builds an Outcome with the given view and messages; document and value default to empty.
Outcome outcome(Outcome::View view, std::vector<std::string> messages, std::string document = "",
                std::string value = "") {
    Outcome o;
    o.view = view;
    o.messages = std::move(messages);
    o.document = std::move(document);
    o.value = std::move(value);
    return o;
}

TEST(Show, ExitStatusFollowsWhatTheActionProduced) {
    const std::string doc = "<html><body><table><tr><td>χ²</td><td>3.84</td></tr></table></body></html>";
    // Status is 0 when show prints a document or a value, even after messages; 2 when it prints
    // only messages; and 1 when it prints nothing. A document gains a trailing newline unless
    // as_text turns it into report_text. CR LF inside a message becomes two spaces so each message
    // stays on one line.
    const struct {
        const char* name;
        Outcome outcome;
        bool as_text;
        std::string out;
        std::vector<std::string> messages;
        int status;
    } cases[] = {
        {"report", outcome(Outcome::View::Show, {}, doc), false, doc + "\n", {}, 0},
        {"report as text", outcome(Outcome::View::Show, {}, doc), true, report::report_text(doc), {}, 0},
        {"notice before a report", outcome(Outcome::View::Show, {"提示"}, doc), false, doc + "\n", {"提示"}, 0},
        {"calculator value", outcome(Outcome::View::Keep, {}, "", "0.0500"), false, "0.0500\n", {}, 0},
        {"calculator goes on with 0 after its message",
         outcome(Outcome::View::Keep, {"请输入有效数值"}, "", "1.0000"), false, "1.0000\n", {"请输入有效数值"}, 0},
        {"message only", outcome(Outcome::View::Clear, {"请输入有效数值", "被除数为0"}), false, "",
         {"请输入有效数值", "被除数为0"}, 2},
        {"message with line breaks stays one line", outcome(Outcome::View::Keep, {"第一行\r\n第二行"}), false,
         "", {"第一行  第二行"}, 2},
        {"nothing", outcome(Outcome::View::Clear, {}), false, "", {}, 1},
        {"nothing, view kept", outcome(Outcome::View::Keep, {}), true, "", {}, 1},
    };
    // Each case is named in its failure output so a broken row can be found among the nine.
    for (const auto& c : cases) {
        const Shown shown = show(c.outcome, c.as_text);
        EXPECT_EQ(shown.out, c.out) << c.name;
        EXPECT_EQ(shown.messages, c.messages) << c.name;
        EXPECT_EQ(shown.status, c.status) << c.name;
    }
}

}  // namespace
}  // namespace velmora::cli
