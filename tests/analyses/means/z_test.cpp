/*
 * Tests the Z-test analyses: the one- and two-sample forms typed as summary statistics, and the
 * raw-data form, where `page.sub` 2 picks two samples and 4 picks one. Summary cases start from a
 * textbook example in text controls and override a few controls through `run`. Raw cases build a
 * grid with `raw_page` and pass it to `z_test_raw_data`. Each case checks the report rows from
 * `table_lines`, the messages, the view and the status, and validation cases expect only the
 * message of the first check that fails.
 */
#include <gtest/gtest.h>

#include "analyses/means/mean_tests.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

// Edit1–3 are sample 1's size, mean and standard deviation, and Edit4–6 are sample 2's. The
// two-sample z = (2.37 − 1.53)/√(0.78²/106 + 0.45²/102) = 0.84/0.08789 = 9.5572.
const Texts drugs{{"zjydlybEdit1", "106"}, {"zjydlybEdit2", "2.37"}, {"zjydlybEdit3", "0.78"},
                  {"zjydlybEdit4", "102"}, {"zjydlybEdit5", "1.53"}, {"zjydlybEdit6", "0.45"}};
// Edit1 is the population mean, Edit2 the population standard deviation, Edit3 the sample size and
// Edit4 the sample mean. z = (3.42 − 3.30)/(0.40/√35) = 0.12/0.06761 = 1.7748.
const Texts newborns{{"zjydybEdit1", "3.30"}, {"zjydybEdit2", "0.40"}, {"zjydybEdit3", "35"},
                     {"zjydybEdit4", "3.42"}};
// The birth weights of the example "单样本Z检验(原始资料)".
Column weights() { return example_column("zjy", 4, 0); }

// The base texts are copied first and each change then overwrites one control, so a case differs
// from the example only in the controls it names.
Outcome run(Outcome (*action)(const ActionInput&), const Texts& base, const Texts& changes = {}) {
    PageState page;
    page.texts = base;
    for (const auto& [name, text] : changes) page.texts[name] = text;
    return action(page.input());
}

// Values 10 + (i·step) mod m, i = 0..n-1: a small varied column.
Column cycling(int n, int step, int m) {
    Column column;
    // For example, n = 4, step = 7, m = 11 gives 10, 17, 13, 20.
    for (int i = 0; i < n; ++i) column.push_back(std::to_string(10 + (i * step) % m));
    return column;
}

TEST(TwoSampleZSummary, DrugExampleToEveryDigit) {
    EXPECT_EQ(table_lines(run(z_two_samples_summary, drugs)),
              (Lines{"\t描述性统计量", "\t样本1\t样本2", "样本量\t106\t102", "平均数\t2.37\t1.53",
                     "标准差\t0.78\t0.45", "\t独立样本Z检验", "z\t9.5572", "P(双侧)\t0.0000",
                     "α=0.05\tP<0.05", "α=0.01\tP<0.01"}));
}

// The typed mean 2.375 prints as 2.38 and the sd 0.7849 as 0.78. The sizes total 20, yet the
// summary form adds no small-sample warning, unlike the raw form below.
TEST(TwoSampleZSummary, TypedValuesAreRoundedToProcDecAndSmallSamplesAreNotWarned) {
    const Outcome out = run(z_two_samples_summary, drugs,
                            {{"zjydlybEdit1", "10"}, {"zjydlybEdit2", "2.375"}, {"zjydlybEdit3", "0.7849"},
                             {"zjydlybEdit4", "10"}});
    const Lines lines = table_lines(out);
    EXPECT_EQ(lines[3], "平均数\t2.38\t1.53");
    EXPECT_EQ(lines[4], "标准差\t0.78\t0.45");
    EXPECT_EQ(lines[5], "\t独立样本Z检验");
    EXPECT_EQ(lines[6].substr(0, 2), "z\t");
    EXPECT_EQ(out.document.find("样本数较少"), std::string::npos);
}

struct MessageCase {
    Texts changes;
    const char* message;
};

