// Statistical values are checked against R (reference file
// correlation-regression-agreement) and the NIST Statistical Reference
// Datasets' certified values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "analyses/association/association.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

using Cells = std::vector<std::string>;

// Sub 1 is the simple line; the other tests pass sub 2 for multiple regression.
PageState simple_page(const Column& x, const Column& y) { return PageState(1, {"X", "Y"}, {x, y}); }

// The page the example button leaves.
PageState example(int sub) { return example_page(example_for("hgfx", sub)); }

TEST(SimpleRegression, LiverExampleToEveryDigit) {
    PageState page = example(1);
    // With "0" the columns keep their order, so X is BMI. The note is printed as the report's last
    // line. As a check, F equals t squared (5.6201² ≈ 31.585) and also R²(n−2)/(1−R²) =
    // 0.637·18/0.363 ≈ 31.59.
    page.texts["hgfxCheckBox1"] = "0";
    page.note = "注";
    const Outcome out = regression_analysis(page.input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_EQ(report_lines(out),
              (Lines{"\t描述性统计量", "\tX:BMI\tY:LSM", "样本量\t20\t20", "合计\t499.29\t125.58",
                     "最小值\t19.68\t3.9", "最大值\t32.06\t8.47", "平均数\t24.96\t6.28",
                     "离均差平方和\t267.10\t35.80", "方差\t14.06\t1.88", "标准差\t3.75\t1.37",
                     "\t一元线性回归分析", "a\t-1.0159", "b\t0.2922", "回归方程\tY=-1.0159+0.2922X",
                     "\t回归方程的假设检验", "\tH0:β1=0,线性关系不显著", "H0:\tF检验\tt检验",
                     "自由度\t1，18\t18", "统计量\t31.5854\t5.6201", "P(双侧)\t0.0000\t0.0000",
                     "α=0.05\tP<0.05(线性关系显著)\tP<0.05(线性关系显著)",
                     "α=0.01\tP<0.01(线性关系显著)\tP<0.01(线性关系显著)",
                     "\t总体回归系数β的95%置信区间(0.183,0.4014)", "\t决定系数", "R^2\t0.6370", "注"}));
}

TEST(SimpleRegression, ExchangedColumnsAndNegativeSlope) {
    PageState page = example(1);
    page.texts["hgfxCheckBox1"] = "1";
    Outcome out = regression_analysis(page.input());
    // Exchanging X and Y changes the equation but leaves F and t unchanged, because the slope test
    // gives the same statistic either way round.
    EXPECT_EQ(cells(out, "描述性统计量", ""), (Cells{"X:LSM", "Y:BMI"}));
    EXPECT_EQ(cells(out, "一元线性回归分析", "回归方程"), Cells{"Y=11.2769+2.1799X"});
    EXPECT_EQ(cells(out, "回归方程的假设检验", "统计量"), (Cells{"31.5854", "5.6201"}));

    out = regression_analysis(simple_page({"13", "8", "4", "10", "5", "2", "6", "12"},
                             {"14", "19", "22", "14", "18", "27", "23", "9"})
                     .input());
    EXPECT_EQ(cells(out, "一元线性回归分析", "回归方程"), Cells{"Y=28.1806-1.3241X"});
    // A negative slope prints as "-1.3241X". Its t is negative, and (−4.9611)² = 24.6126 = F, so
    // both tests print the same P.
    EXPECT_EQ(cells(out, "回归方程的假设检验", "统计量"), (Cells{"24.6126", "-4.9611"}));
    EXPECT_EQ(cells(out, "回归方程的假设检验", "P(双侧)"), (Cells{"0.0025", "0.0025"}));
}

// Where the data leave the slope or its tests undefined the report says why.
TEST(SimpleRegression, DegenerateLines) {
    struct Case {
        const char* what;
        Column x, y;
        Cells b, statistics, r2;
        const char* interval;
    };
    // Working the numbers: y = 1.1 + 2x gives b = 2. Two points give b = (5−2)/(3−1) = 1.5 with no
    // residual degrees of freedom. A constant X has no spread, so b is undefined. A constant Y
    // gives b = 0 but leaves R² undefined.
    const std::vector<Case> cases = {
        {"exact fit", {"1", "2", "3", "4"}, {"3.1", "5.1", "7.1", "9.1"}, {"2.0000"},
         {"-（完全拟合）", "-（完全拟合）"}, {"1.0000"}, "总体回归系数β的95%置信区间-（完全拟合）"},
        {"two points", {"1", "3"}, {"2", "5"}, {"1.5000"}, {"-（完全拟合）", "-（完全拟合）"}, {"1.0000"},
         "总体回归系数β的95%置信区间-（完全拟合）"},
        {"X constant", {"2", "2", "2"}, {"1", "2", "4"}, {"-（X为常数）"}, {"-（X为常数）", "-（X为常数）"},
         {"-（X为常数）"}, "总体回归系数β的95%置信区间-（X为常数）"},
        {"Y constant", {"1", "2", "4"}, {"0.3", "0.3", "0.3"}, {"0.0000"}, {"-（Y为常数）", "-（Y为常数）"},
         {"-（Y为常数）"}, "总体回归系数β的95%置信区间-（Y为常数）"},
    };
    for (const auto& c : cases) {
        const Outcome out = regression_analysis(simple_page(c.x, c.y).input());
        ASSERT_EQ(out.view, Outcome::View::Show) << c.what;
        EXPECT_EQ(cells(out, "一元线性回归分析", "b"), c.b) << c.what;
        EXPECT_EQ(cells(out, "回归方程的假设检验", "统计量"), c.statistics) << c.what;
        // The P row is compared with the statistics on purpose, since both cells carry the same
        // reason text.
        EXPECT_EQ(cells(out, "回归方程的假设检验", "P(双侧)"), c.statistics) << c.what;
        EXPECT_EQ(cells(out, "决定系数", "R^2"), c.r2) << c.what;
        // The interval line is the first line of the block whose title starts "\t总体回归系数".
        EXPECT_EQ(lines_from(out, "\t总体回归系数")[0], std::string("\t") + c.interval) << c.what;
        EXPECT_TRUE(prints_no_bad_number(out.document)) << c.what;
    }
}

// The example's cells "11.6 " and "13.4 " with their trailing blank still count.
TEST(MultipleRegression, GlucoseExample) {
    // The example has 27 rows and 4 predictors, which gives degrees of freedom 4 and 27−4−1 = 22.
    const Outcome out = regression_analysis(example(2).input());
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_EQ(lines_from(out, "\t多元线性回归分析"),
              (Lines{"\t多元线性回归分析", "\tY=5.9433+0.1424X1+0.3515X2-0.2706X3+0.6382X4", "\tF检验",
                     "自由度\t4，22", "统计量F\t8.2778", "P(双侧)\t0.0003",
                     "α=0.05\tP<0.05(回归方程具有统计学意义)", "α=0.01\tP<0.01(回归方程具有统计学意义)",
                     "\t决定系数", "R^2\t0.6008"}));
    EXPECT_EQ(cells(out, "描述性统计量", ""),
              (Cells{"X1:总胆固醇", "X2:甘油三酯", "X3:空腹胰岛素", "X4:糖化血红", "Y:空腹血糖"}));
    EXPECT_EQ(cells(out, "描述性统计量", "样本量"), (Cells{"27", "27", "27", "27", "27"}));
}

// Two columns reduce to the simple line, with only the F test and R².
TEST(MultipleRegression, OnePredictorIsTheSimpleLine) {
    PageState page = example(1);
    // The simple example's two columns, run as multiple regression, give the same line, F and R²
    // as the simple report.
    page.sub = 2;
    const Outcome out = regression_analysis(page.input());
    EXPECT_EQ(lines_from(out, "\t多元线性回归分析")[1], "\tY=-1.0159+0.2922X1");
    EXPECT_EQ(cells(out, "F检验", "统计量F"), Cells{"31.5854"});
    EXPECT_EQ(cells(out, "决定系数", "R^2"), Cells{"0.6370"});
}

// b₀ and b₁ … b_p as printed in the equation "Y=b0+b1X1-b2X2…".
std::vector<long double> equation_coefficients(const Outcome& out) {
    const std::string equation = lines_from(out, "\t多元线性回归分析")[1];
    const char* at = equation.c_str() + std::string("\tY=").size();
    std::vector<long double> b;
    while (*at != '\0') {
        char* end = nullptr;
        // strtold reads each term's sign with its number. For "\tY=5.9433+0.1424X1" it reads
        // 5.9433, then reads "+0.1424", and the next two lines skip the 'X' and the index digits
        // "1".
        b.push_back(std::strtold(at, &end));
        at = end;
        if (*at == 'X') ++at;
        while (*at >= '0' && *at <= '9') ++at;
    }
    return b;
}

// Digits agreeing with the certified value c (the log relative error). A
// coefficient below 0.1 prints fewer than ten significant digits at ten
// decimals; there every printed digit must agree.
double lre(long double x, long double c) {
    // Below 0.1 in magnitude, a coefficient within half a unit of the tenth decimal counts as full
    // agreement. The Wampler2 terms, such as 0.1⁵ = 1e-5, rely on this.
    if (std::fabs(c) < 0.1L && std::fabs(x - c) <= 0.5e-10L) return 99;
    // An exact match returns 99 before the log. This also avoids log10(0), and 0/0 when c is zero.
    if (x == c) return 99;
    // For example, c = 15.0618722713733 with |x−c| = 1.5e-9 has a relative error of about 1e-10,
    // which gives an LRE of 10.
    return -std::log10(static_cast<double>(std::fabs(x - c) / std::fabs(c)));
}

// Each row holds seven space-separated values: the six predictors in the order named below, then
// y.
const char* const kLongley[] = {
    "83.0 234289 2356 1590 107608 1947 60323",  "88.5 259426 2325 1456 108632 1948 61122",
    "88.2 258054 3682 1616 109773 1949 60171",  "89.5 284599 3351 1650 110929 1950 61187",
    "96.2 328975 2099 3099 112075 1951 63221",  "98.1 346999 1932 3594 113270 1952 63639",
    "99.0 365385 1870 3547 115094 1953 64989",  "100.0 363112 3578 3350 116219 1954 63761",
    "101.2 397469 2904 3048 117388 1955 66019", "104.6 419180 2822 2857 118734 1956 67857",
    "108.4 442769 2936 2798 120445 1957 68169", "110.8 444546 4681 2637 121950 1958 66513",
    "112.6 482704 3813 2552 123366 1959 68655", "114.2 502601 3931 2514 125368 1960 69564",
    "115.7 518173 4806 2572 127852 1961 69331", "116.9 554894 4007 2827 130081 1962 70551",
};

// NIST StRD Longley: GNP deflator, GNP, unemployed, armed forces,
// population and year against total employment.
TEST(MultipleRegression, NistLongleyCoefficientsToTenDigits) {
    std::vector<Column> columns(7);
    for (const char* row : kLongley) {
        std::string text = row;
        for (Column& column : columns) {
            // Each blank ends one column's value. After the last value the rest is empty, so each
            // row feeds all seven columns in order.
            const std::size_t blank = text.find(' ');
            column.push_back(text.substr(0, blank));
            text = blank == std::string::npos ? "" : text.substr(blank + 1);
        }
    }
    PageState page(2, {"x1", "x2", "x3", "x4", "x5", "x6", "y"}, columns);
    // All three decimal settings are set to ten, the precision that the ten-digit lre check reads
    // from the printed equation.
    page.dec = {10, 10, 10};
    const Outcome out = regression_analysis(page.input());
    const long double certified[] = {-3482258.63459582L,   15.0618722713733L, -0.358191792925910e-1L,
                                     -2.02022980381683L,   -1.03322686717359L, -0.511041056535807e-1L,
                                     1829.15146461355L};
    const std::vector<long double> b = equation_coefficients(out);
    // Seven values are expected: the intercept and six slopes.
    ASSERT_EQ(b.size(), 7u);
    for (std::size_t j = 0; j < b.size(); ++j) EXPECT_GE(lre(b[j], certified[j]), 10) << "b" << j;
    EXPECT_EQ(cells(out, "决定系数", "R^2"), Cells{"0.9954790046"});
    EXPECT_EQ(cells(out, "F检验", "统计量F"), Cells{"330.2853392346"});
}

// NIST StRD Wampler1 and Wampler2: y = Σ c^k x^k for x = 0 … 20, fitted on
// x … x⁵, an exact fit whose certified coefficients are c^k.
TEST(MultipleRegression, NistWamplerExactFits) {
    // tenths 0 builds Wampler1 with c = 1, and tenths 1 builds Wampler2 with c = 0.1.
    for (const int tenths : {0, 1}) {
        std::vector<Column> columns(6);
        for (long long x = 0; x <= 20; ++x) {
            // In Wampler2, y is built in integers scaled by 100000, and scale/10^k is exact for
            // every k up to 5. For x = 2 the terms are 100000+20000+4000+800+160+32 = 124992,
            // which prints as "1.24992".
            long long power = 1, y_scaled = 0, scale = tenths ? 100000 : 1;
            for (int k = 0; k <= 5; ++k) {
                // Columns 0 to 4 get x¹ to x⁵, while x⁰ enters only y.
                if (k > 0) columns[k - 1].push_back(std::to_string(power));
                y_scaled += power * (tenths ? scale / static_cast<long long>(std::pow(10, k)) : 1);
                power *= x;
            }
            const std::string whole = std::to_string(y_scaled / scale);
            // Adding scale and dropping the leading "1" zero-pads the fraction to five digits. A
            // remainder of 32 becomes "00032".
            std::string decimals = std::to_string(y_scaled % scale + scale).substr(1);
            columns[5].push_back(tenths ? whole + "." + decimals : whole);
        }
        PageState page(2, {"x1", "x2", "x3", "x4", "x5", "y"}, columns);
        page.dec = {10, 10, 10};
        const Outcome out = regression_analysis(page.input());
        const std::vector<long double> b = equation_coefficients(out);
        ASSERT_EQ(b.size(), 6u);
        for (int k = 0; k <= 5; ++k)
            EXPECT_GE(lre(b[k], std::pow(tenths ? 0.1L : 1.0L, k)), 10) << "Wampler" << tenths + 1 << " b" << k;
        // The fit is exact, so the residuals are zero. F and P print the exact-fit text, and the α
        // rows print "-".
        EXPECT_EQ(cells(out, "F检验", "统计量F"), Cells{"-（完全拟合）"}) << tenths;
        EXPECT_EQ(cells(out, "F检验", "P(双侧)"), Cells{"-（完全拟合）"}) << tenths;
        EXPECT_EQ(cells(out, "F检验", "α=0.05"), Cells{"-"}) << tenths;
        EXPECT_EQ(cells(out, "决定系数", "R^2"), Cells{"1.0000000000"}) << tenths;
    }
}

struct MessageCase {
    const char* what;
    int sub;
    std::vector<Column> columns;
    const char* message;  // nullptr: ends silently
};

// The singular cases are collinear designs. The fourth column is 2·a, the typed third column is
// the sum of the first two (for example 0.1+0.2 = 0.3 and 1.3+0.3 = 1.6), and a constant predictor
// repeats the intercept. Two rows against four columns cannot fill the design. Three rows with two
// predictors leave n−p−1 = 0 residual degrees of freedom.
TEST(Regression, MessagesInTheirOrder) {
    const Column a{"1", "2", "3", "4"}, b{"2", "1", "4", "3"}, c{"5", "3", "4", "1"};
    const std::vector<MessageCase> cases = {
        {"simple, three columns", 1, {a, b, c}, "请选择两个计算列"},
        {"simple, one usable column", 1, {a, {"5"}}, "请选择两个计算列"},
        {"simple, one complete row", 1, {{"1", "2", ""}, {"", "3", "4"}}, nullptr},
        {"simple, nothing usable", 1, {{"1"}, {}}, nullptr},
        {"multiple, one usable column", 2, {a, {"x"}}, "请选择两个以上计算列"},
        {"multiple, one complete row", 2, {{"1", "2", ""}, {"", "3", "4"}, {"5", "3", "4"}}, nullptr},
        {"multiple, a predictor twice another", 2, {a, {"2", "4", "6", "8"}, c}, "Singular matrix."},
        {"multiple, a typed sum of two predictors", 2,
         {{"0.1", "0.7", "0.2", "1.3", "0.4"}, {"0.2", "0.1", "0.9", "0.3", "1.1"},
          {"0.3", "0.8", "1.1", "1.6", "1.5"}, {"3", "1", "4", "1", "5"}},
         "Singular matrix."},
        {"multiple, a constant predictor", 2, {a, {"7", "7", "7", "7"}, c}, "Singular matrix."},
        {"multiple, fewer rows than columns", 2, {{"1", "2"}, {"3", "5"}, {"4", "1"}, {"2", "2"}},
         "Singular matrix."},
        {"multiple, as many rows as columns", 2, {{"1", "2", "4"}, {"3", "5", "4"}, {"4", "1", "0"}},
         "不满足计算条件，不能计算回归分析"},
        {"multiple, constant Y", 2, {a, b, {"6", "6", "6", "6"}}, "不满足计算条件，不能计算回归分析"},
    };
    for (const auto& c : cases) {
        // With no names, grid row 1 stays blank and the values start at row 2 as usual.
        const PageState page(c.sub, {}, c.columns);
        const Outcome out = regression_analysis(page.input());
        EXPECT_TRUE(ended_on(out, c.message)) << c.what;
    }
}

}  // namespace
}  // namespace velmora::test
