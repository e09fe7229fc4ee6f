#pragma once
// The two critical-value tables of the multiple comparisons, as the hidden
// grids dunnett_critical_values and studentized_range_critical_values hold them, and their lookup. Row 0 holds the
// title and the column keys, column 0 the degrees of freedom; the row after
// the last data row reads "上一行为无穷大".
#include <span>
#include <string>

#include "analyses/common/critical_table.h"

namespace velmora::means {

// dunnett_critical_values and studentized_range_critical_values, as velmora-tablegen writes them.
std::span<const CriticalTable> comparison_tables();
const CriticalTable& dunnett_critical_values();            // columns 1 … 9: treatment groups against the control
const CriticalTable& studentized_range_critical_values();  // columns 1 … 9: spans a = 2 … 10

// The last data row; its df stands for infinity.
int last_data_row(const CriticalTable& table);
// The row of the tabulated df nearest df_e, the exact midpoint going to
// the smaller df; the last row from its df on.
int table_row(const CriticalTable& table, int df_e);
// "P>0.05" when the critical value in `column` of df_e's row is at least
// |statistic|, otherwise "P<0.05".
std::string table_verdict(const CriticalTable& table, int df_e, int column, long double statistic);

}  // namespace velmora::means
