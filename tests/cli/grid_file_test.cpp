/*
 * Tests the import path for spreadsheet text. parse_table turns comma- or tab-separated text into
 * a Table of string rows, raw_grid places a Table into a GridModel, and load_table reads a file
 * from disk and parses it. Fields keep their text as written, with blanks and number forms left
 * for later code to judge, while input that could only be read by guessing (non-UTF-8 bytes, an
 * unclosed quote, more than 100 columns) is rejected. Errors arrive as CliError messages, and
 * load_table prefixes them with the file path.
 */
#include "cli/grid_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/cli_error.h"
#include "temp_dir.h"

namespace velmora::cli {
namespace {

// Returns the CliError message from parse_table, or a sentinel when parsing succeeds, so expected
// failures compare as plain strings.
std::string error_of(std::string_view text) {
    try {
        parse_table(text);
    } catch (const CliError& error) {
        return error.what();
    }
    return "(no error)";
}

// Builds a 100-field row of empty strings with only the last one set, matching the grid's column
// limit.
std::vector<std::string> hundred_columns_ending_in(const std::string& last) {
    std::vector<std::string> row(100);
    row.back() = last;
    return row;
}

// Rows are padded with empty strings to the widest row, trailing empty rows and trailing empty
// fields are dropped, inner blank lines stay as rows, and a quoted CR LF becomes a bare newline.
// For example, 99 commas then z yield 100 fields, exactly the limit, while a followed by 150
// commas yields 151 fields that pass because every field past the first is empty and dropped.
TEST(GridFile, ReadsWhatSpreadsheetsWrite) {
    const struct {
        const char* name;
        std::string text;
        Table table;
    } cases[] = {
        {"comma-separated", "a,b\n1,2\n3,4\n", {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        {"tab-separated", "a\tb\n1\t2\n", {{"a", "b"}, {"1", "2"}}},
        {"tabs win over commas in values", "x\ty\n1,5\t2,5\n", {{"x", "y"}, {"1,5", "2,5"}}},
        {"single column", "体重\n60\n", {{"体重"}, {"60"}}},
        {"BOM is dropped", "\xEF\xBB\xBF" "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"CR LF line ends", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"lone CR line ends", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}},
        {"no final line break", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"trailing blank lines dropped", "a\n1\n\n\r\n", {{"a"}, {"1"}}},
        {"blank line inside kept as an empty row", "a\n1\n\n2\n", {{"a"}, {"1"}, {""}, {"2"}}},
        {"short rows padded", "a,b,c\n1\n2,3\n", {{"a", "b", "c"}, {"1", "", ""}, {"2", "3", ""}}},
        {"long data row widens the names row", "a\n1,2\n", {{"a", ""}, {"1", "2"}}},
        {"quoted field with comma", "\"Smith, J\",b\n1,2\n", {{"Smith, J", "b"}, {"1", "2"}}},
        {"doubled quote inside quotes", "\"say \"\"hi\"\"\"\n1\n", {{"say \"hi\""}, {"1"}}},
        {"line break inside quotes", "\"two\r\nlines\",b\n1,2\n", {{"two\nlines", "b"}, {"1", "2"}}},
        {"empty quoted field", "\"\",b\n", {{"", "b"}}},
        {"text after closing quote kept", "\"a\"b,c\n", {{"ab", "c"}}},
        {"quote inside an unquoted field is text", "5\"\n", {{"5\""}}},
        {"blanks kept for the engine to judge", " 1 ,2\n", {{" 1 ", "2"}}},
        {"enormous numbers stay text", "x\n1e999\n", {{"x"}, {"1e999"}}},
        {"100 columns fit", std::string(99, ',') + "z\n", {hundred_columns_ending_in("z")}},
        {"trailing rows of empty fields dropped", "a,b\n1,2\n,\n,\n", {{"a", "b"}, {"1", "2"}}},
        {"trailing separators dropped", "a,b,\n1,2,,\n", {{"a", "b"}, {"1", "2"}}},
        {"empty fields beyond column 100 ignored", "a" + std::string(150, ',') + "\n1\n", {{"a"}, {"1"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_table(c.text), c.table) << c.name;
}

TEST(GridFile, RejectsWhatWouldChangeTheData) {
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"BOM only", "\xEF\xBB\xBF", "the file is empty"},
        {"line breaks only", "\r\n\n", "the file is empty"},
        {"Latin-1 byte", "a\n1\ncaf\xE9\n", "line 3 is not UTF-8 text (save the file as UTF-8)"},
        {"UTF-16 little-endian", std::string("\xFF\xFE" "a\0\n\0", 6), "line 1: the file is UTF-16 text (save the file as UTF-8)"},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0a\0\n", 6), "line 1: the file is UTF-16 text (save the file as UTF-8)"},
        {"GBK text", "\xCC\xE5\xD6\xD8\n60\n", "line 1 is not UTF-8 text (save the file as UTF-8)"},
        {"overlong encoding", "a\n\xC0\xAF\n", "line 2 is not UTF-8 text (save the file as UTF-8)"},
        {"surrogate", "a\n\xED\xA0\x80\n", "line 2 is not UTF-8 text (save the file as UTF-8)"},
        {"cut-off sequence at the end", "a\n\xE4\xBD", "line 2 is not UTF-8 text (save the file as UTF-8)"},
        {"quote never closed", "a\n\"1,2\n3\n", "line 2: a quoted field is not closed"},
        {"101 columns after a line break in quotes", "\"a\nb\"\n" + std::string(100, ',') + "1\n",
         "line 3 has 101 columns; the data grid has 100"},
        {"101 columns", "a\n" + std::string(100, ',') + "1\n", "line 2 has 101 columns; the data grid has 100"},
    };
    for (const auto& c : cases) EXPECT_EQ(error_of(c.text), c.error) << c.name;
}

// Grid coordinates are one-based with row 0 and column 0 left empty: names sit in row 1 and data
// starts in row 2, so 100 columns need a count of 101.
TEST(GridFile, RawGridPutsNamesInRowOneAndDataBelowFromColumnOne) {
    const GridModel grid = raw_grid({{"身高", "体重"}, {"170", "60"}, {"*", "72"}});
    EXPECT_EQ(grid.columnCount(), 101);
    EXPECT_EQ(grid.rowCount(), 152);  // the program's 150 data rows
    EXPECT_EQ(grid.cell(1, 1), "身高");
    EXPECT_EQ(grid.cell(1, 2), "体重");
    EXPECT_EQ(grid.cell(2, 1), "170");
    EXPECT_EQ(grid.cell(3, 1), "*");
    EXPECT_EQ(grid.cell(3, 2), "72");
    EXPECT_EQ(grid.cell(0, 1), "");
    EXPECT_EQ(grid.cell(2, 0), "");
}

// Past the default size the grid grows to fit: the names row plus 400 data rows occupy rows 1 to
// 401, and with the empty row 0 the count is 402.
TEST(GridFile, RawGridGrowsForLongFiles) {
    Table table{{"x"}};
    for (int i = 1; i <= 400; ++i) table.push_back({std::to_string(i)});
    const GridModel grid = raw_grid(table);
    EXPECT_EQ(grid.rowCount(), 402);
    EXPECT_EQ(grid.cell(401, 1), "400");
}

// Same sentinel scheme as error_of, but for load_table, whose messages carry the path.
std::string load_error(const std::filesystem::path& path) {
    try {
        load_table(path);
    } catch (const CliError& error) {
        return error.what();
    }
    return "(no error)";
}

// The bytes go to disk through TempDir unchanged, so the BOM, CR LF ends and quoted comma show
// that load_table applies the same rules as parse_table.
TEST(GridFileOnDisk, LoadsAFileByteForByte) {
    const TempDir dir;
    const auto path = dir.write("data.csv", "\xEF\xBB\xBFg,x\r\n1,\"2,5\"\r\n");
    EXPECT_EQ(load_table(path), (Table{{"g", "x"}, {"1", "2,5"}}));
}

// A missing path reports the system's error text, a folder is refused as not a file, and parse
// errors gain the path as a prefix.
TEST(GridFileOnDisk, ErrorsNameTheFile) {
    const TempDir dir;
    const auto missing = dir.path() / "missing.csv";
    EXPECT_EQ(load_error(missing), "cannot read " + missing.string() + ": No such file or directory");
    EXPECT_EQ(load_error(dir.path()), dir.path().string() + " is a folder, not a file");
    const auto empty = dir.write("empty.csv", "");
    EXPECT_EQ(load_error(empty), empty.string() + ": the file is empty");
    const auto latin1 = dir.write("latin1.csv", "x\n\xB5g\n");
    EXPECT_EQ(load_error(latin1), latin1.string() + ": line 2 is not UTF-8 text (save the file as UTF-8)");
}

}  // namespace
}  // namespace velmora::cli
