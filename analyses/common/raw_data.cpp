#include "analyses/common/raw_data.h"

namespace velmora {

std::optional<RawData> raw_columns(const ActionInput& input, ReadMode mode) {
    const GridModel* grid = input.grid("SGrid3");
    if (grid == nullptr || input.chooser == nullptr) return std::nullopt;
    RawData data{grid3toarr(*grid, *input.chooser, mode), {}};
    if (data.table.columns.empty() || data.table.n < 2) return std::nullopt;
    data.summary = calcarr1(*grid, data.table);
    return data;
}

bool constant(const ColumnSummary& column) { return column.min == column.max; }

long double sd_of(const ColumnSummary& column) { return constant(column) ? 0 : column.sd; }

}  // namespace velmora
