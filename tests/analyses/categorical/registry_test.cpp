#include <gtest/gtest.h>

#include "analyses/registry.h"
#include "helpers.h"
#include "report/html.h"

namespace velmora {
namespace {

using testing::has;

TEST(CategoricalRegistry, ListsEveryActionWithItsInputs) {
    const std::map<std::string, std::vector<std::string>> inputs = {
        {"jssgbgs", {"sgbgsEdit1", "sgbgsEdit2", "sgbgsEdit4", "sgbgsEdit5"}},
        {"jsfssgs", {"fssgsEdit1", "fssgsEdit2", "fssgsEdit4", "fssgsEdit5"}},
        {"jsfslgs", {"fslgsEdit1", "fslgsEdit2", "fslgsEdit5", "fslgsEdit6"}},
        {"jspdzl", {"pdzlEdit1", "pdzlEdit2", "pdzlEdit4", "pdzlEdit5"}},
        {"jszjgl", {"fisherEdit1", "fisherEdit2", "fisherEdit4", "fisherEdit5"}},
        {"jskfpz", {"kfpzEdit1", "kfpzEdit2"}}};
    for (const auto& [name, controls] : inputs) {
        const ActionInfo* action = find_action(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->group, "kf");
        EXPECT_FALSE(action->caption.empty());
        std::vector<std::string> names;
        for (const auto& control : action->inputs) names.push_back(control.name);
        EXPECT_EQ(names, controls) << name;
    }
}

// The example button types the data into the page and runs its action; the
// note shows once under the report.
TEST(CategoricalRegistry, EveryExampleRunsCleanly) {
    const std::map<int, std::string> actions = {{1, "jssgbgs"}, {2, "jsfssgs"}, {3, "jsfslgs"},
                                                {5, "jspdzl"},  {7, "jszjgl"},  {8, "jskfpz"}};
    for (const auto& [sub, name] : actions) {
        const Example* example = find_example("kf", sub);
        ASSERT_NE(example, nullptr) << sub;
        EXPECT_EQ(example->action, name);
        ActionInput input;
        input.texts = example->texts;
        input.example_note = example->note;
        input.sub = sub;
        const Outcome out = find_action(name)->run(input);
        EXPECT_TRUE(out.messages.empty()) << sub;
        if (name == "jskfpz") {
            EXPECT_EQ(out.value, "0.3291");
        } else {
            EXPECT_EQ(out.view, Outcome::View::Show) << sub;
            EXPECT_EQ(out.example_note_used, !example->note.empty());
            if (!example->note.empty()) {
                EXPECT_TRUE(has(out.document, example->note));
            }
        }
    }
    EXPECT_EQ(find_example("kf", 4), nullptr);
    EXPECT_EQ(find_example("kf", 6), nullptr);
}

TEST(CategoricalRegistry, ExampleNotesShowTheData) {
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
    // the text copy reads the paired note as a table
    EXPECT_TRUE(has(report::htmlcopy(find_example("kf", 5)->note), "\t+\t48\t24\t72\r\n"));
}

}  // namespace
}  // namespace velmora
