/*
 * Tests Workbook, which reads xlsx bytes into sheet names and a Table of text rows per sheet, and
 * tests workbook_bytes, which saves a GridModel as an xlsx file. Test workbooks come either from
 * libxlsxwriter, written to a temporary folder and read back as bytes, or from workbook_around,
 * which wraps hand-written sheet XML and shared strings in an archive. The tests cover every kind
 * of cell, XML forms other writers use, number formats, sheet order, large inputs and a
 * save-and-read round trip. Refusals of damaged or oversized input arrive as a DataFileError whose
 * text is compared whole.
 */
#include "data/workbook.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <functional>
#include <string>

#include "temp_folder.h"
#include "tests/data/zip_archive.h"

namespace velmora {
namespace {

using test::TempFolder;
using test::read_file;
using test::workbook_around;
using test::zip_archive;

// A workbook written by libxlsxwriter, as Excel-compatible writers do
// (shared strings, styles with number formats).
std::string written_workbook(const std::filesystem::path& folder, const std::function<void(lxw_workbook*)>& fill) {
    // Workbook takes bytes, so the file libxlsxwriter writes to disk is read back as a string.
    const auto path = folder / "written.xlsx";
    lxw_workbook* workbook = workbook_new(path.c_str());
    fill(workbook);
    // A failure here is recorded as a failed expectation, and the bytes are still read and
    // returned.
    EXPECT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    return read_file(path);
}

// Both the constructor and sheet_rows can refuse, so both run inside the try. The refusal's text
// is returned, and "(read)" means nothing was refused.
std::string refusal_of(const std::string& bytes, WorkbookLimits limits = {}, int max_columns = kGridColumns) {
    try {
        const Workbook workbook(bytes, "数据.xlsx", limits);
        workbook.sheet_rows(0, max_columns);
    } catch (const DataFileError& error) {
        return error.what();
    }
    return "(read)";
}

TEST(Workbook, ReadsEveryKindOfCell) {
    const TempFolder folder;
    const std::string bytes = written_workbook(folder.path(), [](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "成绩");
        worksheet_write_string(sheet, 0, 0, "组别", nullptr);
        worksheet_write_string(sheet, 0, 1, "体重(kg)", nullptr);
        worksheet_write_string(sheet, 0, 3, "合格", nullptr);
        worksheet_write_string(sheet, 1, 0, "甲", nullptr);
        worksheet_write_number(sheet, 1, 1, 0.1, nullptr);
        worksheet_write_number(sheet, 1, 2, 12345678901.0, nullptr);
        worksheet_write_boolean(sheet, 1, 3, 1, nullptr);
        // libxlsxwriter leaves "_x0041_" as it is, which Excel reads as "A".
        worksheet_write_string(sheet, 2, 0, "a\x01<&>\"_x0041_", nullptr);
        worksheet_write_number(sheet, 2, 1, -1e-10, nullptr);
        worksheet_write_boolean(sheet, 2, 3, 0, nullptr);
        worksheet_write_string(sheet, 4, 1, "*", nullptr);
        worksheet_write_formula_num(sheet, 4, 2, "=1/3", nullptr, 0.3333333333333333);
    });
    const Workbook workbook(bytes, "成绩.xlsx");
    ASSERT_EQ(workbook.sheet_names(), std::vector<std::string>{"成绩"});
    // Rows are as wide as the widest row, which is four columns, and row 4 is empty because
    // nothing was written to it. Numbers read back as their shortest text, such as 0.1, or as
    // 12345678901 without an exponent. Booleans read as TRUE and FALSE, and a formula cell gives
    // its stored result.
    EXPECT_EQ(workbook.sheet_rows(0), (Table{{"组别", "体重(kg)", "", "合格"},
                                             {"甲", "0.1", "12345678901", "TRUE"},
                                             {"a\x01<&>\"A", "-1e-10", "", "FALSE"},
                                             {"", "", "", ""},
                                             {"", "*", "0.3333333333333333", ""}}));
}

TEST(Workbook, ReadsWhatOtherWritersWrite) {
    // Index 0 is a plain string, and index 1 is rich text made of two runs plus a phonetic part.
    // Index 2 starts with an escaped carriage return and ends with a character reference.
    const std::string shared = "<si><t>名称</t></si>"
                               "<si><r><t>富</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">文本 </t></r>"
                               "<rPh sb=\"0\" eb=\"1\"><t>ふり</t></rPh></si>"
                               "<si><t>_x000D_换行&#x4E00;</t></si>";
    const struct {
        const char* name;
        std::string sheet_data;
        Table rows;
    } cases[] = {
        {"shared and rich strings, phonetic guides left out",
         R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c></row>)",
         {{"名称", "富文本 ", "\r换行一"}}},
        {"inline strings and formula results",
         R"(<row r="1"><c r="A1" t="inlineStr"><is><t>x</t></is></c><c r="B1" t="str"><f>A1</f><v>x</v></c>)"
         R"(<c r="C1" t="inlineStr"><is><t>_x005F_x0041_</t></is></c></row>)"
         R"(<row r="2"><c r="A2"><v>1E-3</v></c><c r="B2" t="e"><v>#DIV/0!</v></c></row>)",
         {{"x", "x", "_x0041_"}, {"0.001", "#DIV/0!", ""}}},
        {"rows and cells without references, rows out of order",
         R"(<row><c><v>1</v></c><c><v>2</v></c></row><row r="4"><c r="C4"><v>3</v></c></row>)"
         R"(<row r="3"><c><v>4</v></c></row>)",
         {{"1", "2", ""}, {"", "", ""}, {"4", "", ""}, {"", "", "3"}}},
        {"prefixed names, empty cells and empty rows at the end",
         R"(<x:row r="1"><x:c r="A1"><x:v>5</x:v></x:c><x:c r="B1" s="0"/></x:row><x:row r="9"/>)",
         {{"5"}}},
        {"CDATA and character references",
         R"(<row r="1"><c r="A1" t="inlineStr"><is><t><![CDATA[a<b]]></t></is></c>)"
         R"(<c r="B1" t="inlineStr"><is><t>&#20013;&#x6587;</t></is></c></row>)",
         {{"a<b", "中文"}}},
    };
    // A rich string's runs are joined, and its phonetic part is dropped. "_x000D_" becomes a
    // carriage return, while "_x005F_" escapes the underscore, so "_x0041_" stays as it is. An
    // error cell gives its error text. Rows without r take the next row number and are placed by
    // number, not by file order. A trailing empty row and an empty styled cell do not enlarge the
    // table.
    for (const auto& c : cases) {
        const Workbook workbook(workbook_around(c.sheet_data, shared), "t.xlsx");
        EXPECT_EQ(workbook.sheet_rows(0), c.rows) << c.name;
    }
}

