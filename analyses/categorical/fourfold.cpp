/*
 * Builds the report of a 2×2 table. Margins and expected counts choose which chi-square is
 * advised, and both chi-squares follow in that order with a note of the expected counts. Then come
 * Fisher's P for up to 5000 subjects, the association measures, and OR and RR when b·c is not 0.
 * Every helper reads the Margins computed once in fourfold_report and adds rows to one
 * report::Table.
 */
#include "analyses/categorical/fourfold.h"

#include <algorithm>
#include <cmath>

#include "analyses/categorical/texts.h"
#include "analyses/common/report_blocks.h"
#include "analyses/categorical/fisher.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora {

namespace {

using namespace categorical;

// Larger tables leave the exact rows out: there the chi-square answers the
// same question, and the report keeps the shape users know.
constexpr long double kFisherLimit = 5000;

struct Margins {
    long double r1, r2, c1, c2, n;
};

Margins margins(const FourfoldTable& t) {
    return {t.a + t.b, t.c + t.d, t.a + t.c, t.b + t.d, t.a + t.b + t.c + t.d};
}

struct Expected {
    long double ta, tb, tc, td;
    long double min() const { return std::min({ta, tb, tc, td}); }
};

// Each cell is row total × column total / n: for a=10, b=20, c=30, d=40 (n = 100), Ta = 30·40/100
// = 12 and Td = 70·60/100 = 42.
Expected expected(const Margins& m) {
    return {m.r1 * m.c1 / m.n, m.r1 * m.c2 / m.n, m.r2 * m.c1 / m.n, m.r2 * m.c2 / m.n};
}

// Which chi-square the textbooks advise: the corrected one when an expected
// count lies in [1, 5), the uncorrected one when all reach 5; neither is
// trusted below 40 subjects or with an expected count under 1.
enum class Branch { CorrectedFirst, PearsonFirst, SmallSample };

// For example, n = 100 with min(T) = 3 gives CorrectedFirst, and with min(T) = 12 gives
// PearsonFirst; n = 30, or min(T) < 1, gives SmallSample.
Branch branch(long double n, long double min_t) {
    if (n >= 40 && min_t >= 1 && min_t < 5) return Branch::CorrectedFirst;
    if (n >= 40 && min_t >= 5) return Branch::PearsonFirst;
    return Branch::SmallSample;
}

// Shortcut form of Σ(O − T)²/T: the table above gives 200²·100 / (30·70·40·60) = 0.794. A zero
// margin zeroes both ad − bc and the denominator, so the result is NaN.
long double pearson_chisq(const FourfoldTable& t, const Margins& m) {
    const long double ad_bc = t.a * t.d - t.b * t.c;
    return ad_bc * ad_bc * m.n / (m.r1 * m.r2 * m.c1 * m.c2);
}

// Yates' correction takes half a subject off each |O − E| but never more
// than there is: a table closer to independence than that has 0.
long double corrected_chisq(const FourfoldTable& t, const Margins& m) {
    // Same table: 200 − 100/2 = 150, so 150²·100 / 5,040,000 = 0.446.
    const long double diff = std::fmax(0.0L, std::fabs(t.a * t.d - t.b * t.c) - m.n / 2);
    return diff * diff * m.n / (m.r1 * m.r2 * m.c1 * m.c2);
}

// For SmallSample, the text is a line break and one red warning for each of n < 40 and min(T) < 1.
// The corrected branch's text holds a literal '<', so it passes through report::escape before it
// reaches the HTML.
std::string branch_advice(Branch which, long double n, long double min_t) {
    switch (which) {
        case Branch::CorrectedFirst:
            return report::escape("，n≥40，1≤min(T)<5") + std::string(report::note_break) + "*建议卡方取校正值";
        case Branch::PearsonFirst:
            return "，n≥40，min(T)≥5" + std::string(report::note_break) + "*建议卡方取非校正值";
        case Branch::SmallSample:
            break;
    }
    std::string warnings(report::note_break);
    if (n < 40) warnings += report::red("*n＜40，请谨慎使用计算结果") + std::string(report::note_break);
    if (min_t < 1)
        warnings += report::red("*min(T)＜1，请谨慎使用计算结果") + std::string(report::note_break);
    return warnings;
}

std::string expected_note(const Decimals& dec, const Expected& e, long double n, Branch which) {
    std::string note = "Ta=" + RoundFloatStr(dec.proc_dec, e.ta);
    note += report::note_gap;
    note += "Tb=" + RoundFloatStr(dec.proc_dec, e.tb);
    note += report::note_break;
    note += "Tc=" + RoundFloatStr(dec.proc_dec, e.tc);
    note += report::note_gap;
    note += "Td=" + RoundFloatStr(dec.proc_dec, e.td);
    note += report::note_break;
    note += "n=" + FloatToStr(n);
    return note + branch_advice(which, n, e.min());
}

void fisher_rows(report::Table& table, const Decimals& dec, const FourfoldTable& t) {
    // Counts beyond 64 bits have no table to enumerate, as negative ones.
    const auto whole = [](long double x) {
        return std::fabs(x) < 9e18L ? static_cast<long long>(RoundFloat(0, x)) : -1LL;
    };
    const FisherP p = fisher(whole(t.a), whole(t.b), whole(t.c), whole(t.d));
    table.row("Fisher(双侧)P", report::p_text(dec.p_dec, p.two_sided))
        .row("Fisher(单侧)P", report::p_text(dec.p_dec, p.one_sided));
}

// Pearson's R of the table with row and column scores 1 and 2.
long double pearson_r(const FourfoldTable& t, const Margins& m) {
    // Row and column scores are 1 and 2, so sxy weights a, b, c, d by 1, 2, 2, 4. For the table
    // above, sx = 170, sy = 160 and sxy = 270, so r = (27,000 − 27,200) / √(2,100·2,400) = −0.089,
    // and r² = χ²/n.
    const long double sx = m.r1 + 2 * m.r2, sxx = m.r1 + 4 * m.r2;
    const long double sy = m.c1 + 2 * m.c2, syy = m.c1 + 4 * m.c2;
    const long double sxy = t.a + 2 * t.b + 2 * t.c + 4 * t.d;
    return (m.n * sxy - sx * sy) /
           (std::sqrt(m.n * sxx - sx * sx) * std::sqrt(m.n * syy - sy * sy));
}

// Mantel–Haenszel's linear-by-linear association M² = (n − 1)·R².
long double linear_association(const FourfoldTable& t, const Margins& m) {
    // v is the hypergeometric variance of a given the margins, so (a − E)²/v equals (n − 1)·r²:
    // above, (10 − 12)²/5.09 = 0.786. With n of 0 or 1 there is no variance, hence NaN.
    const long double scale = m.n * m.n * (m.n - 1);
    if (scale == 0) return NAN;
    const long double e = m.r1 * m.c1 / m.n;
    const long double v = m.r1 * m.r2 * m.c1 * m.c2 / scale;
    return (t.a - e) * (t.a - e) / v;
}

void association_rows(report::Table& table, const Decimals& dec, const FourfoldTable& t,
                      const Margins& m, long double chi2, std::string_view reason) {
    const int d = dec.test_dec;
    const long double m2 = linear_association(t, m);
    // A zero margin makes M² 0/0. A value that is not finite prints as undefined with its reason,
    // and its P prints as '-'.
    const bool m2_defined = std::isfinite(m2) && m2 >= 0;
    // Both use the uncorrected chi-square. V needs no min(R − 1, C − 1) divisor, because that is 1
    // for a 2×2 table.
    table.row("列联系数", report::fixed(d, std::sqrt(chi2 / (chi2 + m.n)), reason))
        .row("Cramer's V", report::fixed(d, std::sqrt(chi2 / m.n), reason))
        .row("Pearson R", report::fixed(d, pearson_r(t, m), reason))
        .row("线性关联", m2_defined ? RoundFloatStr(d, m2) : report::undefined(reason))
        .row("线性关联P", m2_defined ? RoundFloatStr(dec.p_dec, kf2p(1, m2)) : "-");
}

void odds_ratio_rows(report::Table& table, const Decimals& dec, const FourfoldTable& t) {
    const OddsRatio r = odds_ratio_and_risk(t, dec.test_dec);
    table.row("OR", report::fixed(dec.test_dec, r.odds_ratio, kNotComputable))
        .row("OR 95% CI", r.odds_ratio_ci)
        .row("RR", report::fixed(dec.test_dec, r.relative_risk, kNotComputable))
        .row("RR 95% CI", r.relative_risk_ci);
}

}  // namespace

