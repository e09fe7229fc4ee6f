// The sample-size analyses: the textbook formulas on cases worked by hand
// (outside the program), the noncentral t against the noncentral F where
// they are the same test, the rounding of sizes at the boundary, every range
// message and the power curve. The values of established software are the
// reference cases of tests/reference/sample-size.jsonl (run by test_cli).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analyses/planning/planning.h"
#include "analyses/planning/power.h"
#include "numeric/distributions.h"
#include "numeric/noncentral.h"
#include "numeric/rounding.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

using planning::Sides;
using planning::TDesign;

Outcome run(Outcome (*action)(const ActionInput&), int sub, const Texts& texts) {
    PageState page;
    page.sub = sub;
    page.texts = texts;
    return action(page.input());
}

// The report's value of a row, "" when the row is missing.
std::string value_of(const Outcome& out, std::string_view label) {
    const Lines rows = lines_from(out, std::string(label) + "\t");
    return rows.empty() ? "" : rows.front().substr(label.size() + 1);
}

std::string digits17(long double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Lg", x);
    return text;
}

const Texts kEfficacy{{"ybgslEdit1", "0.6"}, {"ybgslEdit2", "0.8"}, {"ybgslComboBox1", "0"},
                      {"ybgslEdit3", "0.05"}, {"ybgslEdit4", "0.9"}};
const Texts kPressure{{"ybgsjzComboBox1", "0"}, {"ybgsjzComboBox2", "0"}, {"ybgsjzEdit1", "0.05"},
                      {"ybgsjzEdit2", "5"},     {"ybgsjzEdit3", "10"},     {"ybgsjzEdit4", "1"},
                      {"ybgsjzEdit5", "0.9"}};
const Texts kDiet{{"ybgsfcEdit1", "0.50 0.75 1.00"}, {"ybgsfcEdit2", "0.5"}, {"ybgsfcEdit3", "0.05"},
                  {"ybgsfcEdit4", "0.9"}};
const Texts kCorrelation{{"ybgsxgEdit1", "0.3"}, {"ybgsxgComboBox1", "0"}, {"ybgsxgEdit2", "0.05"},
                         {"ybgsxgEdit3", "0.8"}};

Texts with(Texts texts, const Texts& changes) {
    for (const auto& [name, text] : changes) texts[name] = text;
    return texts;
}

// n = [z_α√(2p̄q̄) + z_β√(p1q1 + p2q2)]²/(p1 − p2)² and Fleiss' correction,
// worked by hand for p1 = 0.6, p2 = 0.8: 108.24 (two-sided α = 0.05,
// power 0.9), 89 one-sided; corrected 118.02; the power of 80 a group
// Φ((√80·0.2 − 1.96·√0.42)/√0.4) = 0.7939, corrected 0.7400.
TEST(TwoProportions, TextbookFormulaWorkedByHand) {
    const Outcome size = run(sample_size_proportions, 3, kEfficacy);
    ASSERT_EQ(size.view, Outcome::View::Show) << testing::PrintToString(size.messages);
    EXPECT_EQ(value_of(size, "样本量(未取整)"), "108.24");
    EXPECT_EQ(value_of(size, "每组样本量"), "109");
    EXPECT_EQ(value_of(size, "总样本量"), "218");
    EXPECT_EQ(value_of(size, "连续性校正后每组样本量"), "119");
    EXPECT_EQ(value_of(size, "连续性校正后总样本量"), "238");

    EXPECT_EQ(value_of(run(sample_size_proportions, 3, with(kEfficacy, {{"ybgslComboBox1", "1"}})), "每组样本量"), "89");

    const Outcome power = run(sample_size_proportions, 4, with(kEfficacy, {{"ybgslEdit6", "80"}}));
    EXPECT_EQ(value_of(power, "检验效能"), "0.7939");
    EXPECT_EQ(value_of(power, "连续性校正后的检验效能"), "0.7400");
}

// The t test needs a little more than the normal approximation
// n = 2(z_α + z_β)²σ²/δ² = 84.06 (δ = 5, σ = 10), about z_α²/4 more.
TEST(TwoMeans, NoncentralTAboveTheNormalApproximation) {
    const Outcome out = run(sample_size_means, 1, kPressure);
    ASSERT_EQ(out.view, Outcome::View::Show) << testing::PrintToString(out.messages);
    const double unrounded = std::stod(value_of(out, "样本量(未取整)"));
    EXPECT_GT(unrounded, 84.0594);
    EXPECT_LT(unrounded, 84.0594 + 2);
    EXPECT_EQ(value_of(out, "每组样本量"), std::to_string(static_cast<int>(std::ceil(unrounded))));
}

