#pragma once
// What the variance tests share beyond the common raw-data helpers: their
// descriptive table, the groups Bartlett's and Levene's tests read, and the
// close of their reports.
#include <string>
#include <variant>
#include <vector>

#include "analyses/common/action_kit.h"
#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "report/html.h"

namespace velmora::variance {

// The column's variance, exactly 0 for a constant column.
long double variance_of(const ColumnSummary& column);

// "描述性统计量" of the variance tests: size, extremes, mean, variance and
// standard deviation of each column.
void variance_descriptives(report::Table& table, const ColumnSummaries& data, const Decimals& dec);

// Bartlett's and Levene's groups: two or more selected columns with data,
// none of one repeated value, and the chooser's notice, which comes before
// the test's report or its later messages. Otherwise the outcome that ends
// the test: the view emptied before the grid is read stays empty, silently
// when no column holds data; the notice comes before a message about the
// columns' values.
struct Groups {
    RawData data;
    std::vector<std::string> notices;
};
std::variant<Groups, Outcome> read_groups(const ActionInput& input);
// The close of Bartlett's and Levene's tables: "P" and its verdicts at
// α = 0.10 and 0.05; the report finished with the groups' box plot, the
// notices before it.
Outcome homogeneity_report(report::Table& table, long double p, const Groups& groups, const ActionInput& input);

}  // namespace velmora::variance
