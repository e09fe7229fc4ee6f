#include "tools/tablegen/tables.h"

namespace velmora::tablegen {

std::vector<ComputedTable> all_tables() {
    return {chi_square_table(),
            t_table(),
            f_table("fzbStringGrid1", 0.05),
            f_table("fzbStringGrid2", 0.01),
            signed_rank_table(),
            rank_sum_table()};
}

}  // namespace velmora::tablegen
