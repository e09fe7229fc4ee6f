#pragma once
// What the simple and the multiple regression share.
#include <string>
#include <vector>

#include "analyses/association/common.h"

namespace velmora::association {

// A fit whose residual sum of squares is at most this share of the total is
// exact: what is left of the residuals is rounding, and F, t and their P
// would only measure that.
inline constexpr long double kExactFitShare = 1e-12L;
inline constexpr const char* kExactFitReason = "完全拟合";

// The block "描述性统计量" of the regression reports: size, sum, extremes,
// mean, squared deviations, variance and standard deviation.
std::string regression_descriptives(const std::vector<std::string>& names,
                                    const std::vector<ColumnSummary>& columns, const Decimals& dec);

}  // namespace velmora::association
