// The examples of the variance-homogeneity page: they only load, and what
// the user then calculates is the textbook report to every printed digit.
// The numbers are those of tests/reference/rank-variance-descriptives.jsonl
// (R), rounded as printed.
#include <gtest/gtest.h>

#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

// The report's lines before the example's note.
Lines lines_before_note(Outcome out, const std::string& note) {
    const std::size_t at = out.document.find(note);
    if (at != std::string::npos) out.document.erase(at, note.size());
    return table_lines(out);
}

struct ExampleCase {
    const char* group;
    int sub;
    const char* radio;  // the radio button the example goes with, if any
    Lines report;
};

TEST(VarianceExamples, LoadWithoutCalculatingAndGiveTheTextbookReports) {
    const std::vector<ExampleCase> cases = {
        {"fcqx", 1, "",
         {"\t描述性统计量", "\t高蛋白组\t低蛋白组", "样本量\t12\t13", "最小值\t39\t33", "最大值\t51\t39",
          "平均数\t45.75\t36.54", "方差\t17.66\t3.27", "标准差\t4.20\t1.81", "\tF检验(方差比检验)",
          "\t高蛋白组\t低蛋白组", "自由度\t11\t12", "F\t5.4016", "P\t0.0071", "α=0.10\tP<0.10", "α=0.05\tP<0.05"}},
        {"fcqx", 2, "",
         {"\t描述性统计量", "\t0.5U\t1U\t2U", "样本量\t10\t10\t10", "最小值\t29.8\t33.4\t30.5",
          "最大值\t36.8\t40.1\t40.2", "平均数\t33.62\t37.83\t35.10", "方差\t5.12\t4.87\t10.98",
          "标准差\t2.26\t2.21\t3.31", "\tBartlett检验", "\t近似卡方检验", "卡方值\t1.8930", "自由度\t2",
          "P\t0.3881", "α=0.10\tP>0.10", "α=0.05\tP>0.05"}},
        {"fcqx", 3, "",
         {"\t描述性统计量", "\t0.5U\t1U\t2U", "样本量\t10\t10\t10", "最小值\t29.8\t33.4\t30.5",
          "最大值\t36.8\t40.1\t40.2", "平均数\t33.62\t37.83\t35.10", "方差\t5.12\t4.87\t10.98",
          "标准差\t2.26\t2.21\t3.31", "\tLevene检验", "\t近似F检验", "F\t1.8474", "自由度\t组间:2,组内:27",
          "P\t0.1770", "α=0.10\tP>0.10", "α=0.05\tP>0.05"}},
    };
    for (const auto& c : cases) {
        const Example& example = example_for(c.group, c.sub, c.radio, "1");
        EXPECT_FALSE(example.runs) << c.group << c.sub;
        EXPECT_EQ(example.grid_name, "SGrid3");
        const Outcome out = run_example(example);
        EXPECT_TRUE(out.messages.empty()) << c.group << c.sub << c.radio;
        EXPECT_EQ(lines_before_note(out, example.note), c.report) << c.group << c.sub << c.radio;
        EXPECT_NE(out.document.find(example.note), std::string::npos);
        EXPECT_TRUE(out.example_note_used);
    }
}

// Each report closes its table, then line breaks, the note and more breaks,
// in the numbers each test has always used.
TEST(VarianceExamples, NoteSitsBetweenTheReportsOwnLineBreaks) {
    struct Case { const char* group; int sub; const char* radio; const char* tail; };
    const std::vector<Case> cases = {
        {"fcqx", 1, "", "</table><br>NOTE<br></table></body></html>"},
        {"fcqx", 3, "", "</table><br>NOTE<br></table></body></html>"},
    };
    for (const auto& c : cases) {
        PageState page = example_page(example_for(c.group, c.sub, c.radio, "1"));
        page.note = "NOTE";
        const Outcome out = find_action("jsfcqxjy")->run(page.input());
        const std::string tail = c.tail;
        ASSERT_GE(out.document.size(), tail.size());
        EXPECT_EQ(out.document.substr(out.document.size() - tail.size()), tail) << c.group << c.sub << c.radio;
    }
}

}  // namespace
}  // namespace velmora::test
