// Shapiro–Wilk W and its P by Royston's approximations: P. Royston,
// "Remark AS R94: A remark on algorithm AS 181, the W-test for normality",
// Applied Statistics 44 (1995) 547–551. The coefficients are the normal
// scores m_i = Φ⁻¹((i − 3/8)/(n + 1/4)) scaled to unit length, the two
// outermost replaced by polynomials in 1/√n; the P comes from a normalising
// transformation of W (of ln(1 − W) from n = 12, of −ln(γ − ln(1 − W))
// below), and is exact for n = 3.
#include "analyses/descriptives/shapiro_wilk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "analyses/common/report_blocks.h"
#include "numeric/distributions.h"

namespace velmora::descriptives {

namespace {

constexpr std::array<long double, 6> kFirst = {0.0L, 0.221157L, -0.147981L, -2.071190L, 4.434685L, -2.706056L};
constexpr std::array<long double, 6> kSecond = {0.0L, 0.042981L, -0.293762L, -1.752461L, 5.682633L, -3.582633L};
constexpr std::array<long double, 4> kMeanSmall = {0.5440L, -0.39978L, 0.025054L, -6.714e-4L};
constexpr std::array<long double, 4> kLogSdSmall = {1.3822L, -0.77857L, 0.062767L, -0.0020322L};
constexpr std::array<long double, 4> kMeanLarge = {-1.5861L, -0.31082L, -0.083751L, 0.0038915L};
constexpr std::array<long double, 3> kLogSdLarge = {-0.4803L, -0.082676L, 0.0030302L};
constexpr std::array<long double, 2> kGamma = {-2.273L, 0.459L};

constexpr std::size_t kLargest = 5000;

// c[0] + c[1]·x + c[2]·x² + …
template <std::size_t N>
long double poly(const std::array<long double, N>& c, long double x) {
    long double sum = 0;
    for (std::size_t i = N; i-- > 0;) sum = sum * x + c[i];
    return sum;
}

// The coefficients a_1 … a_{n/2} of the lower half (positive; the upper
// half mirrors them with the sign changed).
std::vector<long double> coefficients(std::size_t n) {
    const std::size_t half = n / 2;
    std::vector<long double> a(half);
    if (n == 3) {
        a[0] = std::sqrt(0.5L);
        return a;
    }
    const long double nn = static_cast<long double>(n);
    std::vector<long double> m(half);
    long double sum2 = 0;
    for (std::size_t i = 0; i < half; ++i) {
        m[i] = invnorm(static_cast<double>((i + 1 - 0.375L) / (nn + 0.25L)));
        sum2 += m[i] * m[i];
    }
    sum2 *= 2;
    const long double root = std::sqrt(sum2);
    const long double rsn = 1 / std::sqrt(nn);
    const long double a1 = poly(kFirst, rsn) - m[0] / root;
    std::size_t first_scaled = 1;
    long double fac = 0;
    if (n > 5) {
        const long double a2 = -m[1] / root + poly(kSecond, rsn);
        fac = std::sqrt((sum2 - 2 * m[0] * m[0] - 2 * m[1] * m[1]) / (1 - 2 * a1 * a1 - 2 * a2 * a2));
        a[1] = a2;
        first_scaled = 2;
    } else {
        fac = std::sqrt((sum2 - 2 * m[0] * m[0]) / (1 - 2 * a1 * a1));
    }
    a[0] = a1;
    for (std::size_t i = first_scaled; i < half; ++i) a[i] = -m[i] / fac;
    return a;
}

long double p_value(long double w, std::size_t n) {
    if (n == 3) {
        constexpr long double six_over_pi = 6 / std::numbers::pi_v<long double>;
        constexpr long double third_pi = std::numbers::pi_v<long double> / 3;
        return std::max(0.0L, six_over_pi * (std::asin(std::sqrt(w)) - third_pi));
    }
    const long double nn = static_cast<long double>(n);
    long double y = std::log1p(-w);
    long double mean = 0, sd = 0;
    if (n <= 11) {
        const long double gamma = poly(kGamma, nn);
        if (y >= gamma) return 0;  // W this small lies beyond the approximation: P below any printed digit
        y = -std::log(gamma - y);
        mean = poly(kMeanSmall, nn);
        sd = std::exp(poly(kLogSdSmall, nn));
    } else {
        const long double ln = std::log(nn);
        mean = poly(kMeanLarge, ln);
        sd = std::exp(poly(kLogSdLarge, ln));
    }
    return 0.5L * erfc(static_cast<double>((y - mean) / sd / std::numbers::sqrt2_v<long double>));
}

}  // namespace

ShapiroWilk shapiro_wilk(std::span<const double> column) {
    const std::size_t n = column.size();
    if (n < 3) return {0, 0, "样本量小于3"};
    if (n > kLargest) return {0, 0, "样本量大于5000,未计算"};
    std::vector<double> values(column.begin(), column.end());
    std::sort(values.begin(), values.end());
    if (values.front() == values.back()) return {0, 0, "全部数值相同"};
    long double mean = 0;
    for (const double x : values) mean += x;
    mean /= static_cast<long double>(n);
    long double ss = 0;
    for (const double x : values) ss += (x - mean) * (x - mean);
    const std::vector<long double> a = coefficients(n);
    long double numerator = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        numerator += a[i] * (static_cast<long double>(values[n - 1 - i]) - values[i]);
    }
    const long double w = std::min(1.0L, numerator * numerator / ss);
    return {w, p_value(w, n), ""};
}

report::Table shapiro_wilk_table(const ColumnSummaries& summary, const std::vector<std::span<const double>>& columns,
                                 const Decimals& dec) {
    std::vector<std::string> w, p;
    for (const auto& column : columns) {
        const ShapiroWilk test = shapiro_wilk(column);
        w.push_back(test.reason.empty() ? test_text(dec, test.w) : report::undefined(test.reason));
        p.push_back(test.reason.empty() ? report::p_text(dec.p_dec, test.p) : "-");
    }
    report::Table table(static_cast<int>(columns.size()) + 1);
    table.title("正态性检验(Shapiro-Wilk)").cells(names_cells(summary)).cells("W", w).cells("P", p);
    return table;
}

}  // namespace velmora::descriptives
