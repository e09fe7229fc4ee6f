/*
 * Checks reading and writing of CSV and TSV data. parse_data_file turns bytes into rows of texts,
 * choosing the separator and the encoding, or throws DataFileError with a message naming the file
 * and often the line. raw_grid lays rows into a grid, data_file_text writes a grid back out, and
 * read_data_file and read_data_grid read from disk. Cases cover accepted and refused bytes,
 * save-and-reopen round trips, names that are not regular files, a file rewritten by another
 * process while it is read, and agreement between parse_data_grid and the parse-then-raw_grid
 * path.
 */
#include "data/data_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "temp_folder.h"

namespace velmora {
namespace {

// Returns the DataFileError message, or '(no error)' when parsing succeeds; any other exception
// escapes and fails the test.
std::string error_of(std::string_view bytes, int max_columns = kGridColumns) {
    try {
        parse_data_file(bytes, "t.csv", max_columns);
    } catch (const DataFileError& error) {
        return error.what();
    }
    return "(no error)";
}

Table rows_of(std::string_view bytes) { return parse_data_file(bytes, "t.csv").rows; }

// A row of 100 fields, all empty but the last.
std::vector<std::string> hundred_columns_ending_in(const std::string& last) {
    std::vector<std::string> row(100);
    row.back() = last;
    return row;
}

TEST(DataFile, ReadsWhatSpreadsheetsWrite) {
    // Each case pairs a text with the rows expected. When lines hold tabs, tab is the separator,
    // so '1,5' stays one field. Every row is padded to the widest row, names row included. A
    // quoted field may hold separators, doubled quotes and line breaks, and a CRLF inside it
    // becomes LF. Trailing empty rows and trailing empty fields are dropped, so 150 commas after
    // 'a' do not exceed the 100-column limit, while 99 commas make exactly 100 fields.
    const struct {
        const char* name;
        std::string text;
        Table table;
    } cases[] = {
        {"comma-separated", "a,b\n1,2\n3,4\n", {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        {"tab-separated", "a\tb\n1\t2\n", {{"a", "b"}, {"1", "2"}}},
        {"tabs win over commas in values", "x\ty\n1,5\t2,5\n", {{"x", "y"}, {"1,5", "2,5"}}},
        {"single column", "体重\n60\n", {{"体重"}, {"60"}}},
        {"CR LF line ends", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"lone CR line ends", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}},
        {"lone CR line ends, tab-separated", "a\tb\r1\t2\r", {{"a", "b"}, {"1", "2"}}},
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
        {"missing marks stay", "x\n1\n*\n3\n", {{"x"}, {"1"}, {"*"}, {"3"}}},
        {"100 columns fit", std::string(99, ',') + "z\n", {hundred_columns_ending_in("z")}},
        {"trailing rows of empty fields dropped", "a,b\n1,2\n,\n,\n", {{"a", "b"}, {"1", "2"}}},
        {"trailing separators dropped", "a,b,\n1,2,,\n", {{"a", "b"}, {"1", "2"}}},
        {"empty fields beyond column 100 ignored", "a" + std::string(150, ',') + "\n1\n", {{"a"}, {"1"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows_of(c.text), c.table) << c.name;
}

TEST(DataFile, TakesUtf8WithOrWithoutMarkAndElseGb18030) {
    const struct {
        const char* name;
        std::string bytes;
        Table table;
        // encoding reports the decoding chosen: UTF-8 when the bytes are valid UTF-8, with a
        // separate value when the three-byte mark leads, and GB18030 otherwise; the expected texts
        // are UTF-8 in every case.
        TextEncoding encoding;
    } cases[] = {
        {"ASCII", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, TextEncoding::Utf8},
        {"UTF-8", "体重,身高\n60,170\n", {{"体重", "身高"}, {"60", "170"}}, TextEncoding::Utf8},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" "体重\n60\n", {{"体重"}, {"60"}}, TextEncoding::Utf8WithBom},
        {"GBK as Excel writes it", "\xCC\xE5\xD6\xD8\r\n60\r\n", {{"体重"}, {"60"}}, TextEncoding::Gb18030},
        {"GB18030 four-byte character", "\x95\x32\x82\x36\n1\n", {{"\xF0\xA0\x80\x80"}, {"1"}}, TextEncoding::Gb18030},
        {"GB18030 with its own mark", "\x84\x31\x95\x33" "\xCC\xE5\xD6\xD8\n60\n", {{"体重"}, {"60"}}, TextEncoding::Gb18030},
        {"GBK quoted field with a comma",
         "\xC9\xED\xB8\xDF,\"\xD5\xC5\xC8\xFD, \xC0\xEE\xCB\xC4\"\n1,2\n",
         {{"身高", "张三, 李四"}, {"1", "2"}}, TextEncoding::Gb18030},
    };
    for (const auto& c : cases) {
        const DataFile file = parse_data_file(c.bytes, "t.csv");
        EXPECT_EQ(file.rows, c.table) << c.name;
        EXPECT_EQ(file.encoding, c.encoding) << c.name;
    }
    EXPECT_EQ(encoding_name(TextEncoding::Gb18030), "GB18030");
}

TEST(DataFile, RefusesWhatWouldChangeTheDataNamingFileAndLine) {
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"empty", "", "文件“t.csv”中没有数据。"},
        {"mark only", "\xEF\xBB\xBF", "文件“t.csv”中没有数据。"},
        {"line breaks only", "\r\n\n", "文件“t.csv”中没有数据。"},
        {"NUL byte", std::string("a\n1\n2\0\n", 7), "文件“t.csv”第3行含有二进制字符，不是CSV或TSV文本文件。"},
        {"a PNG picture", "\x89PNG\r\n\x1A\n", "文件“t.csv”第2行含有二进制字符，不是CSV或TSV文本文件。"},
        {"UTF-16 little-endian", std::string("\xFF\xFE" "a\0\n\0", 6), "文件“t.csv”是UTF-16编码的文本，请另存为UTF-8编码后再打开。"},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0a\0\n", 6), "文件“t.csv”是UTF-16编码的文本，请另存为UTF-8编码后再打开。"},
        {"Latin-1 byte before a line end", "a\n1\ncaf\xE9\n", "文件“t.csv”第3行不是UTF-8或GB18030编码的文本。"},
        {"UTF-8 running into a stray byte", "a\n体重\n\xFF\n", "文件“t.csv”第3行不是UTF-8或GB18030编码的文本。"},
        {"GBK running into a stray byte", "\xCC\xE5\xD6\xD8\n1\n2\n\x80\n", "文件“t.csv”第4行不是UTF-8或GB18030编码的文本。"},
        {"a UTF-8 mark over GBK", "\xEF\xBB\xBF" "a\n\xCC\xE5\n", "文件“t.csv”第2行不是UTF-8或GB18030编码的文本。"},
        {"cut-off sequence at the end", "a\n\xE4", "文件“t.csv”第2行不是UTF-8或GB18030编码的文本。"},
        {"lines counted at lone CRs", "a\r1\r\xFF\r", "文件“t.csv”第3行不是UTF-8或GB18030编码的文本。"},
        {"quote never closed", "a\n\"1,2\n3\n", "文件“t.csv”第2行的引号没有闭合。"},
        {"101 columns after a line break in quotes", "\"a\nb\"\n" + std::string(100, ',') + "1\n",
         "文件“t.csv”第3行有101列，超过了数据表格的100列。"},
        {"101 columns", "a\n" + std::string(100, ',') + "1\n", "文件“t.csv”第2行有101列，超过了数据表格的100列。"},
    };
    for (const auto& c : cases) EXPECT_EQ(error_of(c.text), c.error) << c.name;
}

TEST(DataFile, ColumnLimitIsTheGridsOwn) {
    // 101 commas make 102 fields. The limit is the largest column count allowed, so a limit of 101
    // refuses the line and 102 accepts it.
    const std::string line = std::string(101, ',') + "1\n";  // 102 columns
    EXPECT_EQ(error_of(line, 101), "文件“t.csv”第1行有102列，超过了数据表格的101列。");
    EXPECT_EQ(error_of(line, 102), "(no error)");
}

TEST(DataFile, RawGridPutsNamesInRowOneAndDataBelowFromColumnOne) {
    const GridModel grid = raw_grid({{"身高", "体重"}, {"170", "60"}, {"*", "72"}});
    EXPECT_EQ(grid.columnCount(), 101);
    // The default grid has 101 columns and 152 rows, with row 0 and column 0 left empty, so names
    // sit in row 1, data starts in row 2, and columns count from 1.
    EXPECT_EQ(grid.rowCount(), 152);  // the program's 150 data rows
    EXPECT_EQ(grid.cell(1, 1), "身高");
    EXPECT_EQ(grid.cell(1, 2), "体重");
    EXPECT_EQ(grid.cell(2, 1), "170");
    EXPECT_EQ(grid.cell(3, 1), "*");
    EXPECT_EQ(grid.cell(3, 2), "72");
    EXPECT_EQ(grid.cell(0, 1), "");
    EXPECT_EQ(grid.cell(2, 0), "");
}

TEST(DataFile, RawGridGrowsForLongFiles) {
    Table table{{"x"}};
    for (int i = 1; i <= 400; ++i) table.push_back({std::to_string(i)});
    const GridModel grid = raw_grid(table);
    // The names row and 400 data rows fill rows 1 to 401, so the grid grows to 402. An explicit
    // minimum of 1000 rows gives exactly 1000, while 120 columns give 121, with column 0 added.
    EXPECT_EQ(grid.rowCount(), 402);
    EXPECT_EQ(grid.cell(401, 1), "400");
    EXPECT_EQ(raw_grid(table, 1000, 120).rowCount(), 1000);
    EXPECT_EQ(raw_grid(table, 1000, 120).columnCount(), 121);
}

TEST(DataFileText, WritesNamesAndDataAsTheyAreWithAMarkAndCrLf) {
    GridModel grid(12, 101);
    grid.setCell(1, 1, "体重");
    grid.setCell(1, 3, "组, 别");
    grid.setCell(2, 1, "60");
    grid.setCell(2, 3, "say \"a\"");
    grid.setCell(3, 1, "*");
    grid.setCell(4, 2, "two\nlines");
    grid.setCell(4, 3, "a\tb");
    // Output starts with the UTF-8 mark and ends each row with CRLF. A field is quoted when it
    // holds the separator, a quote or a line break, with quotes doubled, so 'a\tb' is quoted only
    // with tabs and '组, 别' only with commas. Each row is as wide as the widest used column, here 3
    // of 101, and a grid with no text gives empty output.
    EXPECT_EQ(data_file_text(grid, ','),
              "\xEF\xBB\xBF"
              "体重,,\"组, 别\"\r\n"
              "60,,\"say \"\"a\"\"\"\r\n"
              "*,,\r\n"
              ",\"two\nlines\",a\tb\r\n");
    EXPECT_EQ(data_file_text(grid, '\t'),
              "\xEF\xBB\xBF"
              "体重\t\t组, 别\r\n"
              "60\t\t\"say \"\"a\"\"\"\r\n"
              "*\t\t\r\n"
              "\t\"two\nlines\"\t\"a\tb\"\r\n");
    EXPECT_EQ(data_file_text(GridModel(12, 101), ','), "");
}

// What the window does: open a file into the grid, save it, open the saved file.
GridModel reopened(const GridModel& grid, char separator) {
    // Goes through the written text, mark included, then parsing and raw_grid, so any change in
    // quoting or encoding shows up as a different grid.
    return raw_grid(parse_data_file(data_file_text(grid, separator), "t.csv").rows);
}

TEST(DataFileText, SavedGridReadsBackCellForCell) {
    const std::string files[] = {
        "x,y\n1,2\n*,3\n4,\n",
        "a,\"b,c\",\"d\"\"e\"\n\"two\nlines\",,5\n",
        ",\n1,2\n",                                  // no names, two columns
        "\xCC\xE5\xD6\xD8,\xC9\xED\xB8\xDF\r\n60,170\r\n",  // GBK
        "\tb\n\"x\ty\"\t2\n",                           // tab inside a quoted field
    };
    for (const std::string& file : files) {
        const GridModel opened = raw_grid(parse_data_file(file, "t.csv").rows);
        // Each file comes back cell for cell under either separator, including GBK input written
        // back as UTF-8 and a tab inside a quoted field.
        EXPECT_EQ(reopened(opened, ','), opened) << file;
        EXPECT_EQ(reopened(opened, '\t'), opened) << file;
    }
}

TEST(DataFileOnDisk, ReadsAFileByteForByte) {
    const test::TempFolder dir;
    const auto path = dir.path() / "data.csv";
    test::write_file(path, "\xEF\xBB\xBFg,x\r\n1,\"2,5\"\r\n");
    // The leading mark is dropped, and the quoted comma stays inside one field.
    EXPECT_EQ(read_data_file(path, "data.csv").rows, (Table{{"g", "x"}, {"1", "2,5"}}));
}

std::string read_error(const std::filesystem::path& path) {
    try {
        read_data_file(path, path.filename().string());
    } catch (const DataFileError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(DataFileOnDisk, ErrorsNameTheFile) {
    const test::TempFolder dir;
    EXPECT_EQ(read_error(dir.path() / "missing.csv"), "无法读取文件“missing.csv”。");
    // Checked before the folder exists, so the name is simply unreadable; once the folder is
    // created, the same name gets the folder message.
    EXPECT_EQ(read_error(dir.path() / "folder.csv"), "无法读取文件“folder.csv”。");
    std::filesystem::create_directory(dir.path() / "folder.csv");
    EXPECT_EQ(read_error(dir.path() / "folder.csv"), "“folder.csv”是文件夹，不是数据文件。");
    test::write_file(dir.path() / "latin1.csv", "x\n\xB5\n");
    EXPECT_EQ(read_error(dir.path() / "latin1.csv"), "文件“latin1.csv”第2行不是UTF-8或GB18030编码的文本。");
}

// Names that stand for no file of data: reading one would wait for a writer
// that never comes (a FIFO) or never end (a device of endless zeros).
TEST(DataFileOnDisk, OnlyRegularFilesAreRead) {
    const test::TempFolder dir;
    ASSERT_EQ(mkfifo((dir.path() / "pipe.csv").c_str(), 0644), 0);
    // Both names are refused with a message calling the file not regular, instead of being read.
    EXPECT_EQ(read_error(dir.path() / "pipe.csv"), "“pipe.csv”不是普通文件，不是数据文件。");
    std::filesystem::create_symlink("/dev/zero", dir.path() / "zeros.csv");
    EXPECT_EQ(read_error(dir.path() / "zeros.csv"), "“zeros.csv”不是普通文件，不是数据文件。");
}

// Ends a child process however the test leaves.
struct Stopper {
    pid_t child;
    // SIGKILL followed by waitpid stops and reaps the writer, so it neither keeps writing after
    // the test nor is left unreaped; the destructor also runs when an ASSERT leaves the test
    // early.
    ~Stopper() {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
};

// Another program rewrites the file over and over while it is opened, a row
// per write, as a spreadsheet saving or a logger does. Every read gives the
// file as it stood at one moment (whole rows of one version, in order) or
// says the file kept changing; never rows of two versions, never a row cut.
TEST(DataFileOnDisk, FileChangingWhileReadIsOneVersionOrRefused) {
    const test::TempFolder dir;
    const auto path = dir.path() / "changing.csv";
    test::write_file(path, "row,version\n");
    constexpr int kRows = 3000;
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The child opens the file once. For each version it truncates the file, rewrites the
        // header and writes rows 1 to 3000 at explicit offsets with pwrite, each row carrying the
        // version number.
        const int fd = ::open(path.c_str(), O_WRONLY);
        for (int version = 0; version < 100000; ++version) {
            // Truncation leaves the file briefly empty, which is why the reader may also be told
            // the file holds no data.
            if (ftruncate(fd, 0) != 0 || pwrite(fd, "row,version\n", 12, 0) != 12) _exit(1);
            off_t at = 12;
            for (int row = 1; row <= kRows; ++row) {
                const std::string line = std::to_string(row) + "," + std::to_string(version) + "\n";
                if (pwrite(fd, line.data(), line.size(), at) != static_cast<ssize_t>(line.size())) _exit(1);
                at += static_cast<off_t>(line.size());
            }
        }
        // _exit skips the exit handlers and static destructors inherited from the parent process.
        _exit(0);
    }
    const Stopper stop_writer{writer};
    const std::string changing = "文件“changing.csv”在读取时一直在被改动，请等写入它的程序保存完毕后再打开。";
    const std::string emptied = "文件“changing.csv”中没有数据。";
    // For two seconds the file is read over and over; each refusal must give one of the two
    // messages.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        Table rows;
        try {
            rows = read_data_file(path, "changing.csv").rows;
        } catch (const DataFileError& error) {
            EXPECT_TRUE(error.what() == changing || error.what() == emptied) << error.what();
            continue;
        }
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0], (std::vector<std::string>{"row", "version"}));
        // A read may stop partway through a version, so any number of rows passes, but each row
        // must have two fields, be numbered in order and carry row 1's version.
        for (std::size_t r = 1; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r].size(), 2u) << "row " << r;
            EXPECT_EQ(rows[r][0], std::to_string(r));
            // ASSERT stops at the first mixed row instead of reporting every row after it.
            ASSERT_EQ(rows[r][1], rows[1][1]) << "row " << r << " is of another version";
        }
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Holds the outcome of one read by either path so the two can be compared field by field; error
// stays empty on success, and grid stays default-constructed on failure.
struct Reading {
    std::string error;
    GridModel grid;
    TextEncoding encoding = TextEncoding::Utf8;
    int rows = 0, variables = 0;
};

Reading through_rows(std::string_view bytes, int min_rows, int columns) {
    Reading reading;
    try {
        const DataFile file = parse_data_file(bytes, "t.csv", columns);
        reading.grid = raw_grid(file.rows, min_rows, columns);
        reading.encoding = file.encoding;
        reading.rows = static_cast<int>(file.rows.size());
        // Parsing never returns zero rows, so front() exists; variables is the first row's width,
        // which padding makes the widest.
        reading.variables = static_cast<int>(file.rows.front().size());
    } catch (const DataFileError& error) {
        reading.error = error.what();
    }
    return reading;
}

Reading straight_into_grid(std::string_view bytes, int min_rows, int columns) {
    Reading reading;
    try {
        // The path under test builds the grid straight from the bytes and reports the row and
        // variable counts alongside it.
        DataGrid file = parse_data_grid(bytes, "t.csv", min_rows, columns);
        reading.grid = std::move(file.grid);
        reading.encoding = file.encoding;
        reading.rows = file.rows;
        reading.variables = file.variables;
    } catch (const DataFileError& error) {
        reading.error = error.what();
    }
    return reading;
}

// The grid read straight from the bytes is the one the rows of texts make,
// cell for cell, and a refused file is refused with the same message.
TEST(DataGrid, HoldsWhatTheRowsOfTextsWouldHold) {
    std::string long_file = "x,\"y\"\r\n";
    // Every seventh row (i % 7 == 0) holds a quoted two-line field, so file lines and rows drift
    // apart, and 500 rows outgrow the default grid.
    for (int i = 0; i < 500; ++i) long_file += std::to_string(i) + (i % 7 ? "," : ",\"a\nb\"") + "\r\n";
    const std::string files[] = {
        "a,b\n1,2\n3,4\n", "a\tb\n1,5\t2,5\n", "a,b\r1,2\r", "a\n1\n\n2\n\n\r\n", "a,b,c\n1\n2,3\n",
        "a\n1,2\n", "\"Smith, J\",b\n\"two\r\nlines\",\"say \"\"hi\"\"\"\n", "\"a\"b,c\n5\"\n", " 1 ,2\n*,\n",
        "a,b\n1,2\n,\n,\n", "a" + std::string(150, ',') + "\n1\n", std::string(99, ',') + "z\n",
        "\xEF\xBB\xBF" "体重\n60\n", "\xCC\xE5\xD6\xD8\r\n60\r\n", "\x84\x31\x95\x33" "\xCC\xE5\xD6\xD8\n60\n",
        ",\n,\n1\n", long_file,
        // refused
        "", "\xEF\xBB\xBF", "\r\n\n", std::string("a\n1\n2\0\n", 7), std::string("\xFF\xFE" "a\0\n\0", 6),
        "a\n1\ncaf\xE9\n", "\xEF\xBB\xBF" "a\n\xCC\xE5\n", "a\n\"1,2\n3\n", "a\n" + std::string(100, ',') + "1\n",
        "\"a\nb\"\n" + std::string(100, ',') + "1\n"};
    const struct {
        int min_rows, columns;
    } grids[] = {{kDefaultDataRows + 2, kGridColumns}, {1, 3}, {1000, 120}};
    for (const std::string& file : files) {
        for (const auto& size : grids) {
            const Reading expected = through_rows(file, size.min_rows, size.columns);
            const Reading read = straight_into_grid(file, size.min_rows, size.columns);
            EXPECT_EQ(read.error, expected.error) << file;
            EXPECT_EQ(read.grid, expected.grid) << file;
            EXPECT_EQ(read.encoding, expected.encoding) << file;
            EXPECT_EQ(read.rows, expected.rows) << file;
            EXPECT_EQ(read.variables, expected.variables) << file;
        }
    }
}

TEST(DataGrid, ReadsAFileOnDiskAndNamesItInErrors) {
    const test::TempFolder dir;
    const auto path = dir.path() / "data.csv";
    test::write_file(path, "\xEF\xBB\xBFg,x\r\n1,\"2,5\"\r\n");
    const DataGrid file = read_data_grid(path, "data.csv");
    // The grid equals the one raw_grid makes from the same rows, and the mark is reported in the
    // encoding.
    EXPECT_EQ(file.grid, raw_grid({{"g", "x"}, {"1", "2,5"}}));
    EXPECT_EQ(file.encoding, TextEncoding::Utf8WithBom);
    try {
        read_data_grid(dir.path() / "missing.csv", "missing.csv");
        // ADD_FAILURE records a failure without leaving the test; it is reached only if no
        // DataFileError is thrown.
        ADD_FAILURE() << "a missing file was read";
    } catch (const DataFileError& error) {
        EXPECT_STREQ(error.what(), "无法读取文件“missing.csv”。");
    }
}

}  // namespace
}  // namespace velmora
