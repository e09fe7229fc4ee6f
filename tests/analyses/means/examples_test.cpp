/*
 * Checks the action registry and the registered examples of both pages. Action names must resolve
 * through find_action to their group, with a run callable attached. Each sub-analysis's example,
 * found with find_example, is loaded into a PageState by run_example and run by its action name.
 * The result is then compared with an expected first report line or returned value. Other tests
 * check the column names, row counts and notes that the raw-data examples carry.
 */
#include <gtest/gtest.h>

#include <set>

#include "analyses/registry.h"
#include "fixtures.h"

namespace velmora::test {
namespace {

// Loads an example the way the example button does: its texts, its grid with
// all columns it fills checked, its note; then runs its action by name.
Outcome run_example(const Example& example) {
    PageState page;
    page.texts = example.texts;
    page.sub = example.sub;
    page.note = example.note;
    // Examples without raw data leave the page's grid as default-constructed.
    if (!example.grid.empty()) {
        const std::size_t width = example.grid.front().size();
        // setCell is called with 1-based indices, and an example's first row holds the column
        // names, so the model is one larger each way: a 14-row, 2-column example gives a 15 by 3
        // model with names in row 1.
        page.grid = GridModel(static_cast<int>(example.grid.size()) + 1, static_cast<int>(width) + 1);
        for (std::size_t r = 0; r < example.grid.size(); ++r)
            for (std::size_t c = 0; c < example.grid[r].size(); ++c)
                page.grid.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, example.grid[r][c]);
    }
    const ActionInfo* action = find_action(example.action);
    // An unknown action name gives a default-constructed Outcome instead of failing here.
    if (action == nullptr) return {};
    return action->run(page.input());
}

TEST(Registry, EveryActionOfBothPagesIsListedWithItsGroup) {
    // Each pair is an action name and the group it must report, four names per group.
    const std::vector<std::pair<const char*, const char*>> actions = {
        {"jsdlybtjy", "tjy"}, {"jsdybtjy", "tjy"}, {"jstjy", "tjy"}, {"jstjypz", "tjy"},
        {"jsdlybzjy", "zjy"}, {"jsdybzjy", "zjy"}, {"jszjy", "zjy"}, {"jszjypz", "zjy"}};
    for (const auto& [name, group] : actions) {
        const ActionInfo* action = find_action(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->group, group) << name;
        EXPECT_TRUE(static_cast<bool>(action->run)) << name;
    }
    // Only these two are checked for the grids they read: jstjy reads SGrid3, jsdlybtjy reads
    // none.
    EXPECT_EQ(find_action("jstjy")->grids(), std::vector<std::string>{"SGrid3"});
    EXPECT_TRUE(find_action("jsdlybtjy")->grids().empty());
}

TEST(Examples, EverySubAnalysisHasOneAndItRuns) {
    // first_line_or_value is compared with the first report line when the outcome is shown,
    // otherwise with out.value; tjy 6 and zjy 5 are the value-only cases.
    struct Case { const char* group; int sub; const char* first_line_or_value; };
    const std::vector<Case> cases = {
        {"tjy", 1, "\t描述性统计量"}, {"tjy", 2, "\t描述性统计量"}, {"tjy", 3, "\t描述性统计量"},
        {"tjy", 4, "\t单样本t检验"}, {"tjy", 5, "\t描述性统计量"}, {"tjy", 6, "0.0852"},
        {"zjy", 1, "\t描述性统计量"}, {"zjy", 2, "\t描述性统计量"}, {"zjy", 3, "\t单样本Z检验"},
        {"zjy", 4, "\t描述性统计量"}, {"zjy", 5, "0.0500"},
    };
    for (const auto& c : cases) {
        const Example* example = find_example(c.group, c.sub);
        ASSERT_NE(example, nullptr) << c.group << c.sub;
        const Outcome out = run_example(*example);
        EXPECT_TRUE(out.messages.empty()) << c.group << c.sub;
        if (out.view == Outcome::View::Show) {
            EXPECT_EQ(report_lines(out).front(), c.first_line_or_value) << c.group << c.sub;
            EXPECT_NE(out.document.find(example->note), std::string::npos) << c.group << c.sub;
            EXPECT_TRUE(out.example_note_used) << c.group << c.sub;
            EXPECT_TRUE(prints_no_bad_number(out.document));
        } else {
            EXPECT_EQ(out.value, c.first_line_or_value) << c.group << c.sub;
            EXPECT_TRUE(example->note.empty());
        }
    }
}

TEST(Examples, RawDataExamplesFillTheirColumns) {
    struct Case { const char* group; int sub; std::vector<std::string> names; std::size_t rows; };
    const std::vector<Case> cases = {
        {"tjy", 2, {"高蛋白组", "低蛋白组"}, 14}, {"tjy", 3, {"饮用前", "饮用后"}, 13},
        {"tjy", 5, {"难产新生儿体重"}, 36},      {"zjy", 2, {"对照组", "实验组"}, 56},
        {"zjy", 4, {"难产新生儿体重"}, 36},
    };
    for (const auto& c : cases) {
        const Example* example = find_example(c.group, c.sub);
        ASSERT_NE(example, nullptr);
        EXPECT_EQ(example->grid_name, "SGrid3");
        EXPECT_EQ(example->grid.front(), c.names);
        // The count includes the names row: tjy 2 has 13 data rows (the longer of its 12 and 13
        // values) plus names, so 14; tjy 5 has 35 weights plus names, so 36.
        EXPECT_EQ(example->grid.size(), c.rows) << c.group << c.sub;
    }
    // The triglyceride example keeps the published first three pairs.
    const auto& grid = find_example("zjy", 2)->grid;
    // Index 0 is the names row, so rows 1 to 3 are the first three data pairs.
    EXPECT_EQ((std::vector<std::vector<std::string>>{grid[1], grid[2], grid[3]}),
              (std::vector<std::vector<std::string>>{{"1.28", "3.34"}, {"2.40", "1.65"}, {"1.47", "2.72"}}));
}

TEST(Examples, NotesOfTheRawDataExamplesAreTheTextbookQuestions) {
    EXPECT_EQ(find_example("tjy", 2)->note,
              "&nbsp;&nbsp;给两组小白鼠分别饲养以高蛋白和低蛋白饲料，4周后体重增加量的均数是否相等。方差不齐用t'检验。");
    EXPECT_EQ(find_example("tjy", 5)->note, "&nbsp;&nbsp;难产儿出生体重与一般新生儿体重有无差异");
    EXPECT_EQ(find_example("zjy", 4)->note, "&nbsp;&nbsp;难产儿出生体重与一般新生儿体重有无差异");
    // "&nbsp;" is six characters, so these checks pin the zjy 1 note to exactly one leading space
    // entity, unlike the two that open the other notes.
    EXPECT_EQ(find_example("zjy", 1)->note.substr(0, 6), "&nbsp;");
    EXPECT_NE(find_example("zjy", 1)->note.substr(6, 6), "&nbsp;");
}

}  // namespace
}  // namespace velmora::test
