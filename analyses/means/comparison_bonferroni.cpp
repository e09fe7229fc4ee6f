// Bonferroni: every unordered pair by the LSD t, its P judged against
// 0.05 divided by the number of pairs.
#include "analyses/means/comparisons.h"
#include "analyses/means/statistics.h"
#include "report/html.h"

namespace velmora::means {

std::string bonferroni_table(const std::vector<GroupMean>& groups, ErrorTerm error, const Decimals& dec) {
    const BonferroniLevel level = bonferroni_level(static_cast<int>(groups.size()));
    report::Table table(4);
    table.title("Bonferroni检验").cells({"分组", "t", "P", bonferroni_label(level, dec)});
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (std::size_t j = i + 1; j < groups.size(); ++j) {
            const long double t = rounded_pair_t(groups[i], groups[j], error, dec);
            const long double p = report::rounded_p(dec.p_dec, t_p(error.df, t));
            table.cells({pair_label(groups[i].name, groups[j].name), statistic_text(t, error),
                         report::p_text(dec.p_dec, p), bonferroni_verdict(p, level, dec)});
        }
    }
    return table.closed(1);
}

}  // namespace velmora::means