// Only the upper rejection region counts, so a one-sided α is the
// two-sided test at twice that α, row for row.
TEST(Sides, OneSidedIsTwoSidedAtTwiceTheAlpha) {
    const struct {
        Outcome (*action)(const ActionInput&);
        int sub;
        Texts texts;
        const char* sides;
        const char* alpha;
    } cases[] = {
        {sample_size_means, 1, kPressure, "ybgsjzComboBox2", "ybgsjzEdit1"},
        {sample_size_means, 2, with(kPressure, {{"ybgsjzEdit7", "30"}}), "ybgsjzComboBox2", "ybgsjzEdit1"},
        {sample_size_proportions, 3, kEfficacy, "ybgslComboBox1", "ybgslEdit3"},
        {sample_size_proportions, 4, with(kEfficacy, {{"ybgslEdit6", "50"}}), "ybgslComboBox1", "ybgslEdit3"},
    };
    for (const auto& c : cases) {
        const Lines one = table_lines(run(c.action, c.sub, with(c.texts, {{c.sides, "1"}, {c.alpha, "0.05"}})));
        const Lines two = table_lines(run(c.action, c.sub, with(c.texts, {{c.sides, "0"}, {c.alpha, "0.1"}})));
        const Lines one_results = lines_from(one, "\t估算结果");
        ASSERT_GE(one_results.size(), 3u) << c.sub;
        // The results and the notes after them agree; only the echoed side and α differ.
        EXPECT_EQ(one_results, lines_from(two, "\t估算结果")) << c.sub;
        EXPECT_NE(one, two) << c.sub;
    }
}

// The textbook's n = [(z_α + z_β)/(½ln((1 + r)/(1 − r)))]² + 3 = 84.93 for
// r = 0.3, power 0.8; the bias term moves it by less than one subject.
TEST(Correlation, CloseToTheTextbookFormula) {
    const Outcome out = run(sample_size_correlation, 7, kCorrelation);
    ASSERT_EQ(out.view, Outcome::View::Show) << testing::PrintToString(out.messages);
    EXPECT_NEAR(std::stod(value_of(out, "样本量(未取整)")), 84.9278, 1);
    EXPECT_EQ(value_of(out, "样本量"), "85");
}

// Two groups: the F test is the two-sided t test, so the noncentral F's
// power is the t's upper tail plus its lower one.
TEST(OneWayAnova, TwoGroupsAreTheTwoSidedT) {
    for (const long double n : {3.0L, 10.0L, 25.5L, 86.0L}) {
        const long double f = 0.25, d = 2 * f, alpha = 0.05, df = 2 * (n - 1);
        const long double upper = planning::t_power(TDesign::TwoSample, Sides::Two, alpha, d, n, n);
        const long double ncp = d * std::sqrt(n / 2);
        const long double t = std::sqrt(static_cast<long double>(invf(1, static_cast<double>(df), 0.95)));
        const long double lower = nct_lower(static_cast<double>(df), static_cast<double>(ncp), static_cast<double>(-t));
        EXPECT_NEAR(planning::anova_power(2, alpha, f, n), upper + lower, 1e-11) << n;
    }
}

