// Every message of the rank-sum page in its order, and what becomes of the
// result view: the tests read the grid first and end silently on no data,
// keeping the last report.
#include <gtest/gtest.h>

#include "analyses/rank/actions.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

// Expected alone when Kruskal-Wallis has data in columns left unticked; the report is still shown.
const char* const kNotice = "提示：表中数据列多于选择列，将对选择列进行分析。";

struct MessageCase {
    const char* what;
    Outcome (*action)(const ActionInput&);
    int sub;
    std::vector<Column> columns;
    std::vector<int> checked;
    std::map<std::string, std::string> texts;
    std::vector<std::string> messages;
    Outcome::View view;
    // Cases without a trailing status expect an empty one.
    const char* status = "";  // why an end without report or message came
};

TEST(RankMessages, InOrderWithTheirClearingMoments) {
    using V = Outcome::View;
    // Columns a, b and c hold three numbers each; one holds a single number, too few for any test.
    const Column a{"1", "2", "4"}, b{"3", "5", "6"}, c{"2", "7", "9"}, one{"5"}, same{"3", "3", "3"};
    // Sub-analysis 4 reads these two radio texts to choose the two-group ranked test or
    // Kruskal-Wallis.
    const std::map<std::string, std::string> two_groups{{"zhjyRadioButton1", "1"}, {"zhjyRadioButton2", "0"}};
    const std::map<std::string, std::string> many_groups{{"zhjyRadioButton1", "0"}, {"zhjyRadioButton2", "1"}};
    // Columns holding at most one number end with a status and no message, keeping the view; wrong
    // column counts or lengths give one message and clear it.
    const std::vector<MessageCase> cases = {
        {"two samples, three columns", rank_sum_test, 3, {a, b, c}, {1, 2, 3}, {}, {"请选择两个计算列"}, V::Clear},
        {"two samples, one usable column", rank_sum_test, 3, {a, one}, {1, 2}, {}, {"请选择两个计算列"}, V::Clear},
        {"two samples, no usable column", rank_sum_test, 3, {one, {"x", "2"}}, {1, 2}, {}, {}, V::Keep,
         "所选列中没有两个以上的数值"},
        {"paired, three columns", rank_sum_test, 1, {a, b, c}, {1, 2, 3}, {}, {"请选择两个计算列"}, V::Clear},
        {"paired, one column", rank_sum_test, 1, {a, b}, {1}, {}, {"请选择两个计算列"}, V::Clear},
        {"paired, one complete row", rank_sum_test, 1, {{"1", "", "3"}, {"", "5", "6"}}, {1, 2}, {}, {}, V::Keep,
         "所选列中没有两行以上完整的数值"},
        {"one sample, two columns", rank_sum_test, 2, {a, b}, {1, 2}, {{"zhjyEdit1", "2"}}, {"请选择一个计算列"}, V::Clear},
        {"one sample, letters", rank_sum_test, 2, {a}, {1}, {{"zhjyEdit1", "2a"}}, {"请输入有效检验值"}, V::Clear},
        {"one sample, no test value", rank_sum_test, 2, {a}, {1}, {}, {"请输入有效检验值"}, V::Clear},
        {"one sample, no column", rank_sum_test, 2, {one}, {1}, {{"zhjyEdit1", "x"}}, {}, V::Keep,
         "所选列中没有两个以上的数值"},
        {"ranked two groups, three columns", rank_sum_test, 4, {a, b, c}, {1, 2, 3}, two_groups, {"请选择两个计算列"}, V::Clear},
        {"ranked two groups, lengths", rank_sum_test, 4, {a, {"1", "2"}}, {1, 2}, two_groups, {"两个计算列行数不一致"}, V::Clear},
        {"Kruskal-Wallis, one column", rank_sum_test, 4, {a, one}, {1, 2}, many_groups, {"请选择多个计算列"}, V::Clear},
        {"Kruskal-Wallis, lengths", rank_sum_test, 4, {a, b, {"1", "2"}}, {1, 2, 3}, many_groups, {"计算列行数不一致"}, V::Clear},
        {"Kruskal-Wallis, unticked data", rank_sum_test, 4, {a, b, c}, {1, 2}, many_groups, {kNotice}, V::Show},
        {"no such sub-analysis", rank_sum_test, 99, {a, b}, {1, 2}, {}, {}, V::Keep},
    };
    for (const auto& c : cases) {
        PageState page(c.sub, {}, c.columns);
        page.check(c.checked);
        page.texts = c.texts;
        const Outcome out = c.action(page.input());
        // Messages compare as whole ordered lists, so an extra or reordered message fails.
        EXPECT_EQ(out.messages, c.messages) << c.what;
        EXPECT_EQ(out.view, c.view) << c.what;
        // The view is cleared before any work exactly when it ends as Clear or Show; Keep,
        // including the unknown sub 99, leaves the last report in place.
        EXPECT_EQ(out.cleared_first, c.view != Outcome::View::Keep) << c.what;
        EXPECT_EQ(out.status, c.status) << c.what;
    }
}

}  // namespace
}  // namespace velmora::test
