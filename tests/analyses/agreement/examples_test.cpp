// The agreement page's examples: what each loads, that it runs to its
// report, and the note beneath.
#include <gtest/gtest.h>

#include "analyses/agreement/agreement.h"
#include "analyses/registry.h"
#include "data/chooser.h"
#include "fixtures.h"
#include "report/html.h"

namespace velmora::test {
namespace {

// Keeps all_examples' order for group "yzx"; both tests index this list, and their expected tables
// rely on that order.
std::vector<const Example*> agreement_examples_listed() {
    std::vector<const Example*> found;
    for (const Example& example : all_examples())
        if (example.group == "yzx") found.push_back(&example);
    return found;
}

// The example as the window runs it: grid from row 1, every column with
// data ticked, the example's texts over the page's starting ones.
Outcome run_example(const Example& example) {
    GridModel grid(static_cast<int>(example.grid.size()) + 2, 12);
    ColumnChooser chooser;
    ahyjsl(chooser);
    for (std::size_t r = 0; r < example.grid.size(); ++r)
        for (std::size_t c = 0; c < example.grid[r].size(); ++c) {
            grid.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, example.grid[r][c]);
            // A column is ticked at each non-empty cell, so columns holding only empty cells stay
            // unticked.
            if (!example.grid[r][c].empty()) checkjsl(chooser, static_cast<int>(c) + 1);
        }
    ActionInput input;
    // An example naming only yzxComboBox1 runs with its own value there and "0" in yzxComboBox2.
    input.texts = {{"yzxComboBox1", "0"}, {"yzxComboBox2", "0"}};
    for (const auto& [name, text] : example.texts) input.texts[name] = text;
    input.grids["SGrid3"] = &grid;
    input.chooser = &chooser;
    input.sub = example.sub;
    input.example_note = example.note;
    return jsyzxjy(input);
}

TEST(AgreementExamples, EachRunsToItsReportWithTheNote) {
    // One row per listed example, in list order: four Kappa kinds under sub 1, then sub 2 and sub
    // 3 with no kind.
    const struct {
        int sub;
        const char* kind;  // the Kappa kind the example serves, or ""
        Lines first_rows;
        const char* note_start;
    } expected[] = {
        {1, "简单Kappa", {"\t简单Kappa系数", "Kappa值\t0.7514"}, "&nbsp;&nbsp;在某种注射液的临床试验评价中"},
        {1, "加权Kappa(线性)", {"\t加权Kappa系数(线性)", "Kappa值\t0.6869"}, "&nbsp;&nbsp;甲乙2名检验师"},
        {1, "加权Kappa(二次)", {"\t加权Kappa系数(二次)", "Kappa值\t0.7413"}, "&nbsp;&nbsp;甲乙2名检验师"},
        {1, "Fleiss Kappa", {"\tFleiss Kappa系数", "Fleiss Kappa值\t0.3349"}, "&nbsp;&nbsp;7位评估师"},
        {2, "", {"\tKendall协调系数", "Kendall's W\t0.6334"}, "4位评估师对同一批8个样本进行打分(1~5)"},
        {3, "", {"\tICC组内相关系数", "\t双向混合/随机 一致性", "\t相关系数\t95% CI",
                 "单个测量ICC(C,1)\t0.7295\t0.4261~0.9279"},
         "4位评估师对同一批8个样本进行打分(0~9)"},
    };
    const auto examples = agreement_examples_listed();
    // ASSERT stops the test on a count mismatch, so expected[i] below stays in range.
    ASSERT_EQ(examples.size(), std::size(expected));
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const Example& example = *examples[i];
        const auto& want = expected[i];
        EXPECT_EQ(example.sub, want.sub);
        EXPECT_EQ(example.action, "jsyzxjy");
        // An empty kind string has '\0' first, so this tests whether there is a kind.
        if (*want.kind) {
            EXPECT_EQ(example.chosen_by, "yzxComboBox1");
            const auto& kinds = find_action("jsyzxjy")->input("yzxComboBox1")->items;
            // The example stores its kind as an index in text; it must name the same item in the
            // action's yzxComboBox1 list.
            EXPECT_EQ(kinds.at(std::stoul(example.texts.at("yzxComboBox1"))), want.kind);
        } else {
            EXPECT_TRUE(example.chosen_by.empty());
        }
        EXPECT_TRUE(example.note.starts_with(want.note_start)) << example.note;
        const Outcome out = run_example(example);
        // The kind labels a failure; it prints empty for subs 2 and 3.
        EXPECT_TRUE(out.messages.empty()) << want.kind;
        const Lines lines = table_lines(out);
        ASSERT_GE(lines.size(), want.first_rows.size());
        // Only the leading table lines are compared, so rows after them may change without
        // failing.
        EXPECT_EQ((Lines{lines.begin(), lines.begin() + want.first_rows.size()}), want.first_rows) << want.kind;
        // The note must appear in the document unchanged.
        EXPECT_NE(out.document.find(example.note), std::string::npos);
    }
}

// Each note repeats its data in a table; the text copy shows it as rows.
TEST(AgreementExamples, NotesRepeatTheData) {
    // Indices refer to this list's order; index 2 has no table checked here.
    const auto examples = agreement_examples_listed();
    const struct {
        std::size_t index;
        const char* header;
        const char* row;
    } tables[] = {
        {0, "乙\\甲\t显效\t有效\t无效\r\n", "有效\t15\t158\t18\r\n"},
        {1, "\t-\t+\t++\t+++\r\n", "+++\t0\t1\t2\t3\r\n"},
        {3, "ID\t评1\t评2\t评3\t评4\t评5\t评6\t评7\r\n", "15\t2\t2\t2\t2\t2\t2\t2\r\n"},
        {4, "ID\t评1\t评2\t评3\t评4\r\n", "8\t5\t4\t5\t5\r\n"},
        {5, "ID\t评1\t评2\t评3\t评4\r\n", "3\t3\t8\t1\t4\r\n"},
    };
    for (const auto& t : tables) {
        // The expected strings require htmlcopy to give cells split by tabs and rows ending in
        // "\r\n".
        const std::string text = report::htmlcopy(examples[t.index]->note);
        EXPECT_NE(text.find(t.header), std::string::npos) << text;
        EXPECT_NE(text.find(t.row), std::string::npos) << text;
    }
    // For example 3, the table must follow "非常高。" and three <br> directly.
    EXPECT_NE(examples[3]->note.find("非常高。<br><br><br>" + report::table_open_99), std::string::npos);
}

}  // namespace
}  // namespace velmora::test
