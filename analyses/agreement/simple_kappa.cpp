// Cohen's Kappa of two raters from their k×k cross-table (Cohen 1960), with
// two standard errors: the large-sample approximation
// √(po(1 − po)/(N(1 − pe)²)) for the interval, and the one under the null
// hypothesis of chance agreement (Fleiss, Cohen & Everitt 1969) for the z test.
#include <cmath>

#include "analyses/agreement/agreement.h"
#include "analyses/agreement/common.h"
#include "report/html.h"

namespace velmora::agreement {

namespace {

struct SimpleKappa {
    long double pe = kNaN;
    long double kappa = kNaN;
    long double se = kNaN;   // for the interval
    long double se0 = kNaN;  // under the null hypothesis
};

SimpleKappa estimate(const CrossTable& t) {
    SimpleKappa r;
    if (!t.undefined.empty()) return r;
    long double po = 0, pe = 0, margins_term = 0;
    for (std::size_t i = 0; i < t.k; ++i) {
        po += t.p(i, i);
        pe += t.rows[i] * t.cols[i];
        margins_term += t.cols[i] * t.rows[i] * (t.cols[i] + t.rows[i]);
    }
    r.pe = pe;
    if (pe == 1) return r;
    r.kappa = (po - pe) / (1 - pe);
    r.se = std::sqrt(po * (1 - po) / (t.total * (1 - pe) * (1 - pe)));
    r.se0 = std::sqrt(pe + pe * pe - margins_term) / ((1 - pe) * std::sqrt(t.total));
    return r;
}

std::string_view reason(const CrossTable& t, const SimpleKappa& r) {
    if (!t.undefined.empty()) return t.undefined;
    if (r.pe == 1) return "期望一致率为1";
    return kNotComputable;
}

}  // namespace

Outcome simple_kappa(const ActionInput& input) {
    const CrossTableRead read = read_cross_table(input);
    if (!read.table) return read.end;
    const SimpleKappa r = estimate(*read.table);
    const std::string_view why = reason(*read.table, r);
    const int d = input.dec.test_dec;
    const long double half = z_975() * r.se;
    const long double z = r.kappa / r.se0;
    const long double p = rounded_z_p(input.dec.p_dec, z);

    report::Table table;
    table.title("简单Kappa系数")
        .row("Kappa值", value_text(d, r.kappa, why))
        .row("标准误", value_text(d, r.se, why))
        .row("95% CI", interval_text(d, r.kappa - half, r.kappa + half, why))
        .title("近似Z检验")
        .row("标准误(假定原假设)", value_text(d, r.se0, why))
        .row("z", value_text(d, z, why))
        .row("P(双侧)", value_text(input.dec.p_dec, p, why))
        .significance(p);
    report::Document doc(input.style);
    doc << table;
    return finish(doc, 2, input);
}

}  // namespace velmora::agreement
