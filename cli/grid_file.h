#pragma once
// Data files for the raw-data grid: tab- or comma-separated text, first line
// the variable names. A spreadsheet export is what users have, so the reader
// accepts what spreadsheets write (a UTF-8 BOM, CR LF line ends, double-quoted
// fields, rows of different lengths) and rejects what would silently change
// the data (bytes that are not UTF-8, more columns than the grid has).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/grid_model.h"

namespace velmora::cli {

using Table = std::vector<std::vector<std::string>>;

inline constexpr int kGridColumns = 100;    // data columns C1 .. C100
inline constexpr int kDefaultDataRows = 150;  // row_num's default

// The file's rows of fields, every row as long as the longest one (short rows
// padded with empty cells); empty fields at a line's end and blank lines at
// the file's end are dropped first. Throws CliError naming the line at fault.
Table parse_table(std::string_view text);

// The raw-data grid holding the table: row 1 the names, data from row 2,
// columns from 1; at least as many rows as the program starts with.
GridModel raw_grid(const Table& table);

// "-" names standard input, so a script can pipe its data in.
inline constexpr char kStandardInput[] = "-";

// The file's bytes; throws CliError when it cannot be read.
std::string read_file(const std::filesystem::path& path);

// read_file and parse_table; errors name the file.
Table load_table(const std::filesystem::path& path);

}  // namespace velmora::cli
