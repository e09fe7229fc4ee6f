/*
 * Collects the six critical-value tables into one list, recomputing each table from its quantile
 * or counting code on every call.
 */
#include "tools/tablegen/tables.h"

namespace velmora::tablegen {

std::vector<ComputedTable> all_tables() {
    return {chi_square_table(),
            t_table(),
            f_table("fzbStringGrid1", "f_05", 0.05),
            f_table("fzbStringGrid2", "f_01", 0.01),
            signed_rank_table(),
            rank_sum_table()};
}

}  // namespace velmora::tablegen
