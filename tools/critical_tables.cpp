/*
 * Finds a critical-value table by the name of its grid, scanning the tables in window order; the
 * first match wins.
 */
#include "tools/critical_tables.h"

#include <algorithm>

namespace velmora {

const CriticalTable* critical_table(std::string_view grid) {
    const auto tables = critical_tables();
    const auto found = std::ranges::find(tables, grid, &CriticalTable::grid);
    return found == tables.end() ? nullptr : &*found;
}

}  // namespace velmora
