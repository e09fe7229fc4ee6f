#pragma once
// The printed critical-value tables, computed: the tables window's χ², t and
// F tables from our quantile functions and its two rank-sum T tables from the
// exact null distributions by counting (velmora-tablegen writes them into
// tools/critical_tables_data.cpp; the tests recompute them), and the multiple
// comparisons' Dunnett and studentized-range tables by numerical integration
// (written into analyses/means/critical_value_tables.cpp; about two minutes).
#include <optional>
#include <string>
#include <vector>

namespace velmora::tablegen {

using Rows = std::vector<std::vector<std::string>>;

struct ComputedTable {
    std::string grid;        // the grid's objectName
    std::string cells_name;  // the name of its cells in the data file: "chi_square" gives chi_square_cells
    int header_rows;
    Rows cells;        // header rows first; column 0 holds the row keys
};

ComputedTable chi_square_table();                         // kfzbStringGrid1
ComputedTable t_table();                                  // tzbStringGrid1
ComputedTable f_table(const char* grid, const char* cells_name, double alpha);  // fzbStringGrid1 (0.05), fzbStringGrid2 (0.01)
ComputedTable signed_rank_table();                        // zhzbStringGrid1
ComputedTable rank_sum_table();                           // zhzbStringGrid2

// In the order of the window's pages and tabs.
std::vector<ComputedTable> all_tables();

ComputedTable dunnett_table();            // dunnett_critical_values: treatment groups 1 … 9 against the control
ComputedTable studentized_range_table();  // studentized_range_critical_values: spans a = 2 … 10
std::vector<ComputedTable> comparison_tables();

// The χ² value with upper-tail probability `upper` (our kf2p inverted).
long double chi_square_quantile(int df, long double upper);

// The lower bound of the critical range at a one-sided level given in
// thousandths: the largest T with P(T+ ≤ T) ≤ level (signed rank, n pairs)
// or P(W ≤ T) ≤ level (rank sum W of the n1 sample against n2); nothing
// when even the smallest value is more likely than the level.
std::optional<int> signed_rank_lower(int n, int level_permille);
std::optional<int> rank_sum_lower(int n1, int n2, int level_permille);

}  // namespace velmora::tablegen
