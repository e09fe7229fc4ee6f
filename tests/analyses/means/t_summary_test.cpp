/*
 * Tests t_two_samples_summary and t_one_sample_summary, which read sizes, means and standard
 * deviations from text fields instead of a grid. run copies a base set of texts, overlays changes
 * by field name, attaches a note and calls the action; rabbits and newborns are the example
 * inputs. The tests cover the exact report, decimal settings, validation that stops at the first
 * failing check, zero-SD and zero-df cases, sizes past an int, and a P that rounds to exactly
 * alpha.
 */
#include <gtest/gtest.h>

#include "analyses/means/mean_tests.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

// Edit1 to Edit3 hold sample 1's size, mean and SD, Edit4 to Edit6 sample 2's, as the order of the
// validation messages shows.
const Texts rabbits{{"tjydlybEdit1", "8"}, {"tjydlybEdit2", "0.7700"}, {"tjydlybEdit3", "0.0840"},
                    {"tjydlybEdit4", "8"}, {"tjydlybEdit5", "0.6388"}, {"tjydlybEdit6", "0.0554"}};

// Edit1 is the population mean, followed by size, sample mean and SD.
const Texts newborns{{"tjydybEdit1", "3.30"}, {"tjydybEdit2", "35"}, {"tjydybEdit3", "3.42"},
                     {"tjydybEdit4", "0.40"}};

Outcome run(Outcome (*action)(const ActionInput&), const Texts& base, const Texts& changes = {},
            std::string note = {}) {
    PageState page;
    page.texts = base;
    for (const auto& [name, text] : changes) page.texts[name] = text;
    page.note = std::move(note);
    return action(page.input());
}

TEST(TwoSampleTSummary, RabbitExampleToEveryDigit) {
    const Outcome out = run(t_two_samples_summary, rabbits, {}, "兔子");
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_TRUE(out.cleared_first);
    EXPECT_TRUE(out.messages.empty());
    // Typed values are echoed without trailing zeros (0.7700 as 0.77), and df is 8+8−2 = 14.
    EXPECT_EQ(report_lines(out), (Lines{"\t描述性统计量", "\t样本1\t样本2", "样本量\t8\t8",
                                        "平均数\t0.77\t0.6388", "标准差\t0.084\t0.0554",
                                        "\t独立样本t检验", "t\t3.6879", "自由度\t14",
                                        "P(双侧)\t0.0024", "α=0.05\tP<0.05", "α=0.01\tP<0.01",
                                        "\t效应量", "\t估计值\t95%置信区间",
                                        "Cohen's d\t1.8439\t(0.6310, 3.0126)",
                                        "Hedges' g\t1.7431\t(0.5965, 2.8478)", "兔子"}));
    EXPECT_TRUE(out.example_note_used);
    // The note follows the table after two line breaks.
    EXPECT_NE(out.document.find("</tr></table><br><br>兔子</table></body></html>"), std::string::npos);
}

TEST(TwoSampleTSummary, DecimalSettingsGovernTAndPButNotTypedValues) {
    PageState page;
    page.texts = rabbits;
    // With these settings t shows two decimals and P three, while the typed mean 0.6388 keeps its
    // four.
    page.dec = {2, 3, 0};
    const Lines lines = table_lines(t_two_samples_summary(page.input()));
    EXPECT_EQ(lines[3], "平均数\t0.77\t0.6388");
    EXPECT_EQ(lines[6], "t\t3.69");
    EXPECT_EQ(lines[8], "P(双侧)\t0.002");
}

struct MessageCase {
    Texts changes;
    const char* message;
};

TEST(TwoSampleTSummary, ChecksInOrderAndStopsOnTheFirst) {
    // Several fields may be bad, but only the first failing check is reported: in the first case
    // the size 8.5 wins over the bad mean. Size checks precede SD checks, so three zeros give the
    // size message, and the SD-zero message needs both SDs at 0.
    const std::vector<MessageCase> cases = {
        {{{"tjydlybEdit1", "8.5"}, {"tjydlybEdit2", "x"}}, "请输入有效样本1样本量"},
        {{{"tjydlybEdit2", ""}, {"tjydlybEdit3", "x"}}, "请输入有效样本1平均数"},
        {{{"tjydlybEdit3", "abc"}, {"tjydlybEdit4", ""}}, "请输入有效样本1标准差"},
        {{{"tjydlybEdit4", "7.0"}}, "请输入有效样本2样本量"},
        {{{"tjydlybEdit5", "1,2"}}, "请输入有效样本2平均数"},
        {{{"tjydlybEdit6", ""}}, "请输入有效样本2标准差"},
        {{{"tjydlybEdit1", "0"}, {"tjydlybEdit3", "0"}, {"tjydlybEdit6", "0"}}, "样本量不能为0"},
        {{{"tjydlybEdit4", "0"}}, "样本量不能为0"},
        {{{"tjydlybEdit4", "-8"}}, "样本量不能为负数"},
        {{{"tjydlybEdit3", "-0.084"}}, "标准差不能为负数"},
        {{{"tjydlybEdit3", "0"}, {"tjydlybEdit6", "0"}}, "标准差不能为0"},
        {{{"tjydlybEdit1", "1"}, {"tjydlybEdit4", "1"}}, "自由度为0,不能计算t检验。"},
    };
    for (const auto& c : cases) {
        const Outcome out = run(t_two_samples_summary, rabbits, c.changes, "note");
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message}) << c.message;
        EXPECT_TRUE(out.cleared_first) << c.message;
        EXPECT_EQ(out.view, Outcome::View::Clear) << c.message;
        // The note is not used once validation fails.
        EXPECT_FALSE(out.example_note_used) << c.message;
    }
}