// Each column holds one serial number under one format: custom codes, built-in ids 14, 31 and 22,
// a time-only code, a plain number code and the general format. The expected texts show that date
// and time formats turn the serial into that form. The "0.00" code is expected to give 45356.125,
// not a value rounded to two decimals.
TEST(Workbook, ShowsDatesAsTheWorkbookFormatsThem) {
    const TempFolder folder;
    const std::string bytes = written_workbook(folder.path(), [](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "日期");
        const struct {
            const char* code;  // null: the built-in format of that id
            std::uint8_t id;
            double serial;
        } cells[] = {{"yyyy-mm-dd", 0, 45356},          {"yyyy\"年\"m\"月\"d\"日\"", 0, 45356},
                     {nullptr, 14, 45356},              {nullptr, 31, 45356},
                     {nullptr, 22, 45356.75},           {"h:mm:ss", 0, 0.5},
                     {"0.00", 0, 45356.125},            {nullptr, 0, 45356}};
        lxw_col_t column = 0;
        for (const auto& cell : cells) {
            lxw_format* format = workbook_add_format(workbook);
            // When no code is given, the built-in format id is used.
            if (cell.code) format_set_num_format(format, cell.code);
            else format_set_num_format_index(format, cell.id);
            // Row 0 holds a header, so the values are in row 1, which the check reads as
            // sheet_rows(0)[1].
            worksheet_write_string(sheet, 0, column, "d", nullptr);
            worksheet_write_number(sheet, 1, column++, cell.serial, format);
        }
    });
    const Workbook workbook(bytes, "日期.xlsx");
    EXPECT_EQ(workbook.sheet_rows(0)[1],
              (std::vector<std::string>{"2024-03-05", "2024年3月5日", "2024/3/5", "2024年3月5日", "2024/3/5 18:00",
                                        "12:00:00", "45356.125", "45356"}));
}

