// SNK-q: the groups in ascending order of their means, every pair's
// studentized range q against the critical q of the span of means it
// covers; each pair on its own, without a step-down stopping rule.
#include <algorithm>
#include <cmath>

#include "analyses/means/comparisons.h"
#include "analyses/means/critical_tables.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora::means {

namespace {

long double rounded_q(const GroupMean& a, const GroupMean& b, ErrorTerm error, const Decimals& dec) {
    const long double se = std::sqrt((1 / a.n + 1 / b.n) * error.mse / 2);
    return RoundFloat(dec.test_dec, std::fabs(a.mean - b.mean) / se);
}

std::string span_verdict(ErrorTerm error, int span, long double q) {
    if (error.df < 5 || span < 2 || span > 10 || !std::isfinite(q)) return "-";
    return table_verdict(studentized_range_critical_values(), error.df, span - 1, q);
}

}  // namespace

std::string snk_table(const std::vector<GroupMean>& groups, ErrorTerm error, const Decimals& dec) {
    std::vector<const GroupMean*> order;
    for (const GroupMean& group : groups) order.push_back(&group);
    std::stable_sort(order.begin(), order.end(),
                     [](const GroupMean* a, const GroupMean* b) { return a->mean < b->mean; });

    // The headings span six columns, wider than the rows below them.
    report::Table table(6);
    table.title("SNK-q检验").title("自由度=" + std::to_string(error.df)).cells({"分组", "a", "SNK-q", "α=0.05"});
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const int span = static_cast<int>(j - i + 1);
            const long double q = rounded_q(*order[i], *order[j], error, dec);
            table.cells({pair_label(order[i]->name, order[j]->name), std::to_string(span), statistic_text(q, error),
                         span_verdict(error, span, q)});
        }
    }
    return table.closed(1);
}

}  // namespace velmora::means
