// The table "正态性检验(Shapiro-Wilk)" after the descriptive statistics:
// every case of tests/reference/effect-sizes.jsonl of that kind (R 4.2's
// shapiro.test, copied from the shared reference values) printed right at
// test_dec and p_dec, side by side in one report, and the columns the test
// does not take.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "analyses/descriptives/descriptives.h"
#include "numeric/rounding.h"
#include "tests/analyses/common/fixtures.h"
#include "tests/cli/json_lite.h"

namespace velmora::test {
namespace {

// A sample as the grid text it is entered as, and the reference W and p.
struct Case {
    Column x;
    double w = 0, p = 0;
};

// Only lines whose kind is "shapiro_wilk" become cases. If the file cannot be opened, the loop
// reads nothing and returns no cases, which the count assertion in the test catches. Each number
// is turned into grid text with FloatToStr.
std::vector<Case> reference_cases() {
    std::ifstream in(VELMORA_SOURCE_DIR "/tests/reference/effect-sizes.jsonl");
    std::vector<Case> cases;
    for (std::string text; std::getline(in, text);) {
        const json::Value value = json::parse(text);
        if (value.find("kind")->string() != "shapiro_wilk") continue;
        Case c;
        for (const json::Value& x : value.find("input")->find("x")->array()) c.x.push_back(FloatToStr(x.number()));
        c.w = value.find("expect")->find("W")->number();
        c.p = value.find("expect")->find("p")->number();
        cases.push_back(c);
    }
    return cases;
}

// The title line, the names row, W and P: four lines at most.
Lines normality_lines(const Outcome& out) { return lines_from(report_lines(out), "\t正态性检验(Shapiro-Wilk)", 4); }

TEST(ShapiroWilk, EveryReferenceCasePrintsRightSideBySide) {
    const std::vector<Case> cases = reference_cases();
    ASSERT_EQ(cases.size(), 14u) << "reference file missing or truncated";
    std::vector<std::string> names;
    std::vector<Column> columns;
    // Each case becomes its own column x1, x2, …, and the expected W and P rows are built by
    // rounding the reference values to 4 decimals.
    std::string names_line, w_line = "W", p_line = "P";
    for (const Case& c : cases) {
        names.push_back("x" + std::to_string(names.size() + 1));
        columns.push_back(c.x);
        names_line += "\t" + names.back();
        w_line += "\t" + RoundFloatStr(4, c.w);
        p_line += "\t" + RoundFloatStr(4, c.p);
    }
    PageState page(0, names, columns);
    page.texts["msjbCheckBox1"] = "1";
    const Outcome out = descriptive_statistics(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_EQ(normality_lines(out), (Lines{"\t正态性检验(Shapiro-Wilk)", names_line, w_line, p_line}));
}

// Two values, one value repeated, more than 5000 values: "-" with the reason.
TEST(ShapiroWilk, ColumnsTheTestDoesNotTakeReadAsADash) {
    Column many;
    // Cycling through 0..96 keeps the values from being all equal, so only the size, 5001, keeps
    // this column out of the test.
    for (int i = 0; i < 5001; ++i) many.push_back(std::to_string(i % 97));
    PageState page(0, {"two", "same", "many", "ok"}, {{"1", "2"}, {"4", "4", "4", "4"}, many, {"1", "3", "2", "7"}});
    page.dec.test_dec = 3;
    page.dec.p_dec = 2;
    const Outcome out = descriptive_statistics(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    const Lines lines = normality_lines(out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "\ttwo\tsame\tmany\tok");
    EXPECT_TRUE(lines[2].starts_with("W\t-（样本量小于3）\t-（全部数值相同）\t-（样本量大于5000,未计算）\t0.")) << lines[2];
    // At test_dec 3, the last cell is a tab plus "0.ddd", which is 6 characters from the last tab
    // to the end.
    EXPECT_EQ(lines[2].size() - lines[2].rfind('\t'), 6u) << "W of the last column at 3 decimals: " << lines[2];
    // At p_dec 2, columns the test does not take print a bare "-" with no reason.
    EXPECT_TRUE(lines[3].starts_with("P\t-\t-\t-\t0.")) << lines[3];
    EXPECT_TRUE(prints_no_bad_number(out.document));
}

}  // namespace
}  // namespace velmora::test
