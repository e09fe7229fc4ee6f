// Intraclass correlations of k raters scoring n subjects in the three
// models of McGraw & Wong (1996): two-way consistency ICC(C,1)/ICC(C,K),
// two-way absolute agreement ICC(A,1)/ICC(A,K) and one-way ICC(1)/ICC(K),
// with their F-based 95% intervals (Shrout & Fleiss 1979; McGraw & Wong).
// The interval of ICC(A,1) uses Satterthwaite's degrees of freedom v,
// rounded to a whole number; that of ICC(A,K) is its Spearman–Brown step-up.
#include <string>

#include "analyses/agreement/agreement.h"
#include "analyses/agreement/common.h"
#include "analyses/common/report_blocks.h"
#include "analyses/agreement/icc_anova.h"
#include "analyses/common/inputs.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora::agreement {

namespace {

// Computes the intraclass correlation of the model that yzxComboBox2 selects and reports its
// single and average coefficients with 95% intervals. read_raters supplies complete rows and
// icc_anova their mean squares. estimate sends the consistency and one-way models to from_ratio,
// with mse or msw as the error term, and absolute agreement to absolute_agreement. A value left
// NaN prints as "-" with a reason chosen by which mean square is zero. The Model values double as
// indices into kIccModels and kLabels, so their orders must match.
enum Model { Consistency = 0, Absolute = 1, OneWay = 2 };

struct Labels {
    const char* single;
    const char* average;
};
// Indexed by Model, with one label for the single coefficient and one for the average coefficient.
constexpr Labels kLabels[] = {
    {"单个测量ICC(C,1)", "平均测量ICC(C,K)"},
    {"单个测量ICC(A,1)", "平均测量ICC(A,K)"},
    {"单个测量ICC(1)", "平均测量ICC(K)"},
};

struct Interval {
    long double lower = kNaN;
    long double upper = kNaN;
};

struct Icc {
    long double single = kNaN;
    long double average = kNaN;
    Interval single_ci;
    Interval average_ci;
    long double v = kNaN;  // the absolute-agreement interval's degrees of freedom
};

long double f975(long double df1, long double df2) {
    return invf(static_cast<double>(df1), static_cast<double>(df2), 0.975);
}

// Consistency and one-way: the ratio F0 = MSR/`error` on n − 1 and
// `error_df` degrees of freedom bounds both coefficients. No interval when
// the error mean square is zero.
Icc from_ratio(const IccAnova& a, long double error, long double error_df) {
    Icc r;
    const long double k = a.k;
    // With msr = 10, error = 2 and k = 4, single = 8/16 = 0.5 and average = 8/10 = 0.8.
    r.single = (a.msr - error) / (a.msr + (k - 1) * error);
    r.average = (a.msr - error) / a.msr;
    // A zero error term leaves both intervals NaN, even when the coefficients themselves are
    // finite.
    if (error == 0) return r;
    const long double f0 = a.msr / error;
    // The lower bound divides F0 by the quantile on (n − 1, error_df); the upper bound multiplies
    // F0 by the quantile with the two degrees of freedom swapped.
    const long double fl = f0 / f975(a.n - 1, error_df);
    const long double fu = f0 * f975(error_df, a.n - 1);
    r.single_ci = {(fl - 1) / (fl + k - 1), (fu - 1) / (fu + k - 1)};
    r.average_ci = {1 - 1 / fl, 1 - 1 / fu};
    return r;
}

// Spearman–Brown step-up: k = 4 and ρ = 0.5 give 2/2.5 = 0.8.
long double step_up(long double k, long double rho) { return k * rho / (1 + (k - 1) * rho); }

Icc absolute_agreement(const IccAnova& a) {
    Icc r;
    const long double n = a.n, k = a.k, msr = a.msr, msc = a.msc, mse = a.mse;
    const long double rho = (msr - mse) / (msr + (k - 1) * mse + k / n * (msc - mse));
    r.single = rho;
    r.average = (msr - mse) / (msr + (msc - mse) / n);
    // With mse = 0 the ratio fj is undefined, so v and both intervals stay NaN.
    if (mse == 0) return r;
    const long double fj = msc / mse;
    const long double b = n * (1 + (k - 1) * rho) - k * rho;
    const long double top = k * rho * fj + b;
    r.v = RoundFloat(0, top * top * (n - 1) * (k - 1) / ((n - 1) * k * k * rho * rho * fj * fj + b * b));
    // The negated comparison also catches a NaN v, which leaves both intervals NaN.
    if (!(r.v >= 1)) return r;
    const long double f_lower = f975(n - 1, r.v);
    const long double f_upper = f975(r.v, n - 1);
    const long double q = k * msc + (k * n - k - n) * mse;
    r.single_ci = {n * (msr - f_lower * mse) / (n * msr + f_lower * q),
                   n * (f_upper * msr - mse) / (n * f_upper * msr + q)};
    r.average_ci = {step_up(k, r.single_ci.lower), step_up(k, r.single_ci.upper)};
    return r;
}

Icc estimate(Model model, const IccAnova& a) {
    switch (model) {
        case Consistency: return from_ratio(a, a.mse, (a.n - 1) * (a.k - 1));
        case Absolute: return absolute_agreement(a);
        case OneWay: return from_ratio(a, a.msw, a.n * (a.k - 1));
    }
    return {};
}

// The one-way model has no rater term, so its error term is the within-subject mean square.
long double error_mean_square(Model model, const IccAnova& a) { return model == OneWay ? a.msw : a.mse; }

// Why a coefficient is "-".
std::string_view coefficient_reason(Model model, const IccAnova& a) {
    // A reason is printed only beside a non-finite value. With msr = 0, mse = 2 and k = 4 in the
    // consistency model, single = −2/6 ≈ −0.333 still prints, while average = −2/0 shows "-" with
    // this reason.
    if (a.msr == 0) return "样本间均方为0";
    if (error_mean_square(model, a) == 0) return "误差均方为0";
    return kNotComputable;
}

// Why an interval is "-".
std::string_view interval_reason(Model model, const IccAnova& a, const Icc& r) {
    // The checks follow the estimators' early returns: a zero error term ends before any interval
    // is computed, and after that comes a v below 1 for absolute agreement.
    if (error_mean_square(model, a) == 0) return "误差均方为0";
    if (model == Absolute && !(r.v >= 1)) return "自由度v为0";
    if (a.msr == 0) return "样本间均方为0";
    return kNotComputable;
}

std::vector<std::string> coefficient_cells(int d, long double value, const Interval& ci,
                                           std::string_view value_why, std::string_view ci_why) {
    return {value_text(d, value, value_why), interval_text(d, ci.lower, ci.upper, ci_why)};
}

}  // namespace

