// The workbook reader of the window and the command line: any workbook is
// either refused with a message or read into rows the grid takes, and what
// was read is saved and read back cell for cell. An input that starts as a
// zip archive or an OLE file is the workbook itself; any other input is the
// XML inside one (sheet data, shared strings, a cell's number format, cut at
// NUL bytes), so the fuzzer reaches the XML past the archive's checksums.
#include <cctype>
#include <string>
#include <string_view>

#include "data/cell_format.h"
#include "data/workbook.h"
#include "properties.h"
#include "tests/data/zip_archive.h"

using namespace velmora;

namespace {

// Small enough that a hostile input is refused within the fuzzer's time
// limit; the reading is the same as under the program's limits.
constexpr WorkbookLimits kLimits{.part_bytes = 4 << 20, .cells = 200'000};

std::string workbook_of(std::string_view data) {
    if (looks_like_workbook(data)) return std::string(data);
    const auto texts = fuzz::split_input(data, 3);
    const std::string styles = "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"" + texts[2] +
                               "\"/></numFmts><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/>"
                               "<xf numFmtId=\"14\"/><xf numFmtId=\"31\"/></cellXfs></styleSheet>";
    return test::workbook_around(texts[0], texts[1], styles);
}

// A date or time never shows as "nan" or "inf" unless its format spells it.
void check_format(std::string_view data) {
    const auto texts = fuzz::split_input(data, 3);
    std::string code = texts[2];
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (code.find("nan") != std::string::npos || code.find("inf") != std::string::npos) return;
    for (const double serial : {0.0, 0.5, 60.0, 45356.75, 2958465.999999})
        if (const auto shown = date_time_text(serial, texts[2], false))
            fuzz::require(!fuzz::names_a_non_number(*shown), "a date shown as nan or inf", texts[2]);
}

void check_rows(const Table& rows, std::string_view data) {
    fuzz::require(!rows.empty(), "a sheet read as no rows", data);
    for (const auto& row : rows) {
        fuzz::require(row.size() == rows.front().size(), "rows of different lengths", data);
        fuzz::require(row.size() <= static_cast<std::size_t>(kGridColumns), "more columns than the grid", data);
    }
}

// Saving what was read and reading it back gives the same grid.
void check_round_trip(const Table& rows, std::string_view data) {
    const GridModel grid = raw_grid(rows, 2);
    std::string saved;
    try {
        saved = workbook_bytes(grid, "fuzz.xlsx");
    } catch (const DataFileError& error) {
        fuzz::require(std::string_view(error.what()).size() > 0, "a save refused without a message", data);
        return;
    }
    const GridModel back = raw_grid(parse_workbook(saved, "fuzz.xlsx").rows, 2);
    fuzz::require(back == grid, "a saved workbook read back differently", data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* bytes, std::size_t size) {
    const std::string_view data(reinterpret_cast<const char*>(bytes), size);
    if (!looks_like_workbook(data)) check_format(data);
    Table rows;
    try {
        const Workbook workbook(workbook_of(data), "fuzz.xlsx", kLimits);
        fuzz::require(!workbook.sheet_names().empty(), "a workbook of no sheets", data);
        rows = workbook.sheet_rows(0);
    } catch (const DataFileError& error) {
        fuzz::require(std::string_view(error.what()).starts_with("文件“fuzz.xlsx”"), "a refusal not naming the file",
                      data);
        return 0;
    }
    check_rows(rows, data);
    check_round_trip(rows, data);
    return 0;
}
