/*
 * Runs descriptive_statistics on pages built by the shared fixtures. It covers the full report of
 * a registered example, which rows the check boxes switch on, single-column edge cases read
 * through cells, a geometric mean of many large values, and a page with no usable column. Accuracy
 * data sets are checked both as printed text and through column_summaries on the same grid and
 * chooser.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/descriptives/descriptives.h"
#include "data/columns.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

// Turning all ten of these to "0" leaves the first table with only its title and names row.
const char* const kBoxes[] = {"msjbCheckBox1", "mszxqjCheckBox1", "msjwjzCheckBox1", "msjcCheckBox1",
                              "msbzwCheckBox1", "msbyxsCheckBox1", "mszwsCheckBox1", "mssfwCheckBox1",
                              "mszsCheckBox1", "mszybCheckBox1"};

// Both ends are included: counting(1, 39) has 39 values.
Column counting(int from, int to) {
    Column values;
    for (int v = from; v <= to; ++v) values.push_back(std::to_string(v));
    return values;
}

// NIST StRD NumAcc2-4: the centre value, then 500 pairs a step below and
// above it.
Column numacc(const std::string& centre, const std::string& below, const std::string& above) {
    // 1001 values in all. Each pair sits symmetrically about the centre, so the mean as typed is
    // the centre.
    Column values{centre};
    for (int i = 0; i < 500; ++i) values.insert(values.end(), {below, above});
    return values;
}

// Statistical values checked against R (reference file rank-variance-descriptives).
TEST(Descriptives, TcExampleToEveryDigit) {
    PageState page = example_page(example_for("jbtj", 1));
    // The note is set only to show that this group neither prints it nor marks it used.
    page.note = "pending";
    const Outcome out = descriptive_statistics(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    // The final "" is the text after the last CRLF, which is empty because no note follows the
    // table.
    EXPECT_EQ(report_lines(out),
              (Lines{"\t描述性统计量", "\t甲组TC含量(mmol/L)\t乙组TC含量(mmol/L)", "样本量\t25\t25",
                     "合计\t107.94\t128.6", "最小值\t1.98\t4.21", "最大值\t6.92\t6.54",
                     "平均数\t4.32\t5.14", "平均数95%CI\t(3.79, 4.85)\t(4.86, 5.43)",
                     "几何平均数\t4.12\t5.10", "调和平均数\t3.90\t5.06", "截尾均值\t4.31\t5.12",
                     "方差\t1.66\t0.47", "标准差\t1.29\t0.69", "极差\t4.94\t2.33", "标准误\t0.26\t0.14",
                     "变异系数\t29.80\t13.37", "中位数\t4.46\t5.00", "下四分位数\t3.34\t4.48",
                     "上四分位数\t4.91\t5.70", "四分位间距\t1.57\t1.22", "众数\t4.91,个数2\t4.42,个数2",
                     "总样本量\t50", "总合计\t236.54", "总平均数\t4.73", "\t正态性检验(Shapiro-Wilk)",
                     "\t甲组TC含量(mmol/L)\t乙组TC含量(mmol/L)", "W\t0.9666\t0.9350", "P\t0.5604\t0.1136", ""}));
    // This group shows no example note and leaves a pending one for later.
    EXPECT_EQ(out.document.find("pending"), std::string::npos);
    EXPECT_FALSE(out.example_note_used);
    EXPECT_TRUE(out.cleared_first);
}

TEST(Descriptives, CheckBoxesChooseTheRows) {
    PageState page(1, {"A"}, {{"1", "2", "2", "5"}});
    for (const char* box : kBoxes) page.texts[box] = "0";
    // The normality test stays whatever the boxes say: W and P of 1, 2, 2, 5
    // worked by hand from Royston's coefficients.
    const Lines normality{"\t正态性检验(Shapiro-Wilk)", "\tA", "W\t0.8397", "P\t0.1945", ""};
    // With every box off, the descriptive table keeps only its title and the names row.
    Lines none{"\t描述性统计量", "\tA"};
    none.insert(none.end(), normality.begin(), normality.end());
    EXPECT_EQ(report_lines(descriptive_statistics(page.input())), none);

    // These two boxes bring back the quartile rows and the mode. The halves {1, 2} and {2, 5} have
    // medians 1.50 and 3.50, so the interquartile range is 2.00, and the mode is 2, seen twice.
    page.texts["mssfwCheckBox1"] = "1";
    page.texts["mszsCheckBox1"] = "1";
    EXPECT_EQ(report_lines(descriptive_statistics(page.input())),
              (Lines{"\t描述性统计量", "\tA", "下四分位数\t1.50", "上四分位数\t3.50", "四分位间距\t2.00",
                     "众数\t2,个数2", "\t正态性检验(Shapiro-Wilk)", "\tA", "W\t0.8397", "P\t0.1945", ""}));
}

// `what` labels a failure, `label` picks the row, and `text` is the single cell expected in it.
struct ColumnCase {
    const char* what;
    Column values;
    const char* label;
    const char* text;
};

TEST(Descriptives, RowsOfSingleColumns) {
    const std::vector<ColumnCase> cases = {
        {"39 values: one dropped at each end", counting(1, 39), "截尾均值", "20.00"},
        {"40 values: 5% dropped at each end", counting(1, 40), "截尾均值", "20.50(前后截5%)"},
        {"two values: nothing to trim", {"1", "4"}, "截尾均值", "-"},
        {"odd n: halves without the middle", {"7", "1", "4", "4", "9", "2", "6"}, "下四分位数", "2.00"},
        {"odd n: upper half", {"7", "1", "4", "4", "9", "2", "6"}, "上四分位数", "7.00"},
        {"two values: each half one value", {"1", "4"}, "四分位间距", "3.00"},
        {"all distinct: no mode", {"3", "1", "2"}, "众数", ""},
        {"two modes in ascending order", {"5.2", "4.91", "5.2", "1", "4.91", "5.2", "4.91"}, "众数",
         "4.91,5.2,个数3"},
        {"a negative value: no geometric mean", {"-2", "4", "5", "-1.5", "3"}, "几何平均数", "-"},
        {"a negative value: harmonic mean still", {"-2", "4", "5", "-1.5", "3"}, "调和平均数", "-13.04"},
        {"zeros: no geometric mean", {"0", "0", "0", "0"}, "几何平均数", "-"},
        {"zeros: no harmonic mean", {"0", "0", "0", "0"}, "调和平均数", "-"},
        {"zeros: no coefficient of variation", {"0", "0", "0", "0"}, "变异系数", "-"},
        {"reciprocals cancelling", {"1", "-1", "2", "-2"}, "调和平均数", "-（倒数之和为0）"},
        {"negative mean: negative coefficient", {"-1", "-3"}, "变异系数", "-70.71"},
        {"constant column: no spread", {"0.1", "0.1", "0.1"}, "标准差", "0.00"},
        {"constant column: interval collapses", {"0.1", "0.1", "0.1"}, "平均数95%CI", "(0.1, 0.1)"},
    };
    for (const auto& c : cases) {
        // Each case gets its own one-column page, and its `what` is attached to both expectations.
        const PageState page(1, {"V"}, {c.values});
        const Outcome out = descriptive_statistics(page.input());
        EXPECT_EQ(cells(out, "描述性统计量", c.label), std::vector<std::string>{c.text}) << c.what;
        EXPECT_TRUE(prints_no_bad_number(out.document)) << c.what;
    }
}

// Thousands of values near a million overflow a product of the values even
// in extended precision; the mean of the logarithms does not.
TEST(Descriptives, GeometricMeanOfManyLargeValues) {
    // All 3000 values are equal, so the geometric mean must come back as the value itself, printed
    // at the four decimals set on the next line.
    PageState page(1, {"V"}, {Column(3000, "1000000.5")});
    page.dec.proc_dec = 4;
    EXPECT_EQ(cells(descriptive_statistics(page.input()), "描述性统计量", "几何平均数"),
              std::vector<std::string>{"1000000.5000"});
}

TEST(Descriptives, NoUsableColumnEndsSilentlyWithEmptyView) {
    // Column A holds one number and column B only text. Neither is taken, and the action ends
    // without a message.
    const PageState page(1, {"A", "B"}, {{"1"}, {"x", "y"}});
    const Outcome out = descriptive_statistics(page.input());
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.view, Outcome::View::Clear);
    EXPECT_TRUE(out.cleared_first);
}

// NIST StRD NumAcc1-4. The stored doubles of NumAcc3 and NumAcc4 are not the
// decimals typed, so their exact standard deviations differ from the
// certified 0.1: these are the values of the data as stored.
TEST(Descriptives, NistNumAcc) {
    struct Case {
        const char* name;
        Column values;
        long double mean, sd;
        const char* mean_text;
        const char* sd_text;
    };
    const std::vector<Case> cases = {
        {"NumAcc1", {"10000001", "10000003", "10000002"}, 10000002.0L, 1.0L, "10000002.0000000000",
         "1.0000000000"},
        {"NumAcc2", numacc("1.2", "1.1", "1.3"), 1.2L, 0.1L, "1.2000000000", "0.1000000000"},
        {"NumAcc3", numacc("1000000.2", "1000000.1", "1000000.3"), 1000000.2L, 0.1000000000349245965L,
         "1000000.2000000000", "0.1000000000"},
        {"NumAcc4", numacc("10000000.2", "10000000.1", "10000000.3"), 10000000.2L, 0.1000000005587935448L,
         "10000000.2000000000", "0.1000000006"},
    };
    for (const auto& c : cases) {
        PageState page(1, {c.name}, {c.values});
        // Ten decimals, so the printed mean and sd can be compared digit by digit.
        page.dec.proc_dec = 10;
        const Outcome out = descriptive_statistics(page.input());
        EXPECT_EQ(cells(out, "描述性统计量", "平均数"), std::vector<std::string>{c.mean_text}) << c.name;
        EXPECT_EQ(cells(out, "描述性统计量", "标准差"), std::vector<std::string>{c.sd_text}) << c.name;

        // The same grid and chooser are read straight through column_summaries, so the unrounded
        // mean and sd are held to a relative error under 1e-13, beyond what the printed digits
        // show.
        const ColumnSummaries summary = column_summaries(page.grid, selected_columns(page.grid, page.chooser, ReadMode::PerColumn));
        EXPECT_LT(std::fabs(summary.columns[0].mean - c.mean) / c.mean, 1e-13L) << c.name;
        EXPECT_LT(std::fabs(summary.columns[0].sd - c.sd) / c.sd, 1e-13L) << c.name;
    }
}

}  // namespace
}  // namespace velmora::test
