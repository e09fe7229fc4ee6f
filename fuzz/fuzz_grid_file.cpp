// The command line's data-file reader: any bytes are either refused with a
// message naming the line or read into a grid of at most 100 columns.
#include <string_view>

#include "cli/cli_error.h"
#include "cli/grid_file.h"
#include "properties.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    cli::Table table;
    try {
        table = cli::parse_table(text);
    } catch (const cli::CliError& error) {
        fuzz::require(std::string_view(error.what()).size() > 0, "a refusal without a message", text);
        return 0;
    }
    for (const auto& line : table) {
        fuzz::require(line.size() == table.front().size(), "rows of different lengths", text);
        fuzz::require(line.size() <= static_cast<std::size_t>(cli::kGridColumns), "more columns than the grid", text);
    }
    const GridModel grid = cli::raw_grid(table);
    fuzz::require(grid.rowCount() >= static_cast<int>(table.size()) + 1, "rows lost in the grid", text);
    return 0;
}
