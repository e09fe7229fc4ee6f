// --grid with an .xlsx workbook, --sheet and --version.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <sstream>

#include "analyses/registry.h"
#include "cli/cli.h"
#include "temp_dir.h"

namespace velmora::cli {
namespace {

struct Result {
    int status = -1;
    std::string out, err;
};

// Runs the command in-process with string streams standing in for standard output and error,
// passes the test folder along, and returns the status with both captured texts.
Result run_cli(const std::vector<std::string>& args, const TempDir& dir) {
    std::ostringstream out, err;
    Result result;
    result.status = cli::run(args, out, err, dir.path());
    result.out = out.str();
    result.err = err.str();
    return result;
}

// Two sheets of two groups each; the second group's values differ.
std::filesystem::path two_sheet_workbook(const TempDir& dir) {
    const auto path = dir.path() / "两组.xlsx";
    lxw_workbook* workbook = workbook_new(path.c_str());
    // Both sheets share a header row of 甲组 and the sheet's own name over five data rows. Only the
    // second sheet adds 1 to column B, so 14.2 is written as 15.2 there and its output differs
    // from the first sheet's.
    const double first[][2] = {{12.1, 14.2}, {13.5, 15.0}, {11.8, 13.9}, {12.9, 15.6}, {13.2, 14.8}};
    for (const char* name : {"第一次", "第二次"}) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, name);
        worksheet_write_string(sheet, 0, 0, "甲组", nullptr);
        worksheet_write_string(sheet, 0, 1, name, nullptr);
        for (lxw_row_t r = 0; r < 5; ++r) {
            worksheet_write_number(sheet, r + 1, 0, first[r][0], nullptr);
            // Going through std::string compares the text of the name; comparing the bare const
            // char* values would compare pointers.
            worksheet_write_number(sheet, r + 1, 1, first[r][1] + (name == std::string("第二次") ? 1 : 0), nullptr);
        }
    }
    // EXPECT rather than ASSERT, because gtest's fatal assertions return from the function, and
    // that only works in a void function.
    EXPECT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    return path;
}

TEST(CliWorkbook, GridReadsTheFirstSheetOrTheOneNamed) {
    // Every call below names this action, so the test stops at once if none is registered under
    // it.
    ASSERT_NE(find_action("jstjy"), nullptr);
    const TempDir dir;
    const auto book = two_sheet_workbook(dir);
    // The CSV holds the first sheet's cells, so its output is what the workbook must reproduce
    // with no --sheet, or with --sheet naming the first sheet in either the separate-value or the
    // =value form.
    const auto csv = dir.write("第一次.csv", "甲组,第一次\n12.1,14.2\n13.5,15\n11.8,13.9\n12.9,15.6\n13.2,14.8\n");
    const std::vector<std::string> call = {"jstjy", "--sub", "2", "--text", "--grid"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = call;
        args.insert(args.end(), more.begin(), more.end());
        return run_cli(args, dir);
    };
    const Result from_csv = with({csv.string()});
    const Result first = with({book.string()});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, from_csv.out);
    EXPECT_EQ(with({book.string(), "--sheet", "第一次"}).out, from_csv.out);
    const Result second = with({book.string(), "--sheet=第二次"});
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("甲组\t第二次"), std::string::npos) << second.out;

    const Result missing = with({book.string(), "--sheet", "第三次"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "velmora-cli: 文件“" + book.string() + "”中没有名为“第三次”的工作表。\n");
    const Result not_a_workbook = with({csv.string(), "--sheet", "第一次"});
    EXPECT_EQ(not_a_workbook.status, 2);
    EXPECT_EQ(not_a_workbook.err,
              "velmora-cli: --sheet applies to an .xlsx workbook; " + csv.string() + " is not one\n");
    const Result no_grid = run_cli({"jstjy", "--sheet", "第一次"}, dir);
    EXPECT_EQ(no_grid.err, "velmora-cli: --sheet names a sheet of the --grid workbook; give --grid\n");
}

TEST(CliWorkbook, RefusesAnOldOrLockedWorkbookNamingIt) {
    const TempDir dir;
    // The .xls name and a fixed eight-byte start followed by 512 zero bytes are all this file
    // holds; the command must refuse it with status 2 and name the path in the message.
    const auto old = dir.write("旧.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(512, '\0'));
    const Result result = run_cli({"jstjy", "--grid", old.string()}, dir);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "velmora-cli: 文件“" + old.string() +
                              "”是旧版Excel工作簿（.xls）或设有密码的工作簿，无法读取；请在Excel中取消密码，"
                              "另存为.xlsx工作簿后再打开。\n");
}

TEST(CliWorkbook, VersionIsTheProjects) {
    const TempDir dir;
    const Result result = run_cli({"--version"}, dir);
    EXPECT_EQ(result.status, 0);
    // VELMORA_VERSION is joined to the surrounding literals by string-literal concatenation, so it
    // must expand to a string literal.
    EXPECT_EQ(result.out, "velmora-cli " VELMORA_VERSION "\n");
}

}  // namespace
}  // namespace velmora::cli