TEST(TwoSampleTSummary, OneStandardDeviationZeroStillTests) {
    const Outcome out = run(t_two_samples_summary, rabbits, {{"tjydlybEdit3", "0"}});
    ASSERT_EQ(out.view, Outcome::View::Show);
    // S² = 7·0.0554²/14; t = 0.1312 / sqrt(S²·(1/8+1/8)).
    EXPECT_EQ(table_lines(out)[6], "t\t6.6984");
}

TEST(TwoSampleTSummary, SizeOneBesideAConstantSampleShowsDashesAndWhy) {
    // With n1 = 1 sample 1 adds nothing to the pooled sum and SD2 is 0, so the pooled variance (0
    // + 7·0)/7 is 0; df is still 1+8−2 = 7, and t, P and d show dashes with the reason.
    const Outcome out = run(t_two_samples_summary, rabbits, {{"tjydlybEdit1", "1"}, {"tjydlybEdit6", "0"}});
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_TRUE(prints_no_bad_number(out.document));
    const Lines lines = table_lines(out);
    EXPECT_EQ((Lines{lines.begin() + 6, lines.end()}),
              (Lines{"t\t-（合并方差为0）", "自由度\t7", "P(双侧)\t-", "α=0.05\t-", "α=0.01\t-", "\t效应量",
                     "\t估计值\t95%置信区间", "Cohen's d\t-（合并标准差为0）\t-", "Hedges' g\t-（合并标准差为0）\t-"}));
}

TEST(TwoSampleTSummary, SizesBeyondAnIntOfDegreesOfFreedom) {
    // df 2000000000+2000000000−2 exceeds the int maximum 2147483647 yet prints exactly.
    const Outcome out = run(t_two_samples_summary, rabbits, {{"tjydlybEdit1", "2000000000"}, {"tjydlybEdit4", "2000000000"}});
    ASSERT_EQ(out.view, Outcome::View::Show);
    const Lines lines = table_lines(out);
    EXPECT_EQ(lines[7], "自由度\t3999999998");
    EXPECT_EQ(lines[8], "P(双侧)\t0.0000");
    EXPECT_TRUE(prints_no_bad_number(out.document));
}

TEST(OneSampleTSummary, NewbornExampleToEveryDigit) {
    // The typed mean 3.42 and SD 0.40 give t 1.7748, not the raw data's 1.7730.
    const Outcome out = run(t_one_sample_summary, newborns);
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_EQ(table_lines(out),
              (Lines{"\t单样本t检验", "自由度\t34", "总体均数\t3.3", "样本量\t35", "样本均数\t3.42",
                     "样本标准差\t0.4", "t\t1.7748", "P(双侧)\t0.0849", "α=0.05\tP>0.05",
                     "α=0.01\tP>0.01", "\t效应量", "\t估计值\t95%置信区间", "Cohen's d\t0.3000\t(-0.0409, 0.6367)"}));
    // One line break before the table.
    EXPECT_NE(out.document.find("\"><br><table style=\"width:99%\""), std::string::npos);
}

TEST(OneSampleTSummary, ChecksInOrderAndStopsOnTheFirst) {
    const std::vector<MessageCase> cases = {
        {{{"tjydybEdit1", ""}, {"tjydybEdit2", "x"}}, "请输入有效总体均数"},
        {{{"tjydybEdit2", "35.5"}}, "请输入有效样本量"},
        {{{"tjydybEdit3", "x"}, {"tjydybEdit4", "x"}}, "请输入有效样本均数"},
        {{{"tjydybEdit4", "nan"}}, "请输入有效样本标准差"},
        {{{"tjydybEdit2", "0"}, {"tjydybEdit4", "0"}}, "样本量不能为0"},
        {{{"tjydybEdit2", "-35"}}, "样本量不能为负数"},
        {{{"tjydybEdit4", "-0.4"}}, "标准差不能为负数"},
        {{{"tjydybEdit4", "0"}}, "标准差不能为0"},
        {{{"tjydybEdit2", "1"}}, "自由度为0,不能计算t检验。"},
    };
    for (const auto& c : cases) {
        const Outcome out = run(t_one_sample_summary, newborns, c.changes);
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message}) << c.message;
        EXPECT_EQ(out.view, Outcome::View::Clear) << c.message;
    }
}

TEST(OneSampleTSummary, PComesFromTheUnroundedT) {
    // t = 0.12·√35/0.4 = 1.77482...; with test_dec 0 the t prints as 2 but P
    // stays that of 1.7748.
    PageState page;
    page.texts = newborns;
    page.dec.test_dec = 0;
    const Lines lines = table_lines(t_one_sample_summary(page.input()));
    EXPECT_EQ(lines[6], "t\t2");
    EXPECT_EQ(lines[7], "P(双侧)\t0.0849");
}

TEST(OneSampleTSummary, PRoundedToExactlyAlphaIsWordedEqual) {
    // t2p(10, 2.228) = 0.050015...: rounds to 0.0500.
    const Outcome out = run(t_one_sample_summary, newborns,
                            {{"tjydybEdit1", "0"}, {"tjydybEdit2", "11"}, {"tjydybEdit3", "2.228"},
                             {"tjydybEdit4", "3.3166247903554"}});
    const Lines lines = table_lines(out);
    EXPECT_EQ(lines[7], "P(双侧)\t0.0500");
    // A P printed as 0.0500 is worded as equal to 0.05 rather than below or above it.
    EXPECT_EQ(lines[8], "α=0.05\tP=0.05");
    EXPECT_EQ(lines[9], "α=0.01\tP>0.01");
}

}  // namespace
}  // namespace velmora::test