Outcome icc(const ActionInput& input) {
    RatersRead read = read_raters(input);
    if (!read.columns) return read.end;
    const auto model = static_cast<Model>(Inputs(input, "jsyzxjy").index("yzxComboBox2"));
    const IccAnova anova = icc_anova(*read.columns);
    const Icc r = estimate(model, anova);
    // One reason per kind of cell serves both rows, so the single and average coefficients share
    // the same text.
    const std::string_view value_why = coefficient_reason(model, anova);
    const std::string_view ci_why = interval_reason(model, anova, r);
    const int d = input.dec.test_dec;

    report::Table table(3);
    table.title("ICC组内相关系数");
    left_out_rows_note(table, read.left_out);
    table.title(kIccModels[model])
        .cells({"", "相关系数", "95% CI"})
        .cells(kLabels[model].single, coefficient_cells(d, r.single, r.single_ci, value_why, ci_why))
        .cells(kLabels[model].average, coefficient_cells(d, r.average, r.average_ci, value_why, ci_why));
    report::Document doc(input.style);
    doc << table;
    Outcome out = finish(doc, 1, input);
    // The notices from read_raters become the outcome's messages and are set after finish has
    // built the report.
    out.messages = std::move(read.notices);
    return out;
}

}  // namespace velmora::agreement
