#pragma once
// What a reading by complete rows leaves out. Analyses that pair the values
// of several columns by grid row use only the rows where every one of the
// columns holds a number, and say in the report how many rows they left out.
#include <vector>

#include "data/grid_model.h"

namespace velmora {

// The data rows (from row 2) where one of `columns` (grid column numbers)
// holds something but the row is not complete: a blank, a text or a "*"
// beside a number, or a value below the end of a shorter column.
int incomplete_rows(const GridModel& grid, const std::vector<int>& columns);

}  // namespace velmora
