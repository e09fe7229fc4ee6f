#pragma once
// The calculate actions of the correlation and regression pages, and the
// procedures behind their shared buttons.
#include "analyses/action.h"

namespace velmora {

// Correlation of the columns the combo boxes name, by xgfx_sub: 1 Pearson,
// 2 Spearman, 3 Kendall's tau-b, 4 partial correlation.
Outcome correlation_analysis(const ActionInput& input);
// Linear regression on the ticked columns, by hgfx_sub: 1 simple, 2 multiple.
Outcome regression_analysis(const ActionInput& input);

namespace association {

Outcome pearson(const ActionInput& input);
Outcome spearman(const ActionInput& input);
Outcome kendall(const ActionInput& input);
Outcome partial_correlation(const ActionInput& input);
Outcome simple_regression(const ActionInput& input);
Outcome multiple_regression(const ActionInput& input);

}  // namespace association

}  // namespace velmora