std::string fourfold_report(const FourfoldTable& t, const Decimals& dec, const report::Style& style,
                  std::string& example_note) {
    const Margins m = margins(t);
    const Expected e = expected(m);
    const Branch which = branch(m.n, e.min());
    // A zero margin leaves every chi-square 0/0; the report says so in the
    // cells instead.
    const bool zero_margin = m.r1 == 0 || m.r2 == 0 || m.c1 == 0 || m.c2 == 0;
    const std::string_view reason = zero_margin ? kZeroMargin : kNotComputable;
    const long double chi2 = pearson_chisq(t, m);
    const long double corrected = corrected_chisq(t, m);

    report::Table table;
    const bool corrected_first = which == Branch::CorrectedFirst;
    // The advised chi-square comes first. Only CorrectedFirst leads with the corrected one, so
    // SmallSample shows Pearson's first.
    chisq_block(table, corrected_first ? kCorrectedTitle : kPearsonTitle,
                corrected_first ? corrected : chi2, dec, reason);
    chisq_block(table, corrected_first ? kPearsonTitle : kCorrectedTitle,
                corrected_first ? chi2 : corrected, dec, reason);
    table.note(expected_note(dec, e, m.n, which));
    if (m.n <= kFisherLimit) fisher_rows(table, dec, t);
    association_rows(table, dec, t, m, chi2, reason);
    if (t.b * t.c != 0) odds_ratio_rows(table, dec, t);
    report::Document doc(style);
    doc << table;
    return doc.finish(1, example_note);
}

}  // namespace velmora
