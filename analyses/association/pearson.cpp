// Pearson's product-moment correlation of the two variables the combo boxes
// name, with the t test of ρ = 0 and Fisher's z interval.
#include "analyses/association/association.h"
#include "analyses/association/correlation.h"

namespace velmora::association {

Outcome pearson(const ActionInput& input) {
    auto checked = two_variables(input);
    if (auto* ended = std::get_if<Outcome>(&checked)) return std::move(*ended);
    const TwoVariables& data = std::get<TwoVariables>(checked);
    return correlation_report(data, "Pearson相关分析", correlation(data.x, data.y), "", input, FittedLine::Line);
}

}  // namespace velmora::association