// The first case breaks both Edit1 and Edit6 but expects only the size message, so checking stops
// at the first failure. "1e2" is rejected as a size, and "标准差不能为0" needs both deviations to be
// zero.
TEST(TwoSampleZSummary, ChecksInOrder) {
    const std::vector<MessageCase> cases = {
        {{{"zjydlybEdit1", "a"}, {"zjydlybEdit6", "b"}}, "请输入有效样本1样本量"},
        {{{"zjydlybEdit2", "a"}}, "请输入有效样本1平均数"},
        {{{"zjydlybEdit3", "a"}}, "请输入有效样本1标准差"},
        {{{"zjydlybEdit4", "1e2"}}, "请输入有效样本2样本量"},
        {{{"zjydlybEdit5", "a"}}, "请输入有效样本2平均数"},
        {{{"zjydlybEdit6", "a"}}, "请输入有效样本2标准差"},
        {{{"zjydlybEdit1", "0"}}, "样本量不能为0"},
        {{{"zjydlybEdit1", "-1"}}, "样本量不能为负数"},
        {{{"zjydlybEdit6", "-0.45"}}, "标准差不能为负数"},
        {{{"zjydlybEdit3", "0"}, {"zjydlybEdit6", "0"}}, "标准差不能为0"},
    };
    for (const auto& c : cases) {
        const Outcome out = run(z_two_samples_summary, drugs, c.changes);
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message}) << c.message;
        // A rejected input clears the view rather than keeping an earlier report.
        EXPECT_EQ(out.view, Outcome::View::Clear) << c.message;
    }
}

TEST(OneSampleZSummary, NewbornExampleToEveryDigit) {
    const Outcome out = run(z_one_sample_summary, newborns);
    EXPECT_EQ(table_lines(out),
              (Lines{"\t单样本Z检验", "总体均数\t3.3", "总体标准差\t0.4", "样本量\t35",
                     "样本均数\t3.42", "z\t1.7748", "P(双侧)\t0.0759", "α=0.05\tP>0.05",
                     "α=0.01\tP>0.01"}));
    // The result table must follow a line break in the document's markup.
    EXPECT_NE(out.document.find("\"><br><table style=\"width:99%\""), std::string::npos);
}

TEST(OneSampleZSummary, ChecksInOrderAndASizeOfOneIsFine) {
    const std::vector<MessageCase> cases = {
        {{{"zjydybEdit1", "a"}, {"zjydybEdit2", "a"}}, "请输入有效总体均数"},
        {{{"zjydybEdit2", "a"}, {"zjydybEdit3", "a"}}, "请输入有效总体标准差"},
        {{{"zjydybEdit3", "3.5"}, {"zjydybEdit4", "a"}}, "请输入有效样本量"},
        {{{"zjydybEdit4", ""}}, "请输入有效样本均数"},
        {{{"zjydybEdit3", "0"}, {"zjydybEdit2", "0"}}, "样本量不能为0"},
        {{{"zjydybEdit3", "-35"}}, "样本量不能为负数"},
        {{{"zjydybEdit2", "-0.4"}}, "总体标准差不能为负数"},
        {{{"zjydybEdit2", "0"}}, "标准差不能为0"},
    };
    for (const auto& c : cases) {
        const Outcome out = run(z_one_sample_summary, newborns, c.changes);
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message}) << c.message;
        EXPECT_EQ(out.view, Outcome::View::Clear) << c.message;
    }
    // A sample size of 1 passes every check and produces a report.
    EXPECT_EQ(run(z_one_sample_summary, newborns, {{"zjydybEdit3", "1"}}).view, Outcome::View::Show);
}

TEST(OneSampleZSummary, PRoundedToExactlyAlphaIsWordedEqual) {
    // z = 1.96: P = 0.04999579... prints 0.0500 and compares as 0.05.
    const Lines lines = table_lines(run(z_one_sample_summary, newborns,
                                        {{"zjydybEdit1", "0"}, {"zjydybEdit2", "1"},
                                         {"zjydybEdit3", "1"}, {"zjydybEdit4", "1.96"}}));
    // Rows 0–5 are the heading, inputs and z, so this slice holds only the P row and the two
    // significance rows.
    EXPECT_EQ((Lines{lines.begin() + 6, lines.end()}),
              (Lines{"P(双侧)\t0.0500", "α=0.05\tP=0.05", "α=0.01\tP>0.01"}));
}

// Only `sub` and the grid are set; tests that need the μ and σ controls assign `page.texts`
// afterwards.
PageState raw_page(int sub, const std::vector<std::string>& names, const std::vector<Column>& columns) {
    PageState page;
    page.sub = sub;
    page.grid = grid_of(names, columns);
    return page;
}

