// The examples of the rank-sum page: they only load, and what the user then
// calculates is the textbook report to every printed digit. The numbers are
// those of tests/reference/rank-variance-descriptives.jsonl (R), rounded
// as printed; the Mann-Whitney U of unequal samples is the smaller count.
// The exact P values were counted apart from the program, by exact integer
// enumeration of the permutation distributions.
#include <gtest/gtest.h>

#include "report/html.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

// The report's lines before the example's note: a note that repeats the
// ranked data holds a table of its own.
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

TEST(RankExamples, LoadWithoutCalculatingAndGiveTheTextbookReports) {
    const std::vector<ExampleCase> cases = {
        {"zhjy", 1, "",
         {"\t描述性统计量", "\t白斑部位\t正常部位", "样本量\t8\t8", "最小值\t14.5\t24.37", "最大值\t97.13\t192.75",
          "中位数\t42.30\t89.17", "平均数\t46.39\t95.97", "标准差\t29.17\t52.53", "\t配对样本秩和检验", "T(+)\t2",
          "T(-)\t34", "T\t2", "\t近似Z检验", "z\t2.2404", "P(双侧)\t0.0251", "α=0.05\tP<0.05", "α=0.01\tP>0.01", "精确P(双侧)\t0.0234", "\t精确P按符号秩和的条件置换分布递推计算（差值为0者剔除，相同值取平均秩）", "\t效应量", "\t估计值\t95%置信区间", "r\t0.7921\t"}},
        {"zhjy", 2, "",
         {"\t描述性统计量", "\t尿氟含量", "样本量\t12", "最小值\t44.21", "最大值\t87.37", "中位数\t53.21",
          "平均数\t56.68", "标准差\t12.67", "\t单样本秩和检验", "检验值\t45.3", "T\t1.5", "\t近似Z检验",
          "z\t2.8021", "P(双侧)\t0.0051", "α=0.05\tP<0.05", "α=0.01\tP<0.01", "精确P(双侧)\t0.0029", "\t精确P按符号秩和的条件置换分布递推计算（差值为0者剔除，相同值取平均秩）", "\t效应量", "\t估计值\t95%置信区间", "r\t0.8089\t"}},
        {"zhjy", 3, "",
         {"\t描述性统计量", "\t无淋巴细胞转移\t有淋巴细胞转移", "样本量\t10\t14", "最小值\t12\t5", "最大值\t96\t48",
          "中位数\t40.00\t22.50", "平均数\t44.80\t23.43", "标准差\t26.86\t13.12", "\t独立样本秩和检验",
          "\t无淋巴细胞转移\t有淋巴细胞转移", "秩和\t162\t138", "Wilcoxon T\t162", "Mann-whitney U\t33",
          "\t近似Z检验", "z\t2.1722", "P(双侧)\t0.0298", "α=0.05\tP<0.05", "α=0.01\tP>0.01", "精确P(双侧)\t0.0290", "\t精确P按秩和的条件置换分布递推计算（相同值取平均秩）", "\t效应量", "\t估计值\t95%置信区间", "r\t0.4434\t"}},
        {"zhjy", 4, "zhjyRadioButton1",
         {"\t等级资料秩和检验", "T\t8780.5000", "n1\t82", "n2\t126", "\t近似Z检验", "z\t0.5426", "P(双侧)\t0.5874",
          "α=0.05\tP>0.05", "α=0.01\tP>0.01", "精确P(双侧)\t0.5944", "\t精确P按秩和的条件置换分布递推计算（相同值取平均秩）", "\t效应量", "\t估计值\t95%置信区间", "r\t0.0376\t"}},
        {"zhjy", 4, "zhjyRadioButton2",
         {"\t频数表或等级资料Kruskal-Wallis H 检验", "\t西药组\t中药组\t中西医结合组", "秩和\t11651\t9029.5\t11704.5",
          "H\t20.4576", "\t近似卡方检验", "卡方值\t20.4576", "自由度\t2", "P\t0.0000", "α=0.05\tP<0.05",
          "α=0.01\tP<0.01"}},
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
TEST(RankExamples, NoteSitsBetweenTheReportsOwnLineBreaks) {
    struct Case { const char* group; int sub; const char* radio; const char* tail; };
    const std::vector<Case> cases = {
        {"zhjy", 1, "", "</table><br><br><br>NOTE<br></table></body></html>"},
        {"zhjy", 2, "", "</table><br><br>NOTE<br></table></body></html>"},
        {"zhjy", 3, "", "</table><br><br>NOTE<br></table></body></html>"},
        {"zhjy", 4, "zhjyRadioButton1", "</table><br><br>NOTE<br></table></body></html>"},
        {"zhjy", 4, "zhjyRadioButton2", "</table><br><br>NOTE</table></body></html>"},
    };
    for (const auto& c : cases) {
        PageState page = example_page(example_for(c.group, c.sub, c.radio, "1"));
        page.note = "NOTE";
        const Outcome out = find_action("jszhjy")->run(page.input());
        const std::string tail = c.tail;
        ASSERT_GE(out.document.size(), tail.size());
        EXPECT_EQ(out.document.substr(out.document.size() - tail.size()), tail) << c.group << c.sub << c.radio;
    }
}

TEST(RankExamples, RankedDataExamplesFollowTheRadioButtonAndShowTheirTable) {
    const Example& two = example_for("zhjy", 4, "zhjyRadioButton1", "1");
    const Example& many = example_for("zhjy", 4, "zhjyRadioButton2", "1");
    EXPECT_EQ(two.grid.front(), (std::vector<std::string>{"病毒性肺炎", "细菌性肺炎"}));
    EXPECT_EQ(many.grid.front(), (std::vector<std::string>{"西药组", "中药组", "中西医结合组"}));
    const std::string copied = report::htmlcopy(many.note);
    EXPECT_NE(copied.find("疗效\t西药组\t中药组\t中西医结合组\t合计\r\n无效\t49\t45\t15\t109\r\n"), std::string::npos);
    EXPECT_NE(copied.find("合计\t100\t80\t74\t254\r\n"), std::string::npos);
    EXPECT_NE(two.note.find("</table><br>&nbsp;&nbsp;某医院使用中草药治疗两种不同类型小儿肺炎的疗效"), std::string::npos);
    EXPECT_NE(report::htmlcopy(two.note).find("合计\t126\t82\t208\r\n"), std::string::npos);
}

}  // namespace
}  // namespace velmora::test
