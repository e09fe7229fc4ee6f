/*
 * Computes McNemar's test of a paired 2×2 table from the discordant cells b and c. When b + c is
 * at most 1754, an exact binomial P gets its own table. Both chi-squares follow, ordered by b + c,
 * along with Cohen's Kappa and the ratio c/b. The action validates the four cells, renders the
 * exact table above the chi-square table and writes the totals back.
 */
#include "analyses/categorical/paired_fourfold.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analyses/categorical/texts.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/inputs.h"
#include "analyses/common/report_blocks.h"
#include "numeric/rounding.h"

namespace velmora {

namespace {

using namespace categorical;

constexpr long double kExactLimit = 1754;

std::string exact_table(const Decimals& dec, long double p) {
    report::Table table;
    table.title("精确检验")
        .row("P(双侧)", RoundFloatStr(dec.p_dec, p))
        .significance(p)
        .note("*统计软件一般采用此方法直接计算P值");
    return table.closed(2);
}

void mcnemar_blocks(report::Table& table, const Decimals& dec, long double b, long double c) {
    const std::string_view reason = b + c == 0 ? "b+c=0" : kNotComputable;
    // For b = 15, c = 5 this gives 10²/20 = 5, and corrected, 9²/20 = 4.05; b + c = 20 < 40 puts
    // the corrected value first. With b + c = 0 both are 0/0.
    const long double pearson = (b - c) * (b - c) / (b + c);
    // The continuity correction stops at no difference at all.
    const long double diff = std::fmax(0.0L, std::fabs(b - c) - 1);
    const long double corrected = diff * diff / (b + c);
    if (b + c >= 40) {
        chisq_block(table, kPearsonTitle, pearson, dec, reason);
        chisq_block(table, kCorrectedTitle, corrected, dec, reason);
        table.note("(b+c)>=40，*建议卡方取非校正值");
        return;
    }
    chisq_block(table, kCorrectedTitle, corrected, dec, reason);
    chisq_block(table, kPearsonTitle, pearson, dec, reason);
    table.note(report::escape("(b+c)<40，*建议卡方取校正值"));
}

// Cohen's Kappa of the two classifications.
std::string kappa_text(const Decimals& dec, long double a, long double b, long double c,
                       long double d) {
    const long double n = a + b + c + d;
    if (n == 0) return report::undefined("合计为0");
    // Observed agreement a + d is set against chance agreement from the margins: a=40, b=10, c=5,
    // d=45 gives po = 0.85, pe = (45·50 + 55·50)/10,000 = 0.5, and Kappa = 0.35/0.5 = 0.7.
    const long double po = (a + d) / n;
    const long double pe = ((a + c) * (a + b) + (b + d) * (c + d)) / (n * n);
    if (pe == 1) return report::undefined("期望一致率为1");
    return rounded_plain(dec.test_dec, (po - pe) / (1 - pe), kNotComputable);
}

}  // namespace

std::optional<long double> paired_exact_p(long double b, long double c) {
    const long double pairs = std::trunc(b + c);
    if (pairs > kExactLimit) return std::nullopt;
    const long double smaller = std::trunc(std::min(b, c));
    // 0.5^n' · Σ C(n', i) for i ≤ k, the binomial terms built one from the last.
    long double term = std::pow(0.5L, pairs);
    long double tail = 0;
    for (long double i = 0; i <= smaller; ++i) {
        if (i > 0) term *= (pairs - i + 1) / i;
        tail += term;
    }
    // For b = 2, c = 8 the tail is (1 + 10 + 45)/1024 = 0.0547, doubled to 0.109. Equal b and c
    // double a tail past one half: b = c = 3 gives 2·42/64 = 1.31, capped to 1.
    return std::fmin(1.0L, 2 * tail);
}

Outcome paired_fourfold_chi_square(const ActionInput& input) {
    const Inputs in(input, "jspdzl");
    if (!in.ok()) return stop(in.message());
    const long double a = in.real("pdzlEdit1"), b = in.real("pdzlEdit2");
    const long double c = in.real("pdzlEdit4"), d = in.real("pdzlEdit5");
    if (const auto problem = count_problem(std::array{a, b, c, d})) return stop(*problem);

    report::Table table;
    mcnemar_blocks(table, input.dec, b, c);
    table.row("Kappa", kappa_text(input.dec, a, b, c, d))
        .row("OR (OR=c/b)",
             b == 0 ? report::undefined("b=0") : rounded_plain(input.dec.test_dec, c / b, kNotComputable))
        .note("*手工计算和教材一般采用此方法计算卡方和P值");
    report::Document doc(input.style);
    // When an exact P exists, its table precedes the chi-square table in the report.
    if (const auto p = paired_exact_p(b, c)) doc << exact_table(input.dec, *p);
    doc << table;
    Outcome out = show(doc, 2, input);
    out.focus = "pdzlEdit1";
    out.edits = {{"pdzlEdit3", FloatToStr(a + b)},
                 {"pdzlEdit6", FloatToStr(c + d)},
                 {"pdzlEdit7", FloatToStr(a + c)},
                 {"pdzlEdit8", FloatToStr(b + d)},
                 {"pdzlEdit9", FloatToStr(a + b + c + d)}};
    return out;
}

}  // namespace velmora
