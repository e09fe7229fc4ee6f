// The χ², t and F tables, each entry a quantile of our own distribution
// functions printed as the standard tables print it:
// - χ²: two decimals and a trailing blank, "……" below 0.01;
// - t: three decimals, four in the normal ("∝") row, trailing zeros dropped
//   (0.700 prints 0.7);
// - F: three significant digits, whole numbers from 100 up, trailing zeros
//   dropped (161, 18.5, 10.0 prints 10).
// Values are rounded half away from zero after a cut to 12 significant
// digits, below which the quantile functions are exact, so an exact tie such
// as F(2, 1) = 199.5, computed as 199.49999999999..., prints 200.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "tools/tablegen/tables.h"

namespace velmora::tablegen {

namespace {

constexpr int kInfinity = 0;  // an infinite degrees of freedom in the key lists

std::string rounded(int decimals, long double value) {
    char cut[40];
    std::snprintf(cut, sizeof cut, "%.11Le", value);
    return RoundFloatStr(decimals, std::strtold(cut, nullptr));
}

std::string without_trailing_zeros(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string key(int df, const char* infinity) { return df == kInfinity ? infinity : std::to_string(df); }

std::vector<int> range(int first, int last, int step) {
    std::vector<int> values;
    for (int v = first; v <= last; v += step) values.push_back(v);
    return values;
}

std::vector<int> joined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

constexpr const char* kChiUpper[] = {"0.995", "0.99", "0.975", "0.95", "0.90", "0.75", "0.50",
                                     "0.25",  "0.10", "0.05",  "0.025", "0.01", "0.005"};
constexpr const char* kTwoSided[] = {"0.5", "0.2", "0.1", "0.05", "0.02", "0.01", "0.005", "0.002"};
constexpr const char* kOneSided[] = {"0.25", "0.1", "0.05", "0.025", "0.01", "0.005", "0.0025", "0.001"};

std::string chi_square_cell(int df, long double upper) {
    const long double value = chi_square_quantile(df, upper);
    return value < 0.01L ? "……" : rounded(2, value) + " ";
}

std::string t_cell(int df, double two_sided) {
    const double p = 1.0 - two_sided / 2.0;
    if (df == kInfinity) return without_trailing_zeros(rounded(4, invnorm(p)));
    return without_trailing_zeros(rounded(3, invt(df, p)));
}

// Upper point of F(df1, df2); an infinite degrees of freedom is the limit
// through χ²: F(ν, ∞) = χ²_ν / ν and F(∞, ν) = ν / χ²_ν at the other tail.
long double f_quantile(int df1, int df2, double alpha) {
    if (df1 == kInfinity && df2 == kInfinity) return 1;
    if (df2 == kInfinity) return chi_square_quantile(df1, alpha) / df1;
    if (df1 == kInfinity) return df2 / chi_square_quantile(df2, 1.0L - alpha);
    return invf(df1, df2, 1.0 - alpha);
}

std::string f_cell(long double value) {
    const int integer_digits = value < 1 ? 1 : static_cast<int>(std::floor(std::log10(value))) + 1;
    return without_trailing_zeros(rounded(std::max(0, 3 - integer_digits), value));
}

}  // namespace

// Bisection on kf2p, which falls as x grows, until no long double lies
// between the ends of the bracket.
long double chi_square_quantile(int df, long double upper) {
    long double low = 0, high = df + 10.0L;
    while (kf2p(df, high) > upper) high *= 2;
    for (;;) {
        const long double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) return middle;
        (kf2p(df, middle) > upper ? low : high) = middle;
    }
}

ComputedTable chi_square_table() {
    Rows rows{{"n'\\p"}};
    for (const char* p : kChiUpper) rows[0].push_back(p);
    for (int df : joined({range(1, 30, 1), range(40, 100, 10)})) {
        std::vector<std::string> row{std::to_string(df)};
        for (const char* p : kChiUpper) row.push_back(chi_square_cell(df, std::stold(p)));
        rows.push_back(std::move(row));
    }
    return {"kfzbStringGrid1", "chi_square", 1, std::move(rows)};
}

ComputedTable t_table() {
    Rows rows{{"n＇P(2)"}, {"   P(1)"}};
    for (const char* p : kTwoSided) rows[0].push_back(p);
    for (const char* p : kOneSided) rows[1].push_back(p);
    for (int df : joined({range(1, 40, 1), range(50, 100, 10), {200, 500, 1000, kInfinity}})) {
        std::vector<std::string> row{key(df, "∝")};
        for (const char* p : kTwoSided) row.push_back(t_cell(df, std::stod(p)));
        rows.push_back(std::move(row));
    }
    return {"tzbStringGrid1", "t", 2, std::move(rows)};
}

ComputedTable f_table(const char* grid, const char* cells_name, double alpha) {
    const std::vector<int> numerators =
        joined({range(1, 10, 1), range(12, 30, 2), {35, 40, 45, 50, 60, 80, 100, 200, 500, kInfinity}});
    const std::vector<int> denominators = joined(
        {range(1, 30, 1), range(32, 50, 2), {60, 80, 100, 125, 150, 200, 300, 500, 1000, kInfinity}});
    Rows rows{{"df小\\df大"}};
    for (int df1 : numerators) rows[0].push_back(key(df1, "∞"));
    for (int df2 : denominators) {
        std::vector<std::string> row{key(df2, "∞")};
        for (int df1 : numerators) row.push_back(f_cell(f_quantile(df1, df2, alpha)));
        rows.push_back(std::move(row));
    }
    return {grid, cells_name, 1, std::move(rows)};
}

}  // namespace velmora::tablegen
