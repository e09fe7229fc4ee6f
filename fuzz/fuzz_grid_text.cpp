// Clipboard text into the grids in all three paste forms, then copied out:
// whatever is pasted, the grid keeps its shape rules and a copied block
// pastes back to the same cells.
#include <string_view>

#include "data/grid_text.h"
#include "properties.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size < 4) return 0;
    const int row = data[0] % 12, col = data[1] % 12;
    const int height = data[2] % 6, width = data[3] % 6;
    const std::string_view text(reinterpret_cast<const char*>(data) + 4, size - 4);

    GridModel grid(30, 20);
    const GridRect written = pasteBlock(grid, row, col, text);
    if (written.rows() > 0 && written.columns() > 0) {
        const std::string copied = StringGridSelectText(grid, written);
        GridModel again(30, 20);
        pasteBlock(again, row, col, copied);
        fuzz::require(again == grid, "a copied block pastes back otherwise", text);
    }

    GridModel raw(152, 101);
    const GridRect selection{2 + row, 1 + col, 2 + row + height, 1 + col + width};
    pasteKeyForm(raw, selection, selection.top, text);
    fuzz::require(raw.columnCount() == 101, "the key-form paste changed the columns", text);

    GridModel table(3, 3);
    pasteWholeTable(table, text, (data[0] & 1) != 0);
    fuzz::require(table.rowCount() >= 2 && table.columnCount() >= 2, "a table lost its cells", text);
    return 0;
}
