#pragma once
// A grid of text cells, laid out as the program's grids are: row 0 and
// column 0 are the fixed headers; in the raw-data grid row 1 holds the
// variable names and rows 2.. the values. Storage is per column and compact,
// so a million pasted cells stay small.
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class GridModel {
public:
    GridModel() = default;
    GridModel(int rows, int cols);

    int rowCount() const;
    int columnCount() const;
    void resize(int rows, int cols);

    // Out-of-range reads give an empty text.
    std::string_view cell(int row, int col) const;
    void setCell(int row, int col, std::string_view text);

    bool operator==(const GridModel&) const;

private:
    struct Column;
    int rows_ = 0;
    std::vector<std::vector<std::string>> columns_;  // replaced by compact storage
};

// The column chooser beside the raw-data grid: entries "C<column>" in order.
struct ColumnChooser {
    struct Entry {
        int column = 0;
        bool checked = false;
    };
    std::vector<Entry> entries{{1, true}, {2, true}, {3, false}, {4, false}};
};

}  // namespace velmora
