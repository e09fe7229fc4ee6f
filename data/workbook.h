#pragma once
// Excel workbooks (.xlsx) as data files of the raw-data grid: a sheet is read
// into the same rows a CSV file gives (first row the variable names), and the
// grid is written back as a one-sheet workbook. Users keep their data in
// workbooks, and a workbook is also what a stranger may hand them, so reading
// trusts nothing in it: every part's unpacked size is capped (a zip bomb is
// refused, not unpacked), the cells a sheet may spread over are capped, and
// any fault of the archive or its XML is one message naming the file.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_file.h"

namespace velmora {

// What a workbook may cost to read.
struct WorkbookLimits {
    // One unpacked XML part, and the text of the cells read from a sheet.
    std::size_t part_bytes = std::size_t{512} << 20;
    // Rows x columns of the read sheet: a million rows of ten columns (the
    // rows pass through a table of strings on their way to the grid).
    std::size_t cells = 10'000'000;
};

// The bytes start as a zip archive (a workbook) or as an OLE compound file
// (an .xls workbook, or an .xlsx one under a password).
bool looks_like_workbook(std::string_view bytes);
// The name ends in ".xlsx" (any case): whatever it holds is read as a
// workbook, so a damaged one is called that rather than a bad CSV file.
bool has_workbook_name(std::string_view file_name);

// An opened workbook: its sheets' names in the workbook's order, and any
// sheet's rows on demand. Every failure throws DataFileError with the
// message the user sees.
class Workbook {
public:
    Workbook(std::string bytes, std::string file_name, WorkbookLimits limits = {});
    ~Workbook();
    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;

    const std::vector<std::string>& sheet_names() const;
    // The sheet's rows as parse_data_file gives them: every row as long as the
    // longest, empty rows and columns at the end dropped. Numbers are their
    // shortest exact text, dates and times as the cell's format shows them,
    // booleans TRUE or FALSE. Refused when the sheet is empty or a filled
    // cell lies right of `max_columns`.
    Table sheet_rows(std::size_t sheet, int max_columns = kGridColumns) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The first sheet of a workbook's bytes (what --grid and a drop without a
// choice read).
DataFile parse_workbook(std::string_view bytes, std::string_view file_name,
                        int max_columns = kGridColumns);

// The raw-data grid as .xlsx bytes, one sheet named "数据": the names row and
// the data rows down to the last filled one, every column up to the last
// used one. A cell whose text is a number's shortest text is written as that
// number, any other as text, so reading it back gives every cell unchanged.
// Empty when the grid holds nothing; throws DataFileError for what Excel
// cannot hold (a cell over 32767 characters).
std::string workbook_bytes(const GridModel& grid, std::string_view file_name);

}  // namespace velmora
