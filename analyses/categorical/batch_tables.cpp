// The batch window's three calculations of one four-fold table, each
// filling the four result cells of the table's last row. Numbers are
// rounded and written without trailing zeros, as a grid shows them.
#include <algorithm>
#include <cmath>

#include "analyses/categorical/batch.h"
#include "analyses/categorical/fisher.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora {

namespace {

// The exact test is left out from this n on.
constexpr long double kFisherLimit = 1015;

std::string rounded(int decimals, long double x) { return FloatToStr(RoundFloat(decimals, x)); }

// Where P lies against the usual levels; nothing when it equals one of them.
std::string p_range(long double p) {
    if (p > 0.05L) return "p>0.05";
    if (p > 0.01L && p < 0.05L) return "0.01<p<0.05";
    if (p < 0.01L) return "p<0.01";
    return "";
}

FisherP exact(const FourfoldTable& t) {
    const auto whole = [](long double x) { return static_cast<long long>(RoundFloat(0, x)); };
    return fisher(whole(t.a), whole(t.b), whole(t.c), whole(t.d));
}

long double total(const FourfoldTable& t) { return t.a + t.b + t.c + t.d; }

// A chi-square with one degree of freedom and where its P lies; `corrected`
// marks a Yates- or continuity-corrected value.
void write_chisq(BatchResults& cells, long double chi2, bool corrected, const Decimals& dec) {
    const long double p = kf2p(1, chi2);
    cells[0] = rounded(dec.test_dec, chi2) + (corrected ? "(校正)" : "");
    cells[1] = rounded(dec.p_dec, p);
    cells[2] = p_range(p);
}

}  // namespace

// Pearson's chi-square for n ≥ 40 with every expected count at least 1,
// Yates-corrected when one is under 5; Fisher's two-sided P below n = 1015.
BatchResults fourfold_batch_row(const FourfoldTable& t, const Decimals& dec) {
    const long double r1 = t.a + t.b, r2 = t.c + t.d, c1 = t.a + t.c, c2 = t.b + t.d, n = total(t);
    const long double t_min = std::min(r1, r2) * std::min(c1, c2) / n;
    BatchResults cells;
    if (n < 40 || t_min < 1) {
        cells[0] = t_min < 1 ? "T<1" : "n<40";
    } else {
        // The correction stops at no association: |ad − bc| − n/2 below 0 counts as 0.
        const long double ad_bc = std::fabs(t.a * t.d - t.b * t.c);
        const long double diff = t_min < 5 ? std::fmax(0.0L, ad_bc - n / 2) : ad_bc;
        write_chisq(cells, diff * diff * n / (r1 * r2 * c1 * c2), t_min < 5, dec);
    }
    if (n < kFisherLimit) cells[3] = rounded(dec.p_dec, exact(t).two_sided);
    return cells;
}

// McNemar's chi-square on the discordant cells b and c, continuity-corrected
// below 40 of them, and Cohen's Kappa of the two classifications.
BatchResults paired_fourfold_batch_row(const FourfoldTable& t, const Decimals& dec) {
    BatchResults cells;
    const long double discordant = t.b + t.c;
    if (discordant == 0) {
        cells[0] = report::undefined("b+c=0");
    } else {
        const long double diff = discordant < 40 ? std::fmax(0.0L, std::fabs(t.b - t.c) - 1) : t.b - t.c;
        write_chisq(cells, diff * diff / discordant, discordant < 40, dec);
    }
    const long double n = total(t);
    const long double pe = ((t.a + t.b) * (t.a + t.c) + (t.c + t.d) * (t.b + t.d)) / (n * n);
    if (n == 0)
        cells[3] = report::undefined("合计为0");
    else if (pe == 1)
        cells[3] = report::undefined("期望一致率为1");
    else
        cells[3] = rounded(dec.test_dec, ((t.a + t.d) / n - pe) / (1 - pe));
    return cells;
}

// Fisher's exact test below n = 1015: two-sided and one-sided P, each with
// where its rounded value lies.
BatchResults fisher_batch_row(const FourfoldTable& t, const Decimals& dec) {
    BatchResults cells;
    if (total(t) >= kFisherLimit) return cells;
    const FisherP p = exact(t);
    const long double two = RoundFloat(dec.p_dec, p.two_sided), one = RoundFloat(dec.p_dec, p.one_sided);
    cells = {FloatToStr(two), p_range(two), FloatToStr(one), p_range(one)};
    return cells;
}

}  // namespace velmora