TEST(Workbook, ListsSheetsInOrderAndReadsEach) {
    const TempFolder folder;
    const std::vector<std::string> names = {"第一组", "对照 组（2023年）", "Sheet3"};
    const std::string bytes = written_workbook(folder.path(), [&](lxw_workbook* workbook) {
        for (std::size_t s = 0; s < names.size(); ++s) {
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, names[s].c_str());
            worksheet_write_string(sheet, 0, 0, names[s].c_str(), nullptr);
            worksheet_write_number(sheet, 1, 0, static_cast<double>(s), nullptr);
        }
    });
    const Workbook workbook(bytes, "组.xlsx");
    ASSERT_EQ(workbook.sheet_names(), names);
    for (std::size_t s = 0; s < names.size(); ++s)
        EXPECT_EQ(workbook.sheet_rows(s), (Table{{names[s]}, {std::to_string(s)}}));
    // parse_data_file is expected to return only the first sheet's rows.
    EXPECT_EQ(parse_data_file(bytes, "组.xlsx").rows, (Table{{"第一组"}, {"0"}}));
}

TEST(Workbook, RefusesWhatItCannotRead) {
    const std::string damaged = "文件“数据.xlsx”已损坏，或不是Excel工作簿（.xlsx）。";
    const std::string one_cell = R"(<row r="1"><c r="A1"><v>1</v></c></row>)";
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"an .xls or locked workbook", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0'),
         "文件“数据.xlsx”是旧版Excel工作簿（.xls）或设有密码的工作簿，无法读取；请在Excel中取消密码，"
         "另存为.xlsx工作簿后再打开。"},
        {"a cut-off archive", workbook_around(one_cell).substr(0, 200), damaged},
        {"an empty archive", zip_archive({}), damaged},
        {"an archive of something else", zip_archive({{"readme.txt", "hello"}}), damaged},
        {"a sheet that is not XML", workbook_around("<row r=\"1\"><c r=\"A1\"><v>1</v></c"), damaged},
        {"an unknown entity", workbook_around(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>&bomb;</t></is></c></row>)"),
         damaged},
        {"a document type", zip_archive({{"xl/workbook.xml", "<!DOCTYPE x [<!ENTITY a \"aaaa\">]><workbook/>"}}), damaged},
        {"a shared string that is not there", workbook_around(R"(<row r="1"><c r="A1" t="s"><v>7</v></c></row>)"),
         damaged},
        {"a row beyond Excel's", workbook_around(R"(<row r="1048577"><c><v>1</v></c></row>)"), damaged},
        {"a cell closed that was never opened", workbook_around(R"(<row r="1"><v>1</v></c></row>)"), damaged},
        {"a bad cell reference", workbook_around(R"(<row r="1"><c r="1A"><v>1</v></c></row>)"), damaged},
        {"an empty sheet", workbook_around(R"(<row r="1"><c r="A1" t="s"/></row>)", "<si><t></t></si>"),
         "文件“数据.xlsx”的工作表“Sheet1”中没有数据。"},
        {"a value right of the grid", workbook_around(R"(<row r="3"><c r="CW3"><v>1</v></c></row>)"),
         "文件“数据.xlsx”的工作表“Sheet1”第3行第101列有数据，超过了数据表格的100列。"},
    };
    // Every other case expects the damaged-file message. Among them are an undeclared entity, a
    // DOCTYPE, shared-string index 7 with only one string present, row 1048577, a closing tag with
    // no opening tag, and the reference "1A".
    for (const auto& c : cases) EXPECT_EQ(refusal_of(c.bytes), c.message) << c.name;

    // Text named as a workbook is a damaged workbook, not a CSV file.
    try {
        // The name ends in ".XLSX" in capitals, and the text is still treated as a workbook rather
        // than read as CSV.
        parse_data_file("x,y\n1,2\n", "数据.XLSX");
        ADD_FAILURE() << "text named .xlsx was read";
    } catch (const DataFileError& error) {
        EXPECT_STREQ(error.what(), "文件“数据.XLSX”已损坏，或不是Excel工作簿（.xlsx）。");
    }
}

