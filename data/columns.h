#pragma once
// Raw-data columns of the grid as numbers or texts, and their summaries.
// Positions are 0-based here: the k-th analysed column is columns[k-1].
#include <optional>
#include <string>
#include <vector>

#include "data/grid_model.h"

namespace velmora {

enum class ReadMode {
    PerColumn = 1,     // each column separately; columns with < 2 values dropped
    CompleteRows = 2,  // only rows where every checked column holds a number
};

// colarr: one entry per analysed column.
struct NumericColumn {
    int column = 0;              // grid column number
    int nonempty = 0;            // non-empty data cells (values, "*", texts)
    std::vector<double> values;  // top to bottom; m = values.size()
};
struct NumericColumns {
    std::vector<NumericColumn> columns;  // count = columns.size()
    int n = 0;  // PerColumn: the largest m; CompleteRows: complete rows
};

// colarrs: the same with trimmed cell texts.
struct TextColumn {
    int column = 0;
    int nonempty = 0;
    std::vector<std::string> values;
};
struct TextColumns {
    std::vector<TextColumn> columns;
    int n = 0;
};

// Columns `skip1` and `skip2` (grid column numbers, 0 = none) are left out.
NumericColumns selected_columns(const GridModel& grid, const ColumnChooser& chooser, ReadMode mode,
                          int skip1 = 0, int skip2 = 0);
TextColumns selected_column_texts(const GridModel& grid, const ColumnChooser& chooser, ReadMode mode,
                        int skip1 = 0, int skip2 = 0);

// ColumnSummaries: the per-column summary of column_summaries.
struct ColumnSummary {
    int column = 0;
    std::string name;  // row-1 text, or "C<column>" when empty
    int n = 0;
    long double sum = 0, mean = 0, ss = 0, variance = 0, sd = 0, min = 0, max = 0;
};
struct ColumnSummaries {
    std::vector<ColumnSummary> columns;
    int total_n = 0;           // values over all columns
    long double grand_sum = 0;
};
ColumnSummaries column_summaries(const GridModel& grid, const NumericColumns& table);

// The notice shown when more grid columns hold data than are checked.
std::optional<std::string> unselected_data_notice(const GridModel& grid, const ColumnChooser& chooser);

}  // namespace velmora
