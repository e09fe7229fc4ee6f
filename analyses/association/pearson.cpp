// Pearson's product-moment correlation of the two variables the combo boxes
// name, with the t test of ρ = 0 and Fisher's z interval.
#include "analyses/association/association.h"
#include "analyses/association/correlation.h"
#include "analyses/charts/figures.h"
#include "analyses/common/report_blocks.h"

namespace velmora::association {

Outcome pearson(const ActionInput& input) {
    auto checked = two_variables(input);
    if (auto* ended = std::get_if<Outcome>(&checked)) return std::move(*ended);
    const TwoVariables& data = std::get<TwoVariables>(checked);

    const long double r = correlation(data.x, data.y);
    report::Table table(3);
    descriptive_block(table, data.summary, input.dec);
    correlation_rows(table, "Pearson相关分析", r, static_cast<int>(data.x.size()), input.dec, "");
    report::Document doc(input.style);
    doc << table;
    return charts::with_figure(finish(doc, 1, input), correlation_figure(input, data));
}

}  // namespace velmora::association