// Limits that a small test can reach; the reading is the same at any size.
TEST(Workbook, RefusesWorkbooksThatWouldUnpackBeyondItsLimits) {
    // Each part may unpack to at most 1 << 20 bytes, and a sheet may have at most 1000 cells.
    const WorkbookLimits limits{.part_bytes = 1 << 20, .cells = 1000};
    const std::string padding(3 << 20, ' ');
    // The sheet part alone holds over 3 MiB of padding, so it is refused before any cell is
    // counted.
    EXPECT_EQ(refusal_of(workbook_around("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>" + padding), limits),
              "文件“数据.xlsx”解压后超过1 MB，没有读入。");
    // Rows 1 and 1001 in one column span 1001 by 1 = 1001 cells, one more than the limit. The
    // count follows the span of rows, not the two cells actually written.
    EXPECT_EQ(refusal_of(workbook_around(R"(<row r="1"><c r="A1"><v>1</v></c></row>)"
                                         R"(<row r="1001"><c r="A1001"><v>1</v></c></row>)"),
                         limits),
              "文件“数据.xlsx”的工作表“Sheet1”有1001行1列，超过了能读入的1000个单元格，没有读入。");
    // A short sheet that names one long shared string many times.
    std::string repeats;
    for (int r = 1; r <= 20; ++r) repeats += "<row r=\"" + std::to_string(r) + "\"><c t=\"s\"><v>0</v></c></row>";
    // Twenty references to a 100000-character string add up to 2,000,000 characters of text, over
    // 1 MiB, although the sheet itself is short.
    EXPECT_EQ(refusal_of(workbook_around(repeats, "<si><t>" + std::string(100000, 'x') + "</t></si>"), limits),
              "文件“数据.xlsx”的工作表“Sheet1”中的文字超过1 MB，没有读入。");
}

TEST(Workbook, ReadsAHugeCellAndAMillionRows) {
    // Under the default limits, one inline string of 10 MiB and a sheet of a million rows are both
    // read in full.
    const std::string huge(10 << 20, 'x');
    const Workbook one_cell(workbook_around(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>)" + huge + "</t></is></c></row>"),
                            "大.xlsx");
    EXPECT_EQ(one_cell.sheet_rows(0), (Table{{huge}}));

    const TempFolder folder;
    constexpr int kRows = 1'000'000;
    const std::string bytes = written_workbook(folder.path(), [](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "长");
        worksheet_write_string(sheet, 0, 0, "x", nullptr);
        for (int r = 1; r < kRows; ++r) worksheet_write_number(sheet, static_cast<lxw_row_t>(r), 0, r, nullptr);
    });
    const Table rows = Workbook(bytes, "长.xlsx").sheet_rows(0);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRows));
    EXPECT_EQ(rows[1], std::vector<std::string>{"1"});
    EXPECT_EQ(rows.back(), std::vector<std::string>{std::to_string(kRows - 1)});
}

// Saved grids and read-back tables go through raw_grid with the same arguments, so they can be
// compared as grids.
GridModel grid_of(const Table& rows) { return raw_grid(rows, 2, 4); }

TEST(Workbook, SavedGridReadsBackCellForCell) {
    // The texts must come back exactly: "1.50" with its trailing zero, " 12 " with spaces, "-0",
    // 18 digits, a tab, CRLF and control character, "_x0041_", and 32767 characters, the largest
    // cell length the later test allows.
    const Table rows = {{"组别", "体重", "", "备注"},
                        {"甲", "1.5", "0.30000000000000004", "1.50"},
                        {"乙", " 12 ", "1e-10", "*"},
                        {"", "", "", ""},
                        {"丙", "-0", "x\ty\r\nz\x01", "_x0041_"},
                        {"", "123456789012345678", "1e+300", std::string(32767, 'w')}};
    const GridModel grid = grid_of(rows);
    const std::string bytes = workbook_bytes(grid, "out.xlsx");
    const GridModel back = grid_of(parse_workbook(bytes, "out.xlsx").rows);
    // Cells are compared one by one first so that a failure names its row and column, and then the
    // whole grid is compared.
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(back.cell(r, c), grid.cell(r, c)) << r << "," << c;
    EXPECT_EQ(back, grid);
    // Exact numbers are written as numbers, so Excel computes with them.
    const std::string sheet = test::archive_part(bytes, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find(R"(<c r="B2"><v>1.5</v></c>)"), std::string::npos) << sheet.substr(0, 600);
    // Reading a number back gives its shortest text, as 1.5 shows, so "1.50" in D2 can only
    // survive if it is written as text.
    EXPECT_EQ(sheet.find(R"(<c r="D2"><v>)"), std::string::npos);
}

TEST(Workbook, SavesNothingItCannotHold) {
    // A grid with no texts saves as an empty string rather than a workbook.
    EXPECT_EQ(workbook_bytes(GridModel(5, 5), "空.xlsx"), "");
    try {
        // A cell of 32768 characters is one over the limit, so nothing is saved, and the message
        // names row 2 and column 1.
        workbook_bytes(grid_of({{"x"}, {std::string(32768, 'w')}}), "长.xlsx");
        ADD_FAILURE() << "a cell over Excel's length was saved";
    } catch (const DataFileError& error) {
        EXPECT_STREQ(error.what(), "第2行第1列的内容超过了Excel单元格的32767个字符，没有保存“长.xlsx”。");
    }
}

}  // namespace
}  // namespace velmora
