// The table "效应量" after the t tests and the analyses of variance: every
// case of tests/reference/effect-sizes.jsonl (R 4.2 with the effectsize
// package's definitions, copied from the shared reference values) printed
// right at test_dec by the raw-data actions, the same values from typed
// summaries, and what the data leave undefined.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "analyses/means/anova.h"
#include "analyses/means/mean_tests.h"
#include "numeric/rounding.h"
#include "tests/analyses/common/fixtures.h"
#include "tests/cli/json_lite.h"

namespace velmora::test {
namespace {

struct Case {
    int line = 0;
    std::string kind;
    json::Value value;
};

std::vector<Case> reference_cases(const std::string& prefix) {
    std::ifstream in(VELMORA_SOURCE_DIR "/tests/reference/effect-sizes.jsonl");
    std::vector<Case> cases;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        json::Value value = json::parse(text);
        const std::string kind = value.find("kind")->string();
        if (kind.starts_with(prefix)) cases.push_back({line, kind, value});
    }
    return cases;
}

Column column_of(const json::Value& numbers) {
    Column column;
    for (const json::Value& x : numbers.array()) column.push_back(FloatToStr(x.number()));
    return column;
}

double expected(const Case& c, const char* key) { return c.value.find("expect")->find(key)->number(); }

std::string at(int decimals, double x) { return RoundFloatStr(decimals, x); }

std::string interval(const Case& c, const char* low, const char* high) {
    return "(" + at(4, expected(c, low)) + ", " + at(4, expected(c, high)) + ")";
}

// The table "效应量": its title row and the `count` − 1 lines after it.
Lines effect_lines(const Outcome& out, std::size_t count) { return lines_from(report_lines(out), "\t效应量", count); }

TEST(EffectSizes, EveryReferenceCaseOfTheTTestsPrintsRight) {
    const std::vector<Case> cases = reference_cases("effect_");
    ASSERT_EQ(cases.size(), 34u) << "reference file missing or truncated";
    int checked = 0;
    for (const Case& c : cases) {
        const json::Value& input = *c.value.find("input");
        Outcome out;
        Lines want;
        if (c.kind == "effect_two_independent") {
            out = t_test_raw_data(PageState(2, {"x", "y"}, {column_of(*input.find("x")), column_of(*input.find("y"))}).input());
            want = {"\t效应量", "\t估计值\t95%置信区间",
                    "Cohen's d\t" + at(4, expected(c, "cohens_d")) + "\t" + interval(c, "d_ci_low", "d_ci_high"),
                    "Hedges' g\t" + at(4, expected(c, "hedges_g")) + "\t" + interval(c, "g_ci_low", "g_ci_high")};
        } else if (c.kind == "effect_paired") {
            out = t_test_raw_data(PageState(3, {"x", "y"}, {column_of(*input.find("x")), column_of(*input.find("y"))}).input());
            want = {"\t效应量", "\t估计值\t95%置信区间",
                    "Cohen's dz\t" + at(4, expected(c, "cohens_dz")) + "\t" + interval(c, "ci_low", "ci_high")};
        } else if (c.kind == "effect_one_sample") {
            PageState page(5, {"x"}, {column_of(*input.find("x"))});
            page.texts["tjyEdit1"] = FloatToStr(input.find("mu")->number());
            out = t_test_raw_data(page.input());
            want = {"\t效应量", "\tx", "Cohen's d\t" + at(4, expected(c, "cohens_d")),
                    "95%置信区间\t" + interval(c, "ci_low", "ci_high")};
        } else {
            ASSERT_EQ(c.kind, "effect_anova_oneway") << "line " << c.line;
            std::vector<std::string> names;
            std::vector<Column> groups;
            for (const json::Value& group : input.find("groups")->array()) {
                names.push_back("g" + std::to_string(names.size() + 1));
                groups.push_back(column_of(group));
            }
            out = analysis_of_variance(PageState(1, names, groups).input());
            want = {"\t效应量", "\t估计值\t95%置信区间",
                    "η²\t" + at(4, expected(c, "eta_sq")) + "\t" + interval(c, "eta_sq_ci_low", "eta_sq_ci_high"),
                    "ω²\t" + at(4, expected(c, "omega_sq")) + "\t"};
        }
        ASSERT_EQ(out.view, Outcome::View::Show) << "line " << c.line;
        EXPECT_EQ(effect_lines(out, want.size()), want) << "line " << c.line << " (" << c.kind << ")";
        ++checked;
    }
    EXPECT_EQ(checked, 34);
}

// Sizes, means and standard deviations typed in give what the raw data of
// the protein example give.
TEST(EffectSizes, SummariesGiveTheRawDataValues) {
    const Example& example = example_for("tjy", 2);
    PageState page;
    for (std::size_t k = 0; k < 2; ++k) {
        const Column column = example_column("tjy", 2, k);
        long double sum = 0, squares = 0;
        for (const std::string& x : column) sum += std::stold(x);
        const long double mean = sum / column.size();
        for (const std::string& x : column) squares += (std::stold(x) - mean) * (std::stold(x) - mean);
        char text[64];
        const std::string edit = "tjydlybEdit" + std::to_string(3 * k + 1);
        page.texts[edit] = std::to_string(column.size());
        std::snprintf(text, sizeof text, "%.17Lg", mean);
        page.texts["tjydlybEdit" + std::to_string(3 * k + 2)] = text;
        std::snprintf(text, sizeof text, "%.17Lg", std::sqrt(squares / (column.size() - 1)));
        page.texts["tjydlybEdit" + std::to_string(3 * k + 3)] = text;
    }
    const Outcome summary = t_two_samples_summary(page.input());
    ASSERT_EQ(summary.view, Outcome::View::Show);
    const Lines lines = effect_lines(summary, 4);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[2].starts_with("Cohen's d\t")) << lines[2];
    EXPECT_EQ(lines, effect_lines(run_example(example), 4));
}

