#pragma once
// What the rank-sum and variance-homogeneity tests share beyond the common
// raw-data helpers: their descriptive tables, the normal approximation as
// these reports print it, the notices and messages of the variance tests,
// and the end of a report.
#include <string>
#include <string_view>
#include <vector>

#include "analyses/common/action_kit.h"
#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "report/html.h"

namespace velmora::rank {

// The column's variance, exactly 0 for a constant column.
long double variance_of(const ColumnSummary& column);

// "描述性统计量" of the rank-sum tests: size, extremes, median, mean and
// standard deviation of each column.
void rank_descriptives(report::Table& table, const Tcalcarr& data, const std::vector<long double>& medians,
                       const Decimals& dec);
// "描述性统计量" of the variance tests: size, extremes, mean, variance and
// standard deviation of each column.
void variance_descriptives(report::Table& table, const Tcalcarr& data, const Decimals& dec);

// A normal approximation as the rank-sum reports give it: z rounded to
// test_dec, and the two-sided P of that very z rounded to p_dec. Both are
// NaN when the data leave z undefined.
struct NormalTest {
    long double z = 0;
    long double p = 0;
};
NormalTest normal_test(long double z, const Decimals& dec);
// The block "近似Z检验": its title, "z" (the reason in place of an undefined
// z), "P(双侧)" and the significance rows.
void z_block(report::Table& table, const NormalTest& test, const Decimals& dec, std::string_view reason);

// Bartlett's and Levene's stop on a column of one repeated value; `position`
// counts the chosen columns from 1.
std::string zero_variance_message(std::size_t position);

// The variance tests empty the result view before they read the grid: with
// no usable column they end there, silently.
Outcome cleared_silently();
// `outcome` with the notices shown before its own messages.
Outcome after_notices(std::vector<std::string> notices, Outcome outcome);
// The column chooser's notice when more grid columns hold data than are
// checked (it does not stop the test); none otherwise.
std::vector<std::string> chooser_notice(const ActionInput& input);

// Ends the report: `before` line breaks, the pending example note, then
// `after` line breaks.
Outcome finish(report::Document& document, int before, int after, const ActionInput& input);

}  // namespace velmora::rank
