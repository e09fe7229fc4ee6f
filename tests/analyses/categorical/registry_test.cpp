/*
 * Checks the registry of categorical actions and their built-in examples. Each action is looked up
 * by name, and its group, caption and ordered input controls are compared; the batch actions must
 * read StringGrid1 and serve page 9. Each example is then loaded as the window would load it, its
 * grid filled through ExampleGrids, run through its action and checked for a clean result. Finally
 * the example notes' HTML is compared literally.
 */
#include <gtest/gtest.h>

#include "analyses/registry.h"
#include "data/grid_text.h"
#include "tests/analyses/common/fixtures.h"
#include "report/html.h"

namespace velmora {
namespace {

using test::has;

TEST(CategoricalRegistry, ListsEveryActionWithItsInputs) {
    // Control names are compared as ordered lists, so a reordered or renamed input fails even when
    // the set is the same.
    const std::map<std::string, std::vector<std::string>> inputs = {
        {"jssgbgs", {"sgbgsEdit1", "sgbgsEdit2", "sgbgsEdit4", "sgbgsEdit5"}},
        {"jsfssgs", {"fssgsEdit1", "fssgsEdit2", "fssgsEdit4", "fssgsEdit5"}},
        {"jsfslgs", {"fslgsEdit1", "fslgsEdit2", "fslgsEdit5", "fslgsEdit6"}},
        {"jspdzl", {"pdzlEdit1", "pdzlEdit2", "pdzlEdit4", "pdzlEdit5"}},
        {"jszjgl", {"fisherEdit1", "fisherEdit2", "fisherEdit4", "fisherEdit5"}},
        {"jskfpz", {"kfpzEdit1", "kfpzEdit2"}},
        {"jshcl",
         {"hclRadioButton1", "hclRadioButton2", "hclRadioButton3", "hclEdit1", "hclEdit2", "hclCheckBox1",
          "hclCheckBox2", "hclCheckBox3", "SGrid1"}},
        {"jsrrpdzl", {"rrEdit1", "SGrid2"}}};
    for (const auto& [name, controls] : inputs) {
        const ActionInfo* action = find_action(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->group, "kf");
        EXPECT_FALSE(action->caption.empty());
        std::vector<std::string> names;
        for (const auto& control : action->inputs) names.push_back(control.name);
        EXPECT_EQ(names, controls) << name;
    }
    // jskklqjy sits in its own kklq group and reads only SGrid3.
    EXPECT_EQ(find_action("jskklqjy")->grids(), std::vector<std::string>{"SGrid3"});
    EXPECT_EQ(find_action("jskklqjy")->group, "kklq");
    // the batch window's calculations: "批量计算" is kf_sub 9
    for (const char* batch : {"jsplsgb", "jsplpdzl", "jsplqqgl"}) {
        ASSERT_NE(find_action(batch), nullptr) << batch;
        EXPECT_EQ(find_action(batch)->grids(), std::vector<std::string>{"StringGrid1"});
        EXPECT_TRUE(find_action(batch)->serves(9));
    }
}

// The grids an example fills, as the window fills them: a table of counts
// pasted whole, or the raw-data grid from row 1 with its columns ticked.
struct ExampleGrids {
    // Owns the grid and chooser that fill() hands to ActionInput by address, so an ExampleGrids
    // must stay alive until the action has run; the test keeps one per loop iteration.
    GridModel grid;
    ColumnChooser chooser;

