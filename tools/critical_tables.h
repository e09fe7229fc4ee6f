#pragma once
// The printed critical-value tables of the tables window (χ², t, F at 0.05
// and 0.01, signed-rank and two-sample rank-sum T), cell by cell as their
// grids show them. The cells are data computed by velmora-tablegen
// (tools/tablegen) and checked in as tools/critical_tables_data.cpp.
#include <span>
#include <string_view>

#include "analyses/common/critical_table.h"

namespace velmora {

// In the order of the window's pages and tabs.
std::span<const CriticalTable> critical_tables();
// The table of that grid; null when there is none.
const CriticalTable* critical_table(std::string_view grid);

}  // namespace velmora