// The triglyceride reductions of the example "独立样本Z检验(原始资料)".
Column control() { return example_column("zjy", 2, 0); }
Column trial() { return example_column("zjy", 2, 1); }

// Sub 2 with two named columns runs the two-sample raw test; each column's minimum, maximum, mean
// and sd come before z.
TEST(TwoSampleZRaw, TriglycerideExampleToEveryDigit) {
    const PageState page = raw_page(2, {"对照组", "实验组"}, {control(), trial()});
    EXPECT_EQ(table_lines(z_test_raw_data(page.input())),
              (Lines{"\t描述性统计量", "\t对照组\t实验组", "样本量\t55\t55", "最小值\t0.65\t0.63",
                     "最大值\t3.86\t3.58", "平均数\t1.97\t2.24", "标准差\t0.60\t0.55",
                     "\t独立样本Z检验", "z\t-2.4156", "P(双侧)\t0.0157", "α=0.05\tP<0.05",
                     "α=0.01\tP>0.01"}));
}

// 14 + 15 = 29 observations are warned and 15 + 15 = 30 are not. The warning row takes index 8 and
// pushes z to index 9, which is why the z index depends on `warned`.
TEST(TwoSampleZRaw, WarnsBelowThirtyObservationsInAll) {
    struct Case { int n1, n2; bool warned; };
    for (const Case c : {Case{14, 15, true}, Case{15, 15, false}, Case{2, 2, true}}) {
        const PageState page = raw_page(2, {"A", "B"}, {cycling(c.n1, 7, 11), cycling(c.n2, 5, 13)});
        const Outcome out = z_test_raw_data(page.input());
        const Lines lines = table_lines(out);
        EXPECT_EQ(lines[8] == "\t样本数较少请参考t检验", c.warned) << c.n1 << "+" << c.n2;
        EXPECT_EQ(out.document.find("<tr><td colspan=\"3\"><font color=\"red\"><b>样本数较少请参考t检验</b>"
                                    "</font></td></tr>") != std::string::npos,
                  c.warned);
        EXPECT_EQ(lines[c.warned ? 9 : 8].substr(0, 2), "z\t");
    }
}

// Three checked columns, or a second column of one value, give "请选择两个计算列"; two constant columns
// give the sd message. Each message also sets `cleared_first`.
TEST(TwoSampleZRaw, Messages) {
    struct Case { std::vector<Column> columns; std::vector<int> checked; const char* message; };
    const std::vector<Case> cases = {
        {{{"1", "2"}, {"3", "5"}, {"4", "7"}}, {1, 2, 3}, "请选择两个计算列"},
        {{{"1", "2"}, {"3"}}, {1, 2}, "请选择两个计算列"},
        {{{"2", "2"}, {"3", "3"}}, {1, 2}, "标准差=0,不能计算Z检验。"},
    };
    for (const auto& c : cases) {
        PageState page = raw_page(2, {}, c.columns);
        page.check(c.checked);
        const Outcome out = z_test_raw_data(page.input());
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(out.cleared_first);
    }
    // With no selected column holding two values, the action keeps the view, sends no message and
    // only sets the status text.
    const PageState empty = raw_page(2, {}, {{"1"}, {}});
    EXPECT_EQ(z_test_raw_data(empty.input()).view, Outcome::View::Keep);
    EXPECT_TRUE(z_test_raw_data(empty.input()).messages.empty());
    EXPECT_EQ(z_test_raw_data(empty.input()).status, "所选列中没有两个以上的数值");
}

// Sub 4 is the one-sample raw test, with zjyEdit1 as μ and zjyEdit2 as σ; a known σ adds the "已知"
// note row before z.
TEST(OneSampleZRaw, KnownSigmaBirthWeightExampleToEveryDigit) {
    PageState page = raw_page(4, {"难产新生儿体重"}, {weights()});
    page.texts = {{"zjyEdit1", "3.30"}, {"zjyEdit2", "0.40"}};
    EXPECT_EQ(table_lines(z_test_raw_data(page.input())),
              (Lines{"\t描述性统计量", "\t难产新生儿体重", "样本量\t35", "最小值\t2.79", "最大值\t4.59",
                     "平均数\t3.42", "标准差\t0.40", "\t单样本Z检验", "\t难产新生儿体重",
                     "总体均数μ\t3.3", "总体标准差σ\t0.4", "\t总体均数和总体标准差已知", "z\t1.7748",
                     "P(双侧)\t0.0759", "α=0.05\tP>0.05", "α=0.01\tP>0.01"}));
}

