/*
 * Checks the two P-value calculators. Each one reads its edits, writes the two-sided P into one
 * output edit and also returns it as the value. It keeps the view and clears nothing. A statistic
 * that is not a number gives its message and the P for zero. Degrees of freedom that fail give a
 * dash with the reason.
 */
#include <gtest/gtest.h>

#include "analyses/means/mean_tests.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

using Messages = std::vector<std::string>;

// p_dec is the page's P decimals, and p is the expected text, both written to the output edit and
// returned as the value.
struct Case {
    Texts texts;
    int p_dec;
    Messages messages;
    const char* p;
};

// Every case must leave the view unchanged, clear nothing first and write exactly one edit, the
// output.
void expect_calculator(Outcome (*action)(const ActionInput&), const char* output, const Case& c,
                       const char* focus) {
    PageState page;
    page.texts = c.texts;
    page.dec.p_dec = c.p_dec;
    const Outcome out = action(page.input());
    EXPECT_EQ(out.messages, c.messages) << c.p;
    EXPECT_EQ(out.value, c.p);
    EXPECT_EQ(out.edits, (std::map<std::string, std::string>{{output, c.p}}));
    EXPECT_EQ(out.view, Outcome::View::Keep);
    EXPECT_FALSE(out.cleared_first);
    EXPECT_EQ(out.focus, focus);
}

TEST(TToP, WritesTheTwoSidedPAndGoesOnWithZeroAfterAMessage) {
    // t = 1.7730 on 34 degrees of freedom gives 0.0852 at four places and 0.085188 at six, and
    // −1.7730 gives the same P. Df −3 draws no message but still gives the dash.
    const std::vector<Case> cases = {
        {{{"tjypzEdit1", "1.7730"}, {"tjypzEdit2", "34"}}, 4, {}, "0.0852"},
        {{{"tjypzEdit1", "-1.7730"}, {"tjypzEdit2", "34"}}, 6, {}, "0.085188"},
        {{{"tjypzEdit1", "x"}, {"tjypzEdit2", "34"}}, 4, {"请输入t值"}, "1.0000"},
        // Fewer than one degree of freedom: no P, and the reason.
        {{{"tjypzEdit1", "1.7730"}, {"tjypzEdit2", ""}}, 4, {"请输入自由度"}, "-（自由度须≥1）"},
        {{{"tjypzEdit1", ""}, {"tjypzEdit2", "3.5"}}, 2, {"请输入t值", "请输入自由度"}, "-（自由度须≥1）"},
        {{{"tjypzEdit1", "2"}, {"tjypzEdit2", "-3"}}, 4, {}, "-（自由度须≥1）"},
        {{{"tjypzEdit1", "2"}, {"tjypzEdit2", "99999999999"}}, 4, {"请输入自由度"}, "-（自由度须≥1）"},
        {{{"tjypzEdit1", "x"}, {"tjypzEdit2", "1"}}, 2, {"请输入t值"}, "1.00"},
    };
    for (const auto& c : cases) expect_calculator(t_p_value, "tjypzEdit3", c, "tjypzEdit3");
}

TEST(ZToP, WritesTheTwoSidedPAndGoesOnWithZeroAfterAMessage) {
    const std::vector<Case> cases = {
        {{{"zjypzEdit1", "1.96"}}, 4, {}, "0.0500"},
        {{{"zjypzEdit1", "-2.5758"}}, 3, {}, "0.010"},
        {{{"zjypzEdit1", "abc"}}, 4, {"请输入z值"}, "1.0000"},
    };
    // The z calculator moves focus to no edit, while the t calculator focuses its output.
    for (const auto& c : cases) expect_calculator(z_p_value, "zjypzEdit2", c, "");
}

}  // namespace
}  // namespace velmora::test
