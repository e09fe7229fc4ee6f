// Every message of the variance-homogeneity page in its order, and what
// becomes of the result view: the variance tests empty the view before
// reading the grid.
#include <gtest/gtest.h>

#include "analyses/variance/variance.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

// Expected as the first message whenever the grid holds more data columns than are ticked; in the
// "unticked data" cases it comes before any other message the test raises.
const char* const kNotice = "提示：表中数据列多于选择列，将对选择列进行分析。";

// One page setup and what it must produce: columns filled from C1, the ticked column numbers, the
// input texts, the messages in their order and the result view. `action` is a function pointer, so
// any action taking an ActionInput can be listed.
struct MessageCase {
    const char* what;
    Outcome (*action)(const ActionInput&);
    int sub;
    std::vector<Column> columns;
    std::vector<int> checked;
    std::map<std::string, std::string> texts;
    std::vector<std::string> messages;
    Outcome::View view;
};

TEST(VarianceMessages, InOrderWithTheirClearingMoments) {
    using V = Outcome::View;
    // a, b and c have spread; `one` holds a single value; `same` has zero variance. Mixing them
    // picks which check fires first.
    const Column a{"1", "2", "4"}, b{"3", "5", "6"}, c{"2", "7", "9"}, one{"5"}, same{"3", "3", "3"};
    // Only the last case shows a report: the notice alone does not stop Levene's test. In
    // "Bartlett, unticked data" the zero-variance column is C1, so the message names the first
    // selected column.
    const std::vector<MessageCase> cases = {
        {"F, three columns", variance_homogeneity, 1, {a, b, c}, {1, 2, 3}, {}, {"请选择两个计算列"}, V::Clear},
        {"F, zero variance", variance_homogeneity, 1, {a, same}, {1, 2}, {}, {"方差=0,不能计算F检验。"}, V::Clear},
        {"F, no usable column", variance_homogeneity, 1, {one, one}, {1, 2}, {}, {}, V::Clear},
        {"Bartlett, one column", variance_homogeneity, 2, {a, one}, {1, 2}, {}, {"请选择两个及以上计算列"}, V::Clear},
        {"Bartlett, zero variance", variance_homogeneity, 2, {a, same, c}, {1, 2, 3}, {}, {"第2选择列的方差为0，不能计算。"}, V::Clear},
        {"Bartlett, unticked data", variance_homogeneity, 2, {same, a, c}, {1, 2}, {}, {kNotice, "第1选择列的方差为0，不能计算。"}, V::Clear},
        {"Levene, one column", variance_homogeneity, 3, {a}, {1, 2}, {}, {"请选择两个及以上计算列"}, V::Clear},
        {"Levene, zero variance", variance_homogeneity, 3, {same, a}, {1, 2}, {}, {"第1选择列的方差为0，不能计算。"}, V::Clear},
        // Deviations from the means 1, 1 and 2, 2: no spread within the groups.
        {"Levene, no spread of deviations", variance_homogeneity, 3, {{"1", "3"}, {"2", "6"}}, {1, 2}, {}, {"计算出错，请检查数据合理性。"}, V::Clear},
        {"Levene, unticked data", variance_homogeneity, 3, {a, b, c}, {1, 2}, {}, {kNotice}, V::Show},
    };
    // No headers are given. `check` replaces the ticked set, so C3 in the unticked cases is data
    // that is left out.
    for (const auto& c : cases) {
        PageState page(c.sub, {}, c.columns);
        page.check(c.checked);
        page.texts = c.texts;
        const Outcome out = c.action(page.input());
        EXPECT_EQ(out.messages, c.messages) << c.what;
        EXPECT_EQ(out.view, c.view) << c.what;
        // Every case here expects Clear or Show, so each must empty the view before reading the
        // grid, even when it stops with a message or with none.
        EXPECT_EQ(out.cleared_first, c.view != Outcome::View::Keep) << c.what;
        EXPECT_TRUE(out.status.empty()) << c.what;
    }
}

}  // namespace
}  // namespace velmora::test