// n is the smallest integer whose power reaches the target: a target that
// is exactly the power of an integer size gives that size, a hair more the
// next one.
TEST(SizeSearch, TargetReachedExactlyAtAnInteger) {
    struct Case {
        const char* what;
        Outcome (*action)(const ActionInput&);
        int sub;
        Texts texts;
        const char* target_control;
        const char* size_label;
        planning::PowerCurve power;
        long long n;
    };
    const std::vector<Case> cases = {
        {"proportions", sample_size_proportions, 3, kEfficacy, "ybgslEdit4", "每组样本量",
         [](long double n) { return planning::proportions_power(Sides::Two, 0.05L, 0.6L, 0.8L, n, false); }, 100},
        {"paired t", sample_size_means, 1, with(kPressure, {{"ybgsjzComboBox1", "1"}}), "ybgsjzEdit5", "对子数",
         [](long double n) { return planning::t_power(TDesign::Paired, Sides::Two, 0.05L, 0.5L, n, n); }, 19},
        {"analysis of variance", sample_size_anova, 5, kDiet, "ybgsfcEdit4", "每组样本量",
         [](long double n) { return planning::anova_power(3, 0.05L, std::sqrt(1.0L / 6), n); }, 12},
        {"correlation", sample_size_correlation, 7, kCorrelation, "ybgsxgEdit3", "样本量",
         [](long double n) { return planning::correlation_power(Sides::Two, 0.05L, 0.3L, n); }, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long double exact = c.power(static_cast<long double>(c.n));
        ASSERT_GT(exact, c.power(static_cast<long double>(c.n - 1)));
        const Outcome at = run(c.action, c.sub, with(c.texts, {{c.target_control, digits17(exact)}}));
        EXPECT_EQ(value_of(at, c.size_label), std::to_string(c.n));
        EXPECT_EQ(value_of(at, "样本量(未取整)"), RoundFloatStr(2, static_cast<long double>(c.n)));
        const Outcome above = run(c.action, c.sub, with(c.texts, {{c.target_control, digits17(exact + 1e-9L)}}));
        EXPECT_EQ(value_of(above, c.size_label), std::to_string(c.n + 1));
    }
}

TEST(SizeSearch, DropoutRoundsUpWithoutAddingASubjectAtAnInteger) {
    const struct {
        long long n;
        const char* rate;
        long long expected;
    } cases[] = {{40, "0.2", 50}, {44, "0.2", 55}, {45, "0.2", 57}, {9, "0.1", 10},
                 {70, "0.3", 100}, {7, "0", 7},   {1, "0.99", 100}, {3, "0.7", 10}};
    for (const auto& c : cases)
        EXPECT_EQ(planning::after_dropout(c.n, *TryStrToFloat(c.rate)), c.expected) << c.n << " " << c.rate;

    // 86 a group (δ = 5, σ = 10, power 0.9) with 10 % lost: 86/0.9 = 95.6.
    const Outcome out = run(sample_size_means, 1, with(kPressure, {{"ybgsjzEdit6", "0.1"}}));
    EXPECT_EQ(value_of(out, "每组样本量"), "86");
    EXPECT_EQ(value_of(out, "考虑脱落后每组样本量"), "96");
    EXPECT_EQ(value_of(out, "考虑脱落后总样本量"), "192");
}

// A second group ratio times the first: n2 is ratio·n1 rounded up, and n1 the
// smallest whose pair of sizes reaches the power.
TEST(TwoMeans, UnequalGroups) {
    const Outcome out = run(sample_size_means, 1, with(kPressure, {{"ybgsjzEdit4", "1.5"}}));
    ASSERT_EQ(out.view, Outcome::View::Show) << testing::PrintToString(out.messages);
    const long long n1 = std::stoll(value_of(out, "第一组样本量"));
    const long long n2 = std::stoll(value_of(out, "第二组样本量"));
    EXPECT_EQ(n2, static_cast<long long>(std::ceil(1.5 * n1)));
    EXPECT_EQ(value_of(out, "总样本量"), std::to_string(n1 + n2));
    const auto power = [](long long a, long long b) {
        return planning::t_power(TDesign::TwoSample, Sides::Two, 0.05L, 0.5L, a, b);
    };
    EXPECT_GE(power(n1, n2), 0.9L);
    EXPECT_LT(power(n1 - 1, static_cast<long long>(std::ceil(1.5 * (n1 - 1)))), 0.9L);
    // Fewer in the first group than with equal groups, more in all.
    EXPECT_LT(n1, 86);
    EXPECT_GT(n1 + n2, 172);
    // The curve marks the sizes as the study has them, n2 rounded up.
    ASSERT_EQ(out.figure.charts.size(), 1u);
    const report::Point marked = out.figure.charts[0].points.at(0);
    EXPECT_EQ(marked.x, n1);
    EXPECT_DOUBLE_EQ(marked.y, static_cast<double>(power(n1, n2)));
}

TEST(Messages, EveryRangeIsChecked) {
    const struct {
        Outcome (*action)(const ActionInput&);
        int sub;
        Texts texts;
        const char* message;
    } cases[] = {
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit1", "0"}}), "检验水准α应在0与0.5之间(0<α≤0.5)"},
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit1", "0.51"}}), "检验水准α应在0与0.5之间(0<α≤0.5)"},
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit2", "0"}}), "均数之差δ不能为0"},
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit3", "0"}}), "标准差σ应大于0"},
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit3", "-1"}}), "标准差σ应大于0"},
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit4", "0"}}), "样本量之比n2/n1应大于0"},
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit4", "1001"}}), "样本量之比n2/n1不能超过1000"},
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit5", "1"}}), "检验效能应在0与1之间(0<1-β<1)"},
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit5", "0"}}), "检验效能应在0与1之间(0<1-β<1)"},
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit6", "1"}}), "脱落率应在0与1之间(0≤脱落率<1)"},
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit6", "-0.1"}}), "脱落率应在0与1之间(0≤脱落率<1)"},
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit6", "0.99999999999999999"}}),
         "脱落率过大，考虑脱落后的样本量超过1000000000000"},
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit5", "x"}}), "请输入有效检验效能"},
        {sample_size_means, 2, with(kPressure, {{"ybgsjzEdit7", "1"}}), "样本量至少为2"},
        {sample_size_means, 2, with(kPressure, {{"ybgsjzEdit7", "1000001"}}), "样本量不能超过1000000"},
        {sample_size_means, 1, with(kPressure, {{"ybgsjzEdit2", "0.001"}, {"ybgsjzEdit5", "0.99"}}),
         "样本量超过1000000仍达不到目标检验效能，请检查输入"},
        {sample_size_proportions, 3, with(kEfficacy, {{"ybgslEdit1", "0"}}), "率p1应在0与1之间(0<p1<1)"},
        {sample_size_proportions, 3, with(kEfficacy, {{"ybgslEdit2", "1"}}), "率p2应在0与1之间(0<p2<1)"},
        {sample_size_proportions, 3, with(kEfficacy, {{"ybgslEdit2", "0.6"}}), "两组的率不能相等"},
        {sample_size_proportions, 3, with(kEfficacy, {{"ybgslEdit3", "0.6"}}), "检验水准α应在0与0.5之间(0<α≤0.5)"},
        {sample_size_anova, 5, with(kDiet, {{"ybgsfcEdit1", ""}}), "请输入各组均数"},
        {sample_size_anova, 5, with(kDiet, {{"ybgsfcEdit1", "1 2 a"}}), "各组均数中有无效的数值"},
        {sample_size_anova, 5, with(kDiet, {{"ybgsfcEdit1", "1"}}), "至少需要2组的均数(k≥2)"},
        {sample_size_anova, 5, with(kDiet, {{"ybgsfcEdit1", "2，2、2"}}), "各组均数不能全部相等"},
        {sample_size_anova, 5, with(kDiet, {{"ybgsfcEdit2", "0"}}), "标准差σ应大于0"},
        {sample_size_correlation, 7, with(kCorrelation, {{"ybgsxgEdit1", "0"}}), "相关系数r应在-1与1之间且不为0"},
        {sample_size_correlation, 7, with(kCorrelation, {{"ybgsxgEdit1", "-1"}}), "相关系数r应在-1与1之间且不为0"},
        {sample_size_correlation, 8, with(kCorrelation, {{"ybgsxgEdit5", "3"}}), "样本量至少为4"},
    };
    for (const auto& c : cases) {
        const Outcome out = run(c.action, c.sub, c.texts);
        EXPECT_EQ(out.messages, std::vector<std::string>{c.message}) << c.message;
        EXPECT_EQ(out.view, Outcome::View::Clear) << c.message;
        EXPECT_TRUE(out.figure.empty()) << c.message;
    }
}