// The block design: three treatments in four blocks. Its values worked in
// 25-digit arithmetic (mpmath, the noncentral F by its Poisson mixture):
// SSA 32.667, SSB 21, SSE 3.3333, F(2,6) 29.4; partial η²'s interval from
// λ/(λ + 9).
TEST(EffectSizes, BlockDesignGivesEtaPartialEtaAndOmega) {
    const Outcome out = analysis_of_variance(PageState(2, {"A", "B", "C"}, {{"8", "9", "7", "10"}, {"10", "12", "9", "13"},
                                                              {"11", "12", "12", "15"}}).input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_EQ(effect_lines(out, 5), (Lines{"\t效应量", "\t估计值\t95%置信区间", "η²\t0.5765\t",
                                           "偏η²\t0.9074\t(0.4698, 0.9433)", "ω²\t0.5515\t"}));
}

// A constant column has no standard deviation to scale by; with no error
// variance the F has no interval.
TEST(EffectSizes, WhatTheDataLeaveUndefinedReadsAsADashWithItsReason) {
    PageState one(5, {"a", "b"}, {{"5", "5", "5"}, {"1", "2", "4"}});
    one.texts["tjyEdit1"] = "3";
    const Outcome constant = t_test_raw_data(one.input());
    const Lines lines = effect_lines(constant, 4);
    ASSERT_EQ(lines.size(), 4u);
    // b: mean 7/3, sd √(7/3): d = (7/3 − 3)/√(7/3).
    EXPECT_EQ(lines[2], "Cohen's d\t-（标准差为0）\t-0.4364");
    EXPECT_TRUE(lines[3].starts_with("95%置信区间\t-\t(")) << lines[3];
    EXPECT_TRUE(prints_no_bad_number(constant.document));
    const Outcome exact = analysis_of_variance(PageState(1, {"A", "B"}, {{"1", "1"}, {"2", "2"}}).input());
    const Lines shares = effect_lines(exact, 4);
    ASSERT_EQ(shares.size(), 4u);
    EXPECT_EQ(shares[2], "η²\t1.0000\t-（误差均方为0）");
    EXPECT_TRUE(prints_no_bad_number(exact.document));
}

}  // namespace
}  // namespace velmora::test
