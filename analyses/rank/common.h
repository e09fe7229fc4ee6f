#pragma once
// What the rank-sum tests share beyond the common raw-data helpers: their
// descriptive table and the normal approximation as these reports print it.
#include <string>
#include <string_view>
#include <vector>

#include "analyses/common/action_kit.h"
#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "report/html.h"

namespace velmora::rank {

// "描述性统计量" of the rank-sum tests: size, extremes, median, mean and
// standard deviation of each column.
void rank_descriptives(report::Table& table, const ColumnSummaries& data, const std::vector<long double>& medians,
                       const Decimals& dec);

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

}  // namespace velmora::rank
