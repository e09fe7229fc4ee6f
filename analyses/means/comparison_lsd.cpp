// LSD-t: every ordered pair of groups by Student's t with the design's
// error mean square, each pair listed once with each sign.
#include "analyses/means/comparisons.h"
#include "analyses/means/statistics.h"
#include "report/html.h"

namespace velmora::means {

std::string lsd_table(const std::vector<GroupMean>& groups, ErrorTerm error, const Decimals& dec) {
    report::Table table(4);
    table.title("LSD-t检验").cells({"分组", "LSD-t", "P", "α=0.05"});
    for (const GroupMean& a : groups) {
        for (const GroupMean& b : groups) {
            if (&a == &b) continue;
            const long double t = rounded_pair_t(a, b, error, dec);
            const long double p = report::rounded_p(dec.p_dec, t_p(error.df, t));
            table.cells({pair_label(a.name, b.name), statistic_text(t, error), report::p_text(dec.p_dec, p),
                         report::significance_html(p, "0.05")});
        }
    }
    return table.closed(1);
}

}  // namespace velmora::means
