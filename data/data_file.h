#pragma once
// Data files of the raw-data grid: comma- or tab-separated text, first line
// the variable names, one variable per column. The window's "打开数据" and
// "保存数据" and the command line's --grid all use these. A spreadsheet
// export is what users have, so reading accepts what spreadsheets write (a
// byte-order mark, GB18030 from a Chinese Windows, CR LF line ends,
// double-quoted fields, rows of different lengths) and refuses what would
// silently change the data (binary bytes, text in neither encoding, an
// unclosed quote, more columns than the grid has).
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/grid_model.h"
#include "data/text_encoding.h"

namespace velmora {

inline constexpr int kGridColumns = 100;      // data columns C1 .. C100
inline constexpr int kDefaultDataRows = 150;  // row_num's default

// Rows of fields, every row as long as the longest one.
using Table = std::vector<std::vector<std::string>>;

struct DataFile {
    Table rows;
    TextEncoding encoding = TextEncoding::Utf8;
};

// A file the grid cannot take. what() is the message the user sees: it names
// the file and, where one line is at fault, that line.
struct DataFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The rows of a file's bytes (short rows padded with empty cells; empty
// fields at a line's end and blank lines at the file's end dropped first).
// Tab-separated when the first line holds a tab, else comma-separated.
// Bytes of an .xlsx workbook (or of a file named so) are read as its first
// sheet, and an .xls or
// password-protected workbook is refused (data/workbook.h).
// `file_name` is how the messages name the file.
DataFile parse_data_file(std::string_view bytes, std::string_view file_name,
                         int max_columns = kGridColumns);

// The same for a file on disk; it also refuses a missing file or a folder.
DataFile read_data_file(const std::filesystem::path& path, std::string_view file_name,
                        int max_columns = kGridColumns);

// A file read straight into the raw-data grid, as raw_grid(parse_data_file(
// ...).rows, min_rows, columns) would hold it, without the rows of texts
// between: a large file is read in one pass with no copy per cell.
struct DataGrid {
    GridModel grid;
    TextEncoding encoding = TextEncoding::Utf8;
    int rows = 0;       // the file's rows, the names row included
    int variables = 0;  // the widest row's fields
};
// The grid of rows already read (a workbook's sheet), as parse_data_grid
// gives it.
DataGrid data_grid(const DataFile& file, int min_rows = kDefaultDataRows + 2, int columns = kGridColumns);
DataGrid parse_data_grid(std::string_view bytes, std::string_view file_name,
                         int min_rows = kDefaultDataRows + 2, int columns = kGridColumns);
DataGrid read_data_grid(const std::filesystem::path& path, std::string_view file_name,
                        int min_rows = kDefaultDataRows + 2, int columns = kGridColumns);

// The raw-data grid holding the rows: row 1 the names, data from row 2,
// columns from 1; at least `min_rows` rows and `columns` data columns.
GridModel raw_grid(const Table& rows, int min_rows = kDefaultDataRows + 2,
                   int columns = kGridColumns);

// The raw-data grid as a file: the names row and the data rows down to the
// last filled one, every column up to the last used one, cells as they are
// ("*" included). UTF-8 with a byte-order mark, so spreadsheet programs read
// it right, and CR LF line ends; a field holding the separator, a quote or
// a line break is quoted. Empty when the grid holds nothing.
std::string data_file_text(const GridModel& grid, char separator);

}  // namespace velmora