TEST(OneSampleZRaw, KnownSigmaTestsAConstantColumnToo) {
    // With σ known, a constant column still has a z: (7 − 3.3)/(0.4/√3) = 3.7/0.23094 = 16.0215.
    PageState page = raw_page(4, {"体重", "常数"}, {weights(), {"7", "7", "7"}});
    page.texts = {{"zjyEdit1", "3.30"}, {"zjyEdit2", "0.40"}};
    const Lines lines = table_lines(z_test_raw_data(page.input()));
    // Rows from index 12 on are z, P and the two significance rows, one column per selected
    // variable.
    EXPECT_EQ((Lines{lines.begin() + 12, lines.end()}),
              (Lines{"z\t1.7748\t16.0215", "P(双侧)\t0.0759\t0.0000", "α=0.05\tP>0.05\tP<0.05",
                     "α=0.01\tP>0.01\tP<0.01"}));
}

TEST(OneSampleZRaw, UnknownSigmaAdvisesTheTTestAtThirtyObservations) {
    // The three columns hold 29, 30 and 2 values. Column A gets the small-sample advice, B gets
    // "参考t检验", and the two equal values of C give "-".
    PageState page = raw_page(4, {"A", "B", "C"}, {cycling(29, 7, 11), cycling(30, 5, 13), {"4", "4"}});
    page.check({1, 2, 3});
    // An empty σ and a σ of 0 are both taken as unknown. The report then gives t instead of z and
    // prints no P row.
    for (const char* sigma : {"", "0"}) {
        page.texts = {{"zjyEdit1", "12"}, {"zjyEdit2", sigma}};
        const Outcome out = z_test_raw_data(page.input());
        ASSERT_EQ(out.view, Outcome::View::Show) << sigma;
        const Lines lines = table_lines(out);
        EXPECT_EQ((Lines{lines.begin() + 9, lines.end()}),
                  (Lines{"总体均数μ\t12\t12\t12", "总体标准差σ\t-\t-\t-", "\t总体均数已知，总体标准差未知",
                         "z\t小样本建议使用t检验t=5.0169\t参考t检验t=5.3493\t-"}))
            << sigma;
        EXPECT_NE(out.document.find("<td>小样本建议使用t检验<br>t=5.0169</td>"), std::string::npos);
        EXPECT_EQ(out.document.find("P(双侧)"), std::string::npos);
    }
}

TEST(OneSampleZRaw, MessagesInOrder) {
    struct Case { Texts texts; const char* message; };
    const std::vector<Case> cases = {
        {{{"zjyEdit1", ""}, {"zjyEdit2", "x"}}, "请输入总体均数"},
        {{{"zjyEdit1", "x"}, {"zjyEdit2", "x"}}, "请输入有效平均数"},
        {{{"zjyEdit1", "3.3"}, {"zjyEdit2", "x"}}, "请输入有效标准差"},
        {{{"zjyEdit1", "3.3"}, {"zjyEdit2", "-0.4"}}, "总体标准差不能为负数"},
    };
    for (const auto& c : cases) {
        PageState page = raw_page(4, {"体重"}, {weights()});
        page.texts = c.texts;
        const Outcome out = z_test_raw_data(page.input());
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message}) << c.message;
        EXPECT_TRUE(out.cleared_first) << c.message;
    }
    // A single value with an empty μ gives the status message rather than "请输入总体均数", so the data
    // check runs before the μ check.
    PageState none = raw_page(4, {"体重"}, {{"3.3"}});
    none.texts = {{"zjyEdit1", ""}};
    EXPECT_TRUE(z_test_raw_data(none.input()).messages.empty());
    EXPECT_EQ(z_test_raw_data(none.input()).view, Outcome::View::Keep);
    EXPECT_EQ(z_test_raw_data(none.input()).status, "所选列中没有两个以上的数值");
}

TEST(ZRaw, OtherSubAnalysesDoNothing) {
    // Only subs 2 and 4 produce a report; the other subs tried here keep the view unchanged.
    for (int sub : {0, 1, 3, 5}) {
        const PageState page = raw_page(sub, {"A", "B"}, {control(), trial()});
        EXPECT_EQ(z_test_raw_data(page.input()).view, Outcome::View::Keep) << sub;
    }
}

}  // namespace
}  // namespace velmora::test
