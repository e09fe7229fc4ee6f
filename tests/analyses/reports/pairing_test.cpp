// One rule for every analysis that pairs the values of several columns by
// grid row: a row where one of the columns is blank, "*", a text, or below
// the end of a shorter column is left out, and the report says how many
// rows were. The report is otherwise the one of the complete rows alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

struct PairingCase {
    const char* action;
    int sub;
    int columns;  // ticked, from C1
    bool binary;  // Cochran's Q reads ones and zeros
    Texts texts;
};

// Three left out: a blank in B, a text in A, and a value of A below the end
// of the others.
const std::vector<Column> kGapped{{"1.2", "2.3", "3.1", "4.4", "5.0", "x", "6.1", "7.3", "8.2"},
                                  {"2.1", "3.3", "", "4.0", "6.2", "5.5", "7.9", "8.1"},
                                  {"5.2", "3.1", "4.4", "2.2", "1.9", "3.3", "2.8", "1.1"}};
const std::vector<Column> kComplete{{"1.2", "2.3", "4.4", "5.0", "6.1", "7.3"},
                                    {"2.1", "3.3", "4.0", "6.2", "7.9", "8.1"},
                                    {"5.2", "3.1", "2.2", "1.9", "2.8", "1.1"}};
const std::vector<Column> kGappedBinary{{"1", "0", "1", "1", "0", "x", "1", "1", "0"},
                                        {"0", "0", "", "1", "0", "1", "1", "0"},
                                        {"1", "1", "0", "1", "0", "1", "0", "1"}};
const std::vector<Column> kCompleteBinary{{"1", "0", "1", "0", "1", "1"},
                                          {"0", "0", "1", "0", "1", "0"},
                                          {"1", "1", "1", "0", "0", "1"}};

Lines lines_of(const PairingCase& c, const std::vector<Column>& data) {
    const std::vector<Column> columns(data.begin(), data.begin() + c.columns);
    const std::vector<std::string> names{"A", "B", "C"};
    PageState page(c.sub, {names.begin(), names.begin() + c.columns}, columns);
    for (const auto& [name, text] : c.texts) page.texts[name] = text;
    const Outcome out = find_action(c.action)->run(page.input());
    EXPECT_EQ(out.view, Outcome::View::Show) << c.action << " sub " << c.sub;
    return table_lines(out);
}

TEST(PairedColumns, IncompleteRowsAreLeftOutAndCounted) {
    const std::string note = "\t*有3行数据不完整(空白或非数值)，未参与计算";
    const std::vector<PairingCase> cases = {
        {"jsxgfx", 1, 2, false, {}},                          // Pearson
        {"jsxgfx", 2, 2, false, {}},                          // Spearman
        {"jsxgfx", 3, 2, false, {}},                          // Kendall
        {"jsxgfx", 4, 3, false, {{"xgfxComboBox4", "0"}}},    // partial
        {"jshgfx", 1, 2, false, {}},                          // simple regression
        {"jshgfx", 2, 3, false, {}},                          // multiple regression
        {"jstjy", 3, 2, false, {}},                           // paired t
        {"jszhjy", 1, 2, false, {}},                          // paired signed-rank
        {"jsfcfx", 2, 3, false, {}},                          // randomised blocks
        {"jsfcfx", 3, 3, false, {{"cfclEdit1", "时间"}}},     // repeated measures
        {"jskklqjy", 1, 3, true, {}},                         // Cochran's Q
        {"jsyzxjy", 2, 3, false, {}},                         // Kendall's W
        {"jsyzxjy", 3, 3, false, {}},                         // ICC
    };
    for (const PairingCase& c : cases) {
        Lines gapped = lines_of(c, c.binary ? kGappedBinary : kGapped);
        const Lines complete = lines_of(c, c.binary ? kCompleteBinary : kComplete);
        EXPECT_EQ(std::count(gapped.begin(), gapped.end(), note), 1) << c.action << " sub " << c.sub;
        EXPECT_EQ(std::find(complete.begin(), complete.end(), note), complete.end());
        std::erase(gapped, note);
        EXPECT_EQ(gapped, complete) << c.action << " sub " << c.sub;
    }
}

}  // namespace
}  // namespace velmora::test