    void fill(const Example& example, ActionInput& input) {
        // Examples without a grid name leave the input untouched.
        if (example.grid_name.empty()) return;
        if (example.grid_name == "SGrid3") {
            // Raw data goes into a 200×101 grid, with cells placed from row 1 and column 1 so row
            // 0 and column 0 stay empty, plus one ticked chooser entry per column of the first
            // row, numbered from 1.
            grid = GridModel(200, 101);
            chooser.entries.clear();
            for (std::size_t r = 0; r < example.grid.size(); ++r)
                for (std::size_t c = 0; c < example.grid[r].size(); ++c)
                    grid.setCell(int(r) + 1, int(c) + 1, example.grid[r][c]);
            // This reads front(), so a raw-data example needs at least one row.
            for (std::size_t c = 1; c <= example.grid.front().size(); ++c) chooser.entries.push_back({int(c), true});
            input.chooser = &chooser;
        } else {
            std::string text;
            for (const auto& row : example.grid) {
                // A count table becomes tab-separated, CRLF-ended text, e.g. rows {1,2},{3,4} give
                // "1\t2\r\n3\t4\r\n", which is pasted whole into a fresh 3×3 grid; the paste flag
                // is true only for SGrid2.
                for (std::size_t c = 0; c < row.size(); ++c) text += (c ? "\t" : "") + row[c];
                text += "\r\n";
            }
            grid = GridModel(3, 3);
            pasteWholeTable(grid, text, example.grid_name == "SGrid2");
        }
        // The grid is registered under the example's own grid name, whichever branch ran.
        input.grids[example.grid_name] = &grid;
    }
};

// The example button types the data into the page and runs its action; the
// note shows once under the report.
TEST(CategoricalRegistry, EveryExampleRunsCleanly) {
    // Maps each (group, page) pair to the action its example must name; the pair also feeds
    // find_example and input.sub.
    const std::map<std::pair<std::string, int>, std::string> actions = {
        {{"kf", 1}, "jssgbgs"}, {{"kf", 2}, "jsfssgs"}, {{"kf", 3}, "jsfslgs"}, {{"kf", 4}, "jshcl"},
        {{"kf", 5}, "jspdzl"},  {{"kf", 6}, "jsrrpdzl"}, {{"kf", 7}, "jszjgl"}, {{"kf", 8}, "jskfpz"},
        {{"kklq", 1}, "jskklqjy"}};
    for (const auto& [key, name] : actions) {
        const auto& [group, sub] = key;
        const Example* example = find_example(group, sub);
        ASSERT_NE(example, nullptr) << sub;
        EXPECT_EQ(example->action, name);
        ActionInput input;
        ExampleGrids grids;
        grids.fill(*example, input);
        input.texts = example->texts;
        input.example_note = example->note;
        input.sub = sub;
        const Outcome out = find_action(name)->run(input);
        EXPECT_TRUE(out.messages.empty()) << sub;
        // jskfpz reports a single value rather than a document, so only that value is checked.
        if (name == "jskfpz") {
            EXPECT_EQ(out.value, "0.3291");
        } else {
            EXPECT_EQ(out.view, Outcome::View::Show) << sub;
            // The note counts as used exactly when the example has a non-empty one, and it then
            // appears in the report.
            EXPECT_EQ(out.example_note_used, !example->note.empty());
            if (!example->note.empty()) {
                EXPECT_TRUE(has(out.document, example->note));
            }
        }
    }
}

TEST(CategoricalRegistry, ExampleNotesShowTheData) {
    // Notes are compared byte for byte, including the extra closing </tr> after each table.
    EXPECT_EQ(find_example("kf", 1)->note,
              report::table_open_99 +
                  "<tr><td>药物分组</td><td>有效</td><td>无效</td><td>合计</td></tr>"
                  "<tr><td>胞磷胆碱组</td><td>25</td><td>3</td><td>28</td></tr>"
                  "<tr><td>神经节苷脂组</td><td>24</td><td>6</td><td>30</td></tr>"
                  "<tr><td>合计</td><td>49</td><td>9</td><td>58</td></tr></table></tr>");
    EXPECT_EQ(find_example("kf", 7)->note,
              report::table_open_99 +
                  "<tr><td>组别</td><td>阳性</td><td>阴性</td><td>例数</td></tr>"
                  "<tr><td>非预防组</td><td>7</td><td>2</td><td>9</td></tr>"
                  "<tr><td>预防注射组</td><td>2</td><td>6</td><td>8</td></tr>"
                  "<tr><td>合计</td><td>9</td><td>8</td><td>17</td></tr></table></tr>");
    EXPECT_EQ(find_example("kf", 5)->note,
              report::table_open_99 +
                  "<tr><td colspan=\"2\" rowspan=\"2\">A培养基</td><td colspan=\"2\">B培养基</td>"
                  "<td rowspan=\"2\">合计</td></tr><tr><td>+</td><td>-</td></tr>"
                  "<tr><td colspan=\"2\">+</td><td>48</td><td>24</td><td>72</td></tr>"
                  "<tr><td colspan=\"2\">-</td><td>20</td><td>106</td><td>126</td></tr>"
                  "<tr><td colspan=\"2\">合计</td><td>68</td><td>130</td><td>198</td></tr>"
                  "</table></tr>");
    EXPECT_EQ(find_example("kf", 4)->note,
              report::table_open_99 +
                  "<tr><td>组别</td><td>有效</td><td>无效</td><td>合计</td></tr>"
                  "<tr><td>西药组</td><td>51</td><td>49</td><td>100</td></tr>"
                  "<tr><td>中药组</td><td>35</td><td>45</td><td>80</td></tr>"
                  "<tr><td>中西医结合组</td><td>59</td><td>15</td><td>74</td></tr>"
                  "<tr><td>合计</td><td>145</td><td>109</td><td>254</td></tr></table></tr>");
    EXPECT_EQ(find_example("kf", 6)->note,
              report::table_open_99 +
                  "<tr><td colspan=\"2\" rowspan=\"2\">甲试剂</td><td colspan=\"3\">乙试剂</td>"
                  "<td rowspan=\"2\">合计</td></tr><tr><td>+</td><td>++</td><td>+++</td></tr>"
                  "<tr><td colspan=\"2\">+</td><td>30</td><td>28</td><td>20</td><td>78</td></tr>"
                  "<tr><td colspan=\"2\">++</td><td>6</td><td>18</td><td>28</td><td>52</td></tr>"
                  "<tr><td colspan=\"2\">+++</td><td>35</td><td>17</td><td>25</td><td>77</td></tr>"
                  "<tr><td colspan=\"2\">合计</td><td>71</td><td>63</td><td>73</td><td>207</td></tr>"
                  "</table></tr>");
    // the text copy reads the paired notes as tables
    EXPECT_TRUE(has(report::htmlcopy(find_example("kf", 5)->note), "\t+\t48\t24\t72\r\n"));
    // Through htmlcopy, data rows of the spanned notes come out as tab-separated cells ending in
    // CRLF, with a tab before each row label.
    EXPECT_TRUE(has(report::htmlcopy(find_example("kf", 6)->note), "\t+++\t35\t17\t25\t77\r\n"));
    // The kklq note is checked only for its closing sentence, not compared whole.
    EXPECT_TRUE(has(find_example("kklq", 1)->note, "，并得出结论：至少有一种止痛药的疗效与其他止痛药不同。"));
}

}  // namespace
}  // namespace velmora
