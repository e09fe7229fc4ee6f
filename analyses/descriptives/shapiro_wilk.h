#pragma once
// The Shapiro–Wilk test of normality, and its table after the descriptive
// statistics.
#include <span>
#include <string>
#include <vector>

#include "data/columns.h"
#include "report/html.h"
#include "settings/decimals.h"

namespace velmora::descriptives {

// W and its P; `reason` says why they are not computed (fewer than 3
// values, more than 5000, every value the same), empty otherwise.
struct ShapiroWilk {
    long double w = 0;
    long double p = 0;
    std::string reason;
};
ShapiroWilk shapiro_wilk(std::span<const double> values);

// The table "正态性检验(Shapiro-Wilk)": the names row, then "W" at test_dec
// and "P" at p_dec for each column.
report::Table shapiro_wilk_table(const ColumnSummaries& summary, const std::vector<std::span<const double>>& columns,
                                 const Decimals& dec);

}  // namespace velmora::descriptives
