// Lookup in the critical-value tables: the nearest tabulated degrees of
// freedom, the cells read as text at lookup time as the hidden grids are.
#include <cmath>

#include "analyses/means/critical_tables.h"
#include "numeric/rounding.h"

namespace velmora::means {

namespace {

long long df_of(const CriticalTable& table, int row) { return TryStrToInt(table.cell(row, 0)).value_or(0); }

}  // namespace

const CriticalTable& dunnett_critical_values() { return comparison_tables()[0]; }
const CriticalTable& studentized_range_critical_values() { return comparison_tables()[1]; }

int last_data_row(const CriticalTable& table) { return table.rows - 2; }

int table_row(const CriticalTable& table, int df_e) {
    for (int r = 1; r <= last_data_row(table); ++r) {
        if (df_of(table, r) <= df_e) continue;
        if (r == 1) return 1;
        const long long lower = df_of(table, r - 1);
        const long long mid = static_cast<long long>((lower + df_of(table, r)) * 0.5);
        return df_e <= mid ? r - 1 : r;
    }
    return last_data_row(table);
}

std::string table_verdict(const CriticalTable& table, int df_e, int column, long double statistic) {
    const auto critical = TryStrToFloat(table.cell(table_row(table, df_e), column));
    return critical && *critical >= std::fabs(statistic) ? "P>0.05" : "P<0.05";
}

}  // namespace velmora::means
