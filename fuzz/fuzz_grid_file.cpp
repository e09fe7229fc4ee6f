// The data-file reader of the window and the command line: any bytes are
// either refused with a message or read into a grid of at most 100 columns,
// and reading them straight into the grid gives the grid the rows of texts
// give, or the same refusal.
#include <string>
#include <string_view>

#include "data/data_file.h"
#include "properties.h"

using namespace velmora;

namespace {

std::string refusal_of_grid(std::string_view text) {
    try {
        parse_data_grid(text, "fuzz.csv");
    } catch (const DataFileError& error) {
        return error.what();
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DataFile file;
    try {
        file = parse_data_file(text, "fuzz.csv");
    } catch (const DataFileError& error) {
        fuzz::require(std::string_view(error.what()).size() > 0, "a refusal without a message", text);
        fuzz::require(refusal_of_grid(text) == error.what(), "the grid reading refused otherwise", text);
        return 0;
    }
    const Table& table = file.rows;
    for (const auto& line : table) {
        fuzz::require(line.size() == table.front().size(), "rows of different lengths", text);
        fuzz::require(line.size() <= static_cast<std::size_t>(kGridColumns), "more columns than the grid", text);
    }
    const GridModel grid = raw_grid(table);
    fuzz::require(grid.rowCount() >= static_cast<int>(table.size()) + 1, "rows lost in the grid", text);
    const DataGrid direct = parse_data_grid(text, "fuzz.csv");
    fuzz::require(direct.grid == grid, "the grid read straight differs", text);
    fuzz::require(direct.encoding == file.encoding, "the grid reading took another encoding", text);
    fuzz::require(direct.rows == static_cast<int>(table.size()) &&
                      direct.variables == static_cast<int>(table.front().size()),
                  "the grid reading counted otherwise", text);
    return 0;
}
