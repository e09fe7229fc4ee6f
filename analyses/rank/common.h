#pragma once
// What the rank-sum and variance-homogeneity tests share beyond the common
// raw-data helpers: their descriptive tables, the normal approximation as
// these reports print it, the notices and messages of the variance tests,
// and the end of a report.
#include <string>
#include <string_view>
#include <variant>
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
void rank_descriptives(report::Table& table, const ColumnSummaries& data, const std::vector<long double>& medians,
                       const Decimals& dec);
// "描述性统计量" of the variance tests: size, extremes, mean, variance and
// standard deviation of each column.
void variance_descriptives(report::Table& table, const ColumnSummaries& data, const Decimals& dec);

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

// The table "效应量" with r = |z|/√n of the printed z, after the test's table.
void r_after(report::Document& document, const report::Table& table, const NormalTest& test, long double n,
             const Decimals& dec);

// `outcome` with the notices shown before its own messages.
Outcome after_notices(std::vector<std::string> notices, Outcome outcome);
// The column chooser's notice when more grid columns hold data than are
// checked (it does not stop the test); none otherwise.
std::vector<std::string> chooser_notice(const ActionInput& input);

// Ends the report: `before` line breaks, the pending example note, then
// `after` line breaks.
Outcome finish(report::Document& document, int before, int after, const ActionInput& input);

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

}  // namespace velmora::rank
