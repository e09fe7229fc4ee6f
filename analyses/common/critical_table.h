#pragma once
// A printed table of critical values, cell by cell as its grid holds it: the
// tables window's χ², t, F and rank-sum tables and the multiple comparisons'
// Dunnett and studentized-range tables alike. The cells are data computed by
// velmora-tablegen (tools/tablegen) and checked in.
#include <string_view>

namespace velmora {

struct CriticalTable {
    std::string_view grid;  // the grid's objectName, e.g. "kfzbStringGrid1", "dunGrid1"
    int header_rows;        // fixed rows at the top; column 0 holds the row keys
    int rows;
    int columns;
    const char* const* cells;  // row by row

    std::string_view cell(int row, int column) const { return cells[row * columns + column]; }
};

}  // namespace velmora
