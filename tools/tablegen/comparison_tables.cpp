// The two critical-value tables of the multiple comparisons at α = 0.05:
// each cell the critical value rounded to two decimals and written without
// trailing zeros, the way the tables print them. The last tabulated row
// (df 200) holds the values for infinite degrees of freedom, and the row
// after it says so.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/tablegen/comparison_integrals.h"
#include "tools/tablegen/tables.h"

namespace velmora::tablegen {

namespace {

std::string two_decimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string cell = text;
    while (cell.back() == '0') cell.pop_back();
    if (cell.back() == '.') cell.pop_back();
    return cell;
}

struct Layout {
    const char* grid;
    const char* cells_name;
    const char* title;
    std::vector<int> dfs;
    std::vector<int> keys;  // the column keys of row 0
    double (*critical)(int key, double df);
};

ComputedTable table_of(const Layout& layout) {
    ComputedTable table{layout.grid, layout.cells_name, 1, {}};
    std::vector<std::string> keys{layout.title};
    for (int key : layout.keys) keys.push_back(std::to_string(key));
    table.cells.push_back(keys);
    for (std::size_t r = 0; r < layout.dfs.size(); ++r) {
        const bool last = r + 1 == layout.dfs.size();
        std::vector<std::string> cells{std::to_string(layout.dfs[r])};
        for (int key : layout.keys)
            cells.push_back(two_decimals(layout.critical(key, last ? kInfiniteDf : layout.dfs[r])));
        table.cells.push_back(cells);
    }
    std::vector<std::string> closing(layout.keys.size() + 1);
    closing[1] = "上一行为无穷大";
    table.cells.push_back(closing);
    return table;
}

double dunnett(int treatments, double df) { return dunnett_quantile(0.95, treatments, df); }
double studentized_range(int means, double df) { return studentized_range_quantile(0.95, means, df); }

}  // namespace

ComputedTable dunnett_table() {
    return table_of({"dunGrid1", "dunnett", "Dunnett",
                     {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24, 30, 40, 60, 120, 200},
                     {1, 2, 3, 4, 5, 6, 7, 8, 9}, dunnett});
}

ComputedTable studentized_range_table() {
    return table_of({"snkGrid1", "studentized_range", "SNK-q df/a",
                     {5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 30, 40, 60, 120, 200},
                     {2, 3, 4, 5, 6, 7, 8, 9, 10}, studentized_range});
}

std::vector<ComputedTable> comparison_tables() { return {dunnett_table(), studentized_range_table()}; }

}  // namespace velmora::tablegen
