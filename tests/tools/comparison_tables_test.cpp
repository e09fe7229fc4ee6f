// The integrals the critical-value tables are generated from: a sample of
// the program's cells recomputed, and the cases where the integrals reduce
// to Student's t.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "analyses/means/critical_tables.h"
#include "tools/tablegen/comparison_integrals.h"
#include "numeric/distributions.h"

namespace velmora::means {
namespace {

using tablegen::kInfiniteDf;

std::string two_decimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string cell = text;
    while (cell.back() == '0') cell.pop_back();
    if (cell.back() == '.') cell.pop_back();
    return cell;
}

std::vector<std::string> row_of(const CriticalTable& table, const std::string& df) {
    for (int r = 1; r <= last_data_row(table); ++r) {
        if (table.cell(r, 0) != df) continue;
        std::vector<std::string> cells;
        for (int c = 0; c < table.columns; ++c) cells.emplace_back(table.cell(r, c));
        return cells;
    }
    throw std::out_of_range(df);
}

struct Cell {
    int df;     // 200 for the infinite row
    int column;
};

TEST(CriticalValues, SampledCellsRecomputeByIntegration) {
    for (const Cell cell : {Cell{12, 4}, Cell{200, 6}}) {
        const double df = cell.df == 200 ? kInfiniteDf : cell.df;
        EXPECT_EQ(row_of(studentized_range_critical_values(), std::to_string(cell.df))[cell.column],
                  two_decimals(tablegen::studentized_range_quantile(0.95, cell.column + 1, df)))
            << "SNK df " << cell.df << " a " << cell.column + 1;
    }
    for (const Cell cell : {Cell{6, 7}, Cell{40, 3}}) {
        const double df = cell.df == 200 ? kInfiniteDf : cell.df;
        EXPECT_EQ(row_of(dunnett_critical_values(), std::to_string(cell.df))[cell.column],
                  two_decimals(tablegen::dunnett_quantile(0.95, cell.column, df)))
            << "Dunnett df " << cell.df << " k " << cell.column;
    }
}

// With one treatment group Dunnett's t is Student's t, and with two means
// the studentized range is √2 times it: the integrals against the t
// distribution itself.
TEST(CriticalValues, IntegralsAgreeWithStudentT) {
    for (int df : {5, 11, 60}) {
        EXPECT_NEAR(tablegen::dunnett_cdf(2.5, 1, df), 1 - t2p(df, 2.5), 1e-10) << df;
        EXPECT_NEAR(tablegen::studentized_range_cdf(2.5 * std::sqrt(2.0), 2, df), 1 - t2p(df, 2.5), 1e-10) << df;
    }
}

}  // namespace
}  // namespace velmora::means
