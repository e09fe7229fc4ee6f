// Dunnett-t: each group against the control group by t with the design's
// error mean square; the t-distribution P for reference and the verdict of
// the Dunnett table for equal groups.
#include <cmath>

#include "analyses/means/comparisons.h"
#include "analyses/means/critical_tables.h"
#include "analyses/means/statistics.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora::means {

namespace {

// The grid column a control text names: the number after its first
// character ("C3" → 3).
std::optional<long long> control_column(const std::string& control) {
    if (control.empty()) return std::nullopt;
    return TryStrToInt(std::string_view(control).substr(1));
}

std::string table_column_verdict(std::size_t groups, ErrorTerm error, long double t) {
    const int treatments = static_cast<int>(groups) - 1;
    if (error.df < 5 || treatments < 1 || treatments > 9) return "-";
    return table_verdict(dunnett_critical_values(), error.df, treatments, t);
}

}  // namespace

std::optional<std::string> dunnett_table(const std::vector<GroupMean>& groups, ErrorTerm error,
                                         const Decimals& dec, const std::string& control) {
    const auto column = control_column(control);
    const GroupMean* c = nullptr;
    for (const GroupMean& group : groups)
        if (column && group.column == *column) c = &group;
    if (c == nullptr) return std::nullopt;

    // The headings span six columns, wider than the rows below them.
    report::Table table(6);
    table.title("Dunnett-t检验").cells({"分组", "Dunnett-t", "t分布p", "α=0.05", "查表法"});
    for (const GroupMean& group : groups) {
        if (&group == c) continue;
        const long double t = rounded_pair_t(group, *c, error, dec);
        const long double p = report::rounded_p(dec.p_dec, t_p(error.df, t));
        const bool defined = std::isfinite(t);
        table.cells({pair_label(group.name, c->name), statistic_text(t, error), defined ? FloatToStr(p) : "-",
                     report::significance_html(p, "0.05"),
                     defined ? table_column_verdict(groups.size(), error, t) : "-"});
    }
    table.title("查表法为Dunnett-t检验专用表，t分布p及范围为参考");
    return table.closed(1);
}

}  // namespace velmora::means
