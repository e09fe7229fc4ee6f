/*
 * Defines the descriptive-statistics block both regression reports print, fixing its eight
 * statistics and the order they appear in.
 */
#include "analyses/association/regression.h"

namespace velmora::association {

std::string regression_descriptives(const std::vector<std::string>& names,
                                    const std::vector<ColumnSummary>& columns, const Decimals& dec) {
    using enum Statistic;
    return descriptive_block(names, columns,
                             {Size, Sum, Minimum, Maximum, Mean, SquaredDeviations, Variance, Deviation},
                             dec);
}

}  // namespace velmora::association