// The means may be parted as a user would type them.
TEST(OneWayAnova, MeansPartedAnyWay) {
    const std::string expected = value_of(run(sample_size_anova, 5, kDiet), "每组样本量");
    ASSERT_FALSE(expected.empty());
    for (const char* typed : {"0.5,0.75,1", "0.5，0.75，1.0", "0.5、0.75、1", "0.5; 0.75;1", " 0.5\t0.75  1 "})
        EXPECT_EQ(value_of(run(sample_size_anova, 5, with(kDiet, {{"ybgsfcEdit1", typed}})), "每组样本量"), expected)
            << typed;
}

// Every example answers with a report, and its power curve: 200 points
// rising with n, the chosen size marked on it, the target drawn across.
TEST(Examples, ReportAndPowerCurve) {
    for (int sub = 1; sub <= 8; ++sub) {
        SCOPED_TRACE(sub);
        const Example& example = example_for("ybgs", sub);
        const Outcome out = run_example(example);
        ASSERT_EQ(out.view, Outcome::View::Show) << testing::PrintToString(out.messages);
        EXPECT_TRUE(prints_no_bad_number(out.document));
        ASSERT_EQ(out.figure.charts.size(), 1u);
        const report::Chart& chart = out.figure.charts.front();
        ASSERT_EQ(chart.curves.size(), sub % 2 ? 2u : 1u);
        const auto& curve = chart.curves.front().points;
        ASSERT_EQ(curve.size(), 200u);
        // Fisher's z dips at the smallest sizes (its √(n − 3) vanishes at 3);
        // past its lowest point every power curve rises.
        const auto lowest = std::min_element(curve.begin(), curve.end(),
                                             [](const auto& a, const auto& b) { return a.y < b.y; });
        EXPECT_LT(lowest - curve.begin(), sub >= 7 ? 20 : 1);
        for (std::size_t i = 1; i < curve.size(); ++i) {
            EXPECT_GT(curve[i].x, curve[i - 1].x);
            if (curve.begin() + i > lowest) {
                EXPECT_GE(curve[i].y, curve[i - 1].y - 1e-12);
            }
        }
        ASSERT_EQ(chart.points.size(), 1u);
        const std::string label = sub % 2 ? "实际检验效能" : "检验效能";
        EXPECT_EQ(RoundFloatStr(4, chart.points[0].y), value_of(out, label));
        EXPECT_GE(chart.points[0].x, curve.front().x);
        EXPECT_LE(chart.points[0].x, curve.back().x);
    }
}

}  // namespace
}  // namespace velmora::test
