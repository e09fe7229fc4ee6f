// Whole command lines, run in-process through cli::run and, for what only a
// process shows (exit status, kf.ini beside the program), as the real binary.
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/registry.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/html.h"
#include "temp_dir.h"

namespace velmora::cli {
namespace {

using Args = std::vector<std::string>;

// The status stays -1 when run_program finds that the process did not exit normally.
struct CliResult {
    int status = -1;
    std::string out, err;
};

// `program_dir` is where kf.ini is looked for; an empty folder gives the
// defaults.
CliResult run_cli(const Args& args, const std::filesystem::path& program_dir) {
    std::ostringstream out, err;
    CliResult result;
    // Runs in the same process, with both streams captured, so no built binary is needed.
    // program_dir is where cli::run looks for kf.ini.
    result.status = cli::run(args, out, err, program_dir);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// Wraps the text in single quotes and turns each embedded quote into '\'' (close, escaped quote,
// reopen). For example, it's becomes 'it'\''s', which a POSIX shell reads back as one word.
std::string shell_quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string read_all(const std::filesystem::path& path) {
    // Opened in binary mode so that CRLF line ends reach the comparisons unchanged.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The built program, started as a shell would; `command` may be a pipe
// ending in the program.
CliResult run_program(const std::string& command_start, const Args& args, const TempDir& dir) {
    std::string command = command_start;
    // Each argument is quoted separately, so spaces and quotes in paths stay inside one word. Both
    // streams are redirected into files in dir, which each call overwrites.
    for (const auto& arg : args) command += " " + shell_quote(arg);
    const auto out = dir.path() / "stdout", err = dir.path() / "stderr";
    command += " >" + shell_quote(out.string()) + " 2>" + shell_quote(err.string());
    const int raw = std::system(command.c_str());
    CliResult result;
    // std::system returns a wait status. WIFEXITED and WEXITSTATUS recover the exit code, and a
    // process ended by a signal becomes -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = read_all(out);
    result.err = read_all(err);
    return result;
}

const Args kFourFold = {"jssgbgs", "sgbgsEdit1=25", "sgbgsEdit2=3", "sgbgsEdit4=24", "sgbgsEdit5=6"};

// A two-group file: the values of group 1 in C1 and of group 2 in C2.
const char kTwoGroups[] =
    "甲组,乙组\n"
    "12.1,14.2\n"
    "13.5,15.0\n"
    "11.8,13.9\n"
    "12.9,15.6\n"
    "13.2,14.8\n";

// Takes the first list by value, so the shared constants such as kFourFold are never changed.
Args with(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Records a fatal failure naming the action when the registry has no entry for it.
void require_action(const char* name) { ASSERT_NE(find_action(name), nullptr) << name; }

TEST(Cli, FourFoldTablePrintsItsReportAndItsCopyText) {
    require_action("jssgbgs");
    const TempDir dir;
    // The HTML report and the --text run share one empty folder, so both use the default decimals.
    const CliResult html = run_cli(kFourFold, dir.path());
    EXPECT_EQ(html.status, 0) << html.err;
    EXPECT_EQ(html.err, "");
    EXPECT_TRUE(html.out.starts_with("<html>")) << html.out.substr(0, 80);

    const CliResult text = run_cli(with(kFourFold, {"--text"}), dir.path());
    EXPECT_EQ(text.status, 0) << text.err;
    // The report printed to standard output ends in one newline. Stripping it gives the document
    // that report_text turns into the --text output.
    ASSERT_TRUE(html.out.ends_with("\n"));
    EXPECT_EQ(text.out, report::report_text(html.out.substr(0, html.out.size() - 1)));
    EXPECT_EQ(text.out.find("<td"), std::string::npos) << text.out;
}

TEST(Cli, TextOutputIsTheReportEnginesTextOfTheSameRun) {
    require_action("jssgbgs");
    ActionInput input;
    input.texts = {{"sgbgsEdit1", "25"}, {"sgbgsEdit2", "3"}, {"sgbgsEdit4", "24"}, {"sgbgsEdit5", "6"}};
    // try_emplace fills every other input of the action with empty text without overwriting the
    // four given values. This mirrors what the command line sends for controls that are not named.
    for (const auto& control : find_action("jssgbgs")->inputs) input.texts.try_emplace(control.name);
    input.sub = 1;
    const Outcome direct = find_action("jssgbgs")->run(input);
    ASSERT_EQ(direct.view, Outcome::View::Show);

    const TempDir dir;
    const CliResult text = run_cli(with(kFourFold, {"--text", "--sub", "1"}), dir.path());
    // The direct run and the --text run must give the same text, so the CLI adds nothing of its
    // own to a report.
    EXPECT_EQ(text.out, report::report_text(direct.document));
}

TEST(Cli, BadFourFoldEntryShowsTheProgramsMessage) {
    require_action("jssgbgs");
    const TempDir dir;
    const CliResult result = run_cli({"jssgbgs", "sgbgsEdit1=25", "sgbgsEdit2=abc", "sgbgsEdit4=24", "sgbgsEdit5=6"},
                            dir.path());
    // The action's own message goes to standard error with no "velmora-cli: " prefix. The prefix
    // is kept for errors the command line itself raises.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "请输入有效数值\n");
}

TEST(Cli, RawDataTTestReadsTheGridAndTheSelectedColumns) {
    require_action("jstjy");
    const TempDir dir;
    const auto file = dir.write("t.csv", kTwoGroups);
    // The header row of the file gives the column names, which the report must show.
    const Args call = {"jstjy", "--sub", "2", "--grid", file.string(), "--select", "1,2", "--text"};
    const CliResult result = run_cli(call, dir.path());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("甲组"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("乙组"), std::string::npos) << result.out;

    // The same data as a tab-separated spreadsheet export gives the same report.
    const auto tsv = dir.write("t.tsv", "\xEF\xBB\xBF" "甲组\t乙组\r\n12.1\t14.2\r\n13.5\t15.0\r\n"
                                        "11.8\t13.9\r\n12.9\t15.6\r\n13.2\t14.8\r\n");
    const CliResult again = run_cli({"jstjy", "--sub", "2", "--grid", tsv.string(), "--select", "1,2", "--text"},
                              dir.path());
    EXPECT_EQ(again.out, result.out);
}

// The exact tests print their rows in the --text reports: the R×C table's
// when its check box is named (the textbook table has no small expected
// count), the rank-sum test's always (3 + 3 values apart: 2 of the 20
// splits are as extreme).
TEST(Cli, ExactTestsPrintTheirRows) {
    const TempDir dir;
    const auto table = dir.write("t.csv", "51,49\n35,45\n59,15\n");
    const CliResult plain = run_cli({"jshcl", "--grid", table.string(), "--text"}, dir.path());
    EXPECT_EQ(plain.out.find("Fisher精确概率"), std::string::npos) << plain.out;
    // The textbook table prints no exact-test rows unless its check box is set to 1. With --text
    // every row ends in CRLF, which the searched pieces include.
    const CliResult asked = run_cli({"jshcl", "hclCheckBox3=1", "--grid", table.string(), "--text"}, dir.path());
    EXPECT_EQ(asked.status, 0) << asked.err;
    EXPECT_NE(asked.out.find("\tFisher精确概率\r\n精确P(双侧)\t0.0000\r\n"), std::string::npos) << asked.out;

    const auto samples = dir.write("s.csv", "甲组,乙组\n1,4\n2,5\n3,6\n");
    const CliResult rank = run_cli({"jszhjy", "--sub", "3", "--grid", samples.string(), "--text"}, dir.path());
    // Three values per group, all of one group below all of the other: 2 of the 20 ways to split
    // six values are as extreme, so the exact two-sided P is 2/20 = 0.1000.
    EXPECT_NE(rank.out.find("\r\n精确P(双侧)\t0.1000\r\n"), std::string::npos) << rank.out;
}

// The batch window's calculations answer with their result grid, with
// --text as its "复制" copies it.
TEST(Cli, BatchCalculationPrintsItsResultGrid) {
    const TempDir dir;
    const auto file = dir.write("b.tsv", "25\t3\n24\t6\n");
    // Without any controls, the grid alone drives the batch calculation. Each grid row is one pair
    // of counts.
    const CliResult result = run_cli({"jsplsgb", "--grid", file.string(), "--text"}, dir.path());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "组数\t\t变量1\t变量2\t合计\t卡方值\tP值\tP值范围\tFisher\r\n"
              "1\t1\t25\t3\t28\t\t\t\t\r\n"
              "\t2\t24\t6\t30\t\t\t\t\r\n"
              "\t合计\t49\t9\t58\t0.3759(校正)\t0.5398\tp>0.05\t0.4731\r\n");
    std::string plain = result.out;
    // Without --text the same rows come out with LF line ends, so removing every CR from the
    // --text output must give the plain output.
    std::erase(plain, '\r');
    EXPECT_EQ(run_cli({"jsplsgb", "--grid", file.string()}, dir.path()).out, plain);
    // With no grid given, the batch action answers with its own message and status 2.
    const CliResult empty = run_cli({"jsplqqgl"}, dir.path());
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, "请从第一个单元格开始输入数据。\n");
}

TEST(Cli, ExitStatusSaysWhatTheActionProduced) {
    for (const char* name : {"jssgbgs", "jskfpz", "jstjy", "jszjgl"}) require_action(name);
    const TempDir dir;
    const std::string file = dir.write("t.csv", kTwoGroups).string();
    const struct {
        Args args;
        int status;
        std::string out_start, err;
    } cases[] = {
        {kFourFold, 0, "<html>", ""},
        {{"jssgbgs", "sgbgsEdit1=-"}, 2, "", "请输入有效数值\n"},
        {{"jssgbgs", "sgbgsEdit1=-5", "sgbgsEdit2=3", "sgbgsEdit4=24", "sgbgsEdit5=6"}, 2, "", "频数不能为负数\n"},
        {{"jssgbgs", "sgbgsEdit1=1e308", "sgbgsEdit2=1e308", "sgbgsEdit4=1e308", "sgbgsEdit5=1e308"}, 2, "",
         "数值过大\n"},
        {{"jszjgl", "fisherEdit1=x"}, 2, "", "请输入有效整数\n"},
        {{"jskfpz", "kfpzEdit1=3.84", "kfpzEdit2=1"}, 0, RoundFloatStr(4, kf2p(1, 3.84L)) + "\n", ""},
        {{"jskfpz", "kfpzEdit1=3.84", "kfpzEdit2=1", "--p-dec", "8"}, 0, RoundFloatStr(8, kf2p(1, 3.84L)) + "\n", ""},
        {{"jstjy", "--sub", "2", "--grid", file}, 0, "<html>", ""},
        {{"jstjy", "--sub", "2"}, 1, "", ""},
        {{"jstjy", "--grid", file}, 0, "<html>", ""},  // the group opens on sub-analysis 2
        {{"jstjy", "--sub", "1", "--grid", file}, 2, "",  // not one t_test_raw_data serves
         "velmora-cli: jstjy serves --sub 2, 3, 5, not 1\n"},
        {{"jstjy", "--sub", "99", "--grid", file}, 2, "", "velmora-cli: jstjy serves --sub 2, 3, 5, not 99\n"},
        {{"jstjy", "--sub", "2", "--grid", file, "--select", "1"}, 2, "", "请选择两个计算列\n"},
        {{"jstjy", "--sub", "5", "--grid", file}, 2, "", "请输入检验值\n"},
        {{"jstjy", "--sub", "5", "--grid", file, "tjyEdit1=40"}, 0, "<html>", ""},
    };
    // For each case the status and the exact standard error must match, and the output must start
    // with out_start. An empty out_start also requires empty output. Status 1 (jstjy without a
    // grid) means nothing was printed on either stream.
    for (const auto& c : cases) {
        const CliResult result = run_cli(c.args, dir.path());
        std::string line;
        for (const auto& arg : c.args) line += arg + " ";
        EXPECT_EQ(result.status, c.status) << line << result.err;
        EXPECT_TRUE(result.out.starts_with(c.out_start)) << line << result.out.substr(0, 80);
        if (c.out_start.empty()) {
            EXPECT_EQ(result.out, "") << line;
        }
        EXPECT_EQ(result.err, c.err) << line;
    }
}

// Splits text at each end marker. Text that does not end with the marker returns one
// "(unterminated)" element holding the tail, and drops the earlier lines, so the comparison fails
// in a visible way. For example, "a\r\nb" split at "\r\n" gives {"(unterminated) b"}, while ""
// gives no lines.
std::vector<std::string> lines_of(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t stop = text.find(end, start);
        if (stop == std::string::npos) return {"(unterminated) " + text.substr(start)};
        lines.push_back(text.substr(start, stop - start));
        start = stop + end.size();
    }
    return lines;
}

TEST(Cli, RandomSamplesPrintTheGridTheyWriteAndRepeatWithASeed) {
    require_action("jssjyb");
    const TempDir dir;
    const Args uniform = {"jssjyb", "sjybEdit1=6", "sjybEdit2=10", "sjybEdit3=30", "sjybEdit5=3"};
    const CliResult copied = run_cli(with(uniform, {"--seed", "42", "--text"}), dir.path());
    ASSERT_EQ(copied.status, 0) << copied.err;
    const auto lines = lines_of(copied.out, "\r\n");
    // The test expects a header row of three empty names, then six rows of three values each,
    // every value in [10, 30).
    ASSERT_EQ(lines.size(), 7u) << "the name row and six values";
    EXPECT_EQ(lines[0], "\t\t");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::istringstream fields(lines[i]);
        int count = 0;
        for (std::string field; std::getline(fields, field, '\t'); ++count) {
            const double value = std::stod(field);
            EXPECT_TRUE(value >= 10 && value < 30) << field;
        }
        EXPECT_EQ(count, 3) << lines[i];
    }
    // Seed 42 must give the same output again, and seed 43 different output.
    EXPECT_EQ(run_cli(with(uniform, {"--seed", "42", "--text"}), dir.path()).out, copied.out);
    EXPECT_NE(run_cli(with(uniform, {"--seed", "43", "--text"}), dir.path()).out, copied.out);

    // Without --text the lines end in LF: a file --grid reads back.
    const CliResult file = run_cli(with(uniform, {"--seed", "42"}), dir.path());
    // The plain output must give the same lines, split at LF instead of CRLF.
    EXPECT_EQ(lines_of(file.out, "\n"), lines);
    const auto written = dir.write("samples.tsv", file.out);
    // Reading the written samples back as a grid must give a report with 6 values in each of the
    // first two columns.
    const CliResult tested = run_cli({"jstjy", "--sub", "2", "--grid", written.string(), "--text"}, dir.path());
    EXPECT_EQ(tested.status, 0) << tested.err;
    EXPECT_NE(tested.out.find("样本量\t6\t6"), std::string::npos) << tested.out;

    // With the second value above the third, the action refuses with its own message.
    const CliResult refused = run_cli({"jssjyb", "sjybEdit1=6", "sjybEdit2=30", "sjybEdit3=10"}, dir.path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "最大值小于最小值，请修改。\n");
}

TEST(Cli, KfIniBesideTheProgramSetsTheDecimalsAndFlagsOverrideIt) {
    require_action("jssgbgs");
    const TempDir plain, configured;
    // The section name and keys are written in mixed case with CRLF line ends. The test expects
    // them to be read like the lower-case form used elsewhere.
    configured.write("kf.ini", "[options]\r\nTEST_DEC=2\r\np_dec=3\r\nproc_dec=1\r\n");
    const CliResult defaults = run_cli(with(kFourFold, {"--text"}), plain.path());
    const CliResult from_ini = run_cli(with(kFourFold, {"--text"}), configured.path());
    const CliResult from_flags =
        run_cli(with(kFourFold, {"--text", "--test-dec", "2", "--p-dec", "3", "--proc-dec", "1"}), plain.path());
    const CliResult flags_over_ini =
        run_cli(with(kFourFold, {"--text", "--test-dec", "4", "--p-dec", "4", "--proc-dec", "2"}),
                configured.path());
    EXPECT_NE(from_ini.out, defaults.out);
    EXPECT_EQ(from_ini.out, from_flags.out);
    // Flags of 4, 4 and 2 over the ini must reproduce the output of the empty folder. So a flag
    // wins over kf.ini, and these values match the defaults' output.
    EXPECT_EQ(flags_over_ini.out, defaults.out);
}

TEST(Cli, KfIniSetsTheReportFont) {
    require_action("jssgbgs");
    const TempDir dir;
    dir.write("kf.ini", "[Options]\nfont_name=宋体\nfont_size_jg=120\n");
    const CliResult result = run_cli(kFourFold, dir.path());
    // The ini font name and size must appear in the inline style of the HTML report.
    EXPECT_NE(result.out.find("font-family:宋体;color:black;font-size:120%;"), std::string::npos)
        << result.out.substr(0, 400);
}

TEST(Cli, HelpListsTheSubAnalysesAnActionServes) {
    require_action("jstjy");
    const TempDir dir;
    const CliResult result = run_cli({"help", "jstjy"}, dir.path());
    // help lists the sub-analyses that jstjy serves and its default, then an example call followed
    // by the data file it expects.
    EXPECT_NE(result.out.find("\n    --sub 2, 3, 5  (tjy_sub; default 2)\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\nexample:\nvelmora-cli jstjy --sub 2 --grid FILE --select 1,2\nwith FILE holding:\n"),
              std::string::npos)
        << result.out;
}

// Every user mistake must give status 2, no output and exactly the expected standard error.
void expect_mistake(const Args& args, const std::filesystem::path& program_dir, const std::string& err) {
    const CliResult result = run_cli(args, program_dir);
    EXPECT_EQ(result.status, 2) << (args.empty() ? "(none)" : args[0]);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, err);
}

// Mistakes found by the command line itself carry the "velmora-cli: " prefix. The dist checks
// cover both a bad argument type and a wrong argument count.
TEST(Cli, UserMistakesGiveOneLineAndStatusTwo) {
    const TempDir dir;
    const struct {
        Args args;
        std::string err;
    } cases[] = {
        {{"jsnothing"}, "velmora-cli: unknown action \"jsnothing\"; run `velmora-cli list` for the list\n"},
        {{"help", "jsnothing"}, "velmora-cli: unknown action \"jsnothing\"; run `velmora-cli list` for the list\n"},
        {{"dist", "t2p", "2.5", "1"}, "velmora-cli: dist: nu must be an integer, not \"2.5\"\n"},
        {{"dist", "z2p"}, "velmora-cli: dist: z2p(z) takes 1 argument(s), got 0\n"},
        {{"jssgbgs", "--p-dec", "11"}, "velmora-cli: --p-dec must be between 0 and 10, not 11\n"},
        {{"jssgbgs", "--sub"}, "velmora-cli: --sub needs a value\n"},
    };
    for (const auto& c : cases) expect_mistake(c.args, dir.path(), c.err);

    // With no arguments at all, the usage text goes to standard error with status 2.
    const CliResult bare = run_cli({}, dir.path());
    EXPECT_EQ(bare.status, 2);
    EXPECT_TRUE(bare.err.starts_with("usage: velmora-cli")) << bare.err;
}

// Returns the first registered action that has a grid named SGrid3, or nullptr when none does.
const ActionInfo* raw_data_action() {
    for (const auto& action : all_actions())
        for (const auto& grid : action.grids())
            if (grid == "SGrid3") return &action;
    return nullptr;
}

TEST(Cli, BadDataFilesGiveOneLineNamingTheFile) {
    const ActionInfo* action = raw_data_action();
    ASSERT_NE(action, nullptr) << "no raw-data action in the registry";
    const TempDir dir;
    const auto missing = dir.path() / "none.csv";
    // 100 commas before the last value make 101 columns on row 2, one more than the grid holds.
    const auto wide = dir.write("wide.csv", "a\n" + std::string(100, ',') + "1\n");
    const auto binary = dir.write("data.xls", std::string("\xD0\xCF\x11\xE0\0\0", 6));
    const auto empty = dir.write("empty.csv", "");
    const auto unclosed = dir.write("quote.csv", "a,b\n1,\"2\n");
    // Wraps the path in the quotation marks that the data-file messages put around it.
    const auto named = [](const std::filesystem::path& path) { return "“" + path.string() + "”"; };
    const struct {
        std::filesystem::path file;
        std::string err;
    } cases[] = {
        {missing, "无法读取文件" + named(missing) + "。"},
        {dir.path(), named(dir.path()) + "是文件夹，不是数据文件。"},
        {wide, "文件" + named(wide) + "第2行有101列，超过了数据表格的100列。"},
        {binary, "文件" + named(binary) +
                     "是旧版Excel工作簿（.xls）或设有密码的工作簿，无法读取；请在Excel中取消密码，另存为.xlsx工作簿后再打开。"},
        {empty, "文件" + named(empty) + "中没有数据。"},
        {unclosed, "文件" + named(unclosed) + "第2行的引号没有闭合。"},
    };
    for (const auto& c : cases)
        expect_mistake({action->name, "--grid", c.file.string()}, dir.path(), "velmora-cli: " + c.err + "\n");
}

TEST(Cli, ReadsAGb18030FileAsItsUtf8Twin) {
    require_action("jstjy");
    const TempDir dir;
    const auto utf8 = dir.write("utf8.csv", "甲组,乙组\n12.1,14.2\n13.5,15.0\n11.8,13.9\n");
    // The same table as the UTF-8 file, written as GB18030 bytes with CRLF line ends. The report
    // must come out the same as from the UTF-8 file.
    const auto gbk = dir.write("gbk.csv", "\xBC\xD7\xD7\xE9,\xD2\xD2\xD7\xE9\r\n12.1,14.2\r\n13.5,15.0\r\n11.8,13.9\r\n");
    const CliResult from_utf8 = run_cli({"jstjy", "--sub", "2", "--grid", utf8.string(), "--text"}, dir.path());
    const CliResult from_gbk = run_cli({"jstjy", "--sub", "2", "--grid", gbk.string(), "--text"}, dir.path());
    EXPECT_EQ(from_gbk.status, 0) << from_gbk.err;
    EXPECT_NE(from_gbk.out.find("甲组\t乙组"), std::string::npos) << from_gbk.out;
    EXPECT_EQ(from_gbk.out, from_utf8.out);
}

// --pdf writes a file only for a report, and never a half-written one.
TEST(Cli, PdfIsWrittenOnlyForAReport) {
    require_action("jskfpz");
    const TempDir dir;
    const auto pdf = dir.path() / "p.pdf";
    // jskfpz prints a value rather than a report, so --pdf is refused with status 2 and no file is
    // created.
    const CliResult value = run_cli({"jskfpz", "kfpzEdit1=3.84", "kfpzEdit2=1", "--pdf", pdf.string()}, dir.path());
    EXPECT_EQ(value.status, 2);
    EXPECT_EQ(value.err, "velmora-cli: jskfpz showed no report; " + pdf.string() + " was not written\n");
    EXPECT_FALSE(std::filesystem::exists(pdf));
    const auto nowhere = dir.path() / "none" / "r.pdf";
    // A path inside a missing folder cannot be written, and the error names the path.
    const CliResult unwritable = run_cli(with(kFourFold, {"--pdf", nowhere.string()}), dir.path());
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_EQ(unwritable.err, "velmora-cli: cannot write " + nowhere.string() + "\n");
}

TEST(Cli, UnknownControlNamesTheActionsInputs) {
    require_action("jssgbgs");
    const TempDir dir;
    const CliResult result = run_cli({"jssgbgs", "sgbgsEdit9=1"}, dir.path());
    EXPECT_EQ(result.status, 2);
    // Only the start of the message is checked. It must list the action's inputs, beginning with
    // the first one.
    EXPECT_TRUE(result.err.starts_with("velmora-cli: jssgbgs has no input \"sgbgsEdit9\"; its inputs are sgbgsEdit1"))
        << result.err;
}

TEST(Cli, ListNamesEveryActionWithItsInputs) {
    const TempDir dir;
    const CliResult result = run_cli({"list"}, dir.path());
    EXPECT_EQ(result.status, 0);
    ASSERT_FALSE(all_actions().empty()) << "the registry holds no actions";
    for (const auto& action : all_actions()) {
        // Each action appears as its name, two spaces and its caption on a line of its own.
        EXPECT_NE(result.out.find(action.name + "  " + action.caption + "\n"), std::string::npos) << action.name;
        for (const auto& control : action.inputs) {
            const std::size_t at = result.out.find("    " + control.name + "  " + control.label + "  [" +
                                                   std::string(kind_name(control.kind)));
            ASSERT_NE(at, std::string::npos) << action.name << " " << control.name;
            const std::string line = result.out.substr(at, result.out.find('\n', at) - at);
            // An input line ends at the closing bracket of its kind, or with "(starts as …)" when
            // the input has a starting value.
            const std::string starts = control.initial.empty() ? "" : "  (starts as " + control.initial + ")";
            EXPECT_TRUE(line.ends_with("]" + starts)) << line;
        }
    }
}

// Splits the example line a shell would: words at blanks, '...' quoting.
Args shell_words(const std::string& line) {
    Args words;
    std::string word;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '\'') quoted = !quoted, any = true;
        else if (c == ' ' && !quoted) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else word += c, any = true;
    }
    if (any) words.push_back(word);
    return words;
}

// Runs the example call that `help` prints, with its data file written out.
CliResult run_help_example(const ActionInfo& action, const TempDir& dir) {
    const std::string help = run_cli({"help", action.name}, dir.path()).out;
    // The 10 skipped characters are the length of "\nexample:\n". The next line is the call, and
    // each following line indented by four spaces is a line of the data file.
    std::istringstream lines(help.substr(help.find("\nexample:\n") + 10));
    std::string call, line, file_text;
    std::getline(lines, call);
    while (std::getline(lines, line))
        if (line.starts_with("    ")) file_text += line.substr(4) + "\n";
    const auto file = dir.write(action.name + ".csv", file_text);
    Args args = shell_words(call);
    // The placeholder word FILE becomes the written file's path.
    for (auto& arg : args)
        if (arg == "FILE") arg = file.string();
    // The first word, the program name, is dropped because run_cli takes only the arguments.
    return run_cli(Args(args.begin() + 1, args.end()), dir.path());
}

TEST(Cli, EveryExampleCallThatHelpPrintsGivesAReport) {
    const TempDir dir;
    int examples = 0;
    for (const auto& action : all_actions()) {
        bool has_example = false;
        // Only actions with an entry in all_examples are run. The check at the end makes sure at
        // least one was.
        for (const auto& example : all_examples()) has_example |= example.action == action.name;
        if (!has_example) continue;
        ++examples;
        const CliResult result = run_help_example(action, dir);
        EXPECT_EQ(result.status, 0) << action.name << ": " << result.err;
        EXPECT_FALSE(result.out.empty()) << action.name;
        // A control declared once for each sub-analysis (sjybEdit2) is given once.
        const std::string help = run_cli({"help", action.name}, dir.path()).out;
        const std::string call = help.substr(help.find("\nexample:\n") + 10);
        std::set<std::string> given;
        // A word with '=' that is not an option is a control, and no control name may appear twice
        // in the example.
        for (const std::string& word : shell_words(call.substr(0, call.find('\n'))))
            if (const auto eq = word.find('='); eq != std::string::npos && !word.starts_with("--")) {
                EXPECT_TRUE(given.insert(word.substr(0, eq)).second) << action.name << ": " << word;
            }
    }
    EXPECT_GT(examples, 0) << "the registry holds no examples";
}

TEST(Cli, HelpBuildsACallFromTheInputsWhenThereIsNoExample) {
    const TempDir dir;
    for (const auto& action : all_actions()) {
        const CliResult result = run_cli({"help", action.name}, dir.path());
        EXPECT_EQ(result.status, 0);
        // Every action gets an example line in its help, whether or not all_examples has one for
        // it.
        EXPECT_NE(result.out.find("\nexample:\nvelmora-cli " + action.name), std::string::npos) << action.name;
    }
}

// The exit status always matches what was printed: 0 with output, 2 with
// messages and no output, 1 with neither.
void expect_consistent(const CliResult& result, const std::string& what) {
    // No run may reach the "internal error" path, whatever its status.
    EXPECT_EQ(result.err.find("internal error"), std::string::npos) << what << ": " << result.err;
    switch (result.status) {
        case 0: EXPECT_FALSE(result.out.empty()) << what; break;
        case 1: EXPECT_EQ(result.out + result.err, "") << what; break;
        case 2:
            EXPECT_EQ(result.out, "") << what;
            EXPECT_FALSE(result.err.empty()) << what;
            break;
        default: ADD_FAILURE() << what << ": status " << result.status;
    }
}

TEST(Cli, EveryActionTakesBadInputWithoutFault) {
    const TempDir dir;
    // Holds an overflowing and an underflowing exponent, a lone sign, a star, padded text, an
    // empty quoted name and empty cells.
    const auto junk = dir.write("junk.csv", "名,x,\"\"\n1e999,-,*\n abc ,1e-999,\n,,3\n0,0,0\n");
    for (const auto& action : all_actions()) {
        // Each text is given to every non-grid input: empty, non-numeric, overflowing, negative,
        // zero, one past the int range, and full-width digits.
        for (const char* text : {"", "abc", "1e999", "-1", "0", "2147483648", "１２"}) {
            Args args{action.name};
            for (const auto& control : action.inputs)
                if (control.kind != InputKind::Grid) args.push_back(control.name + "=" + text);
            if (!action.grids().empty()) args.insert(args.end(), {"--grid", junk.string(), "--select", "1,2,3"});
            // Includes sub-analyses that no action serves (0, 99), so that refusals are covered
            // too.
            for (const char* sub : {"0", "1", "2", "3", "5", "99"}) {
                Args with_sub = with(args, {"--sub", sub});
                const std::string what = action.name + " inputs \"" + text + "\" sub " + sub;
                const CliResult result = run_cli(with_sub, dir.path());
                expect_consistent(result, what);
                for (const char* failed : {"nan", "inf", "NaN", "Inf"})
                    EXPECT_EQ(result.out.find(failed), std::string::npos) << what << " prints " << failed;
            }
        }
    }
}

// A raw-data analysis reads the columns ticked in the chooser: with none
// ticked, each says so before anything else, whatever its other inputs
// hold; the random samples only write the grid and ask for no column.
TEST(Cli, RawDataActionsAskForATickedColumn) {
    // Cells in rows 2 to 9 of columns 1 to 3 hold r*c%7+c. For example, row 2 of column 3 holds
    // 6%7+3 = 9. Row 1 is left empty.
    GridModel grid(152, 101);
    for (int c = 1; c <= 3; ++c)
        for (int r = 2; r <= 9; ++r) grid.setCell(r, c, std::to_string(r * c % 7 + c));
    ColumnChooser none;
    // Every column of the chooser is unticked.
    for (auto& entry : none.entries) entry.checked = false;
    int raw_pages = 0;
    for (const auto& action : all_actions()) {
        if (!action.input("SGrid3")) continue;
        for (const SubAnalysis& sub : action.subs) {
            ActionInput input;
            input.grids["SGrid3"] = &grid;
            input.chooser = &none;
            input.sub = sub.sub;
            for (const Control& control : action.inputs)
                if (control.kind != InputKind::Grid) input.texts[control.name] = control.initial;
            const Outcome out = action.run(input);
            // The message must be exactly the one "choose a column" line and nothing else, for
            // every sub-analysis of every raw-data action except jssjyb.
            const bool asks = out.messages == std::vector<std::string>{"请选择计算列"};
            EXPECT_EQ(asks, action.name != "jssjyb") << action.name << " sub " << sub.sub;
            raw_pages += asks;
        }
    }
    EXPECT_GT(raw_pages, 0);
}

class Program : public ::testing::Test {
protected:
    // A copy of the built program in a folder of its own, so a kf.ini can
    // be put beside it.
    std::filesystem::path install(const TempDir& dir) {
        // copy_file fails if the target already exists, so each test installs into a fresh
        // TempDir.
        const auto copy = dir.path() / "velmora-cli";
        std::filesystem::copy_file(VELMORA_CLI_PATH, copy);
        return copy;
    }
};

TEST_F(Program, DistPrintsSeventeenDigitsAndExitsZero) {
    const TempDir dir;
    // The tests in this group run the real binary at VELMORA_CLI_PATH, so exit status and stream
    // separation are seen as a shell sees them.
    const CliResult result = run_program(shell_quote(VELMORA_CLI_PATH), {"dist", "fac", "5"}, dir);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "120\n");
    EXPECT_EQ(result.err, "");
    const CliResult t = run_program(shell_quote(VELMORA_CLI_PATH), {"dist", "t2p", "10", "0"}, dir);
    EXPECT_EQ(t.out, "1\n");
}

TEST_F(Program, BadArgumentsExitTwoWithOneLine) {
    const TempDir dir;
    // Bad dist arguments, an unknown action, an unknown function and an empty call must all exit
    // with status 2 and print a message only on standard error.
    for (const Args& args : {Args{"dist", "kf2p", "x", "1"}, Args{"jsnothing"}, Args{"dist", "nope"}, Args{}}) {
        const CliResult result = run_program(shell_quote(VELMORA_CLI_PATH), args, dir);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(result.err.empty());
    }
}

TEST_F(Program, ReadsTheKfIniBesideItself) {
    require_action("jssgbgs");
    const TempDir dir;
    const auto program = install(dir);
    dir.write("kf.ini", "[Options]\ntest_dec=1\np_dec=6\nproc_dec=0\n");
    // The copy finds kf.ini beside itself. The original binary sits elsewhere, so it is given the
    // same decimals by flags, and both outputs must match.
    const CliResult beside = run_program(shell_quote(program.string()), with(kFourFold, {"--text"}), dir);
    const CliResult flags = run_program(shell_quote(VELMORA_CLI_PATH),
                                  with(kFourFold, {"--text", "--test-dec", "1", "--p-dec", "6", "--proc-dec", "0"}),
                                  dir);
    EXPECT_EQ(beside.status, 0) << beside.err;
    EXPECT_EQ(beside.out, flags.out);
}

TEST_F(Program, ReadsTheDataFromStandardInputForGridDash) {
    require_action("jstjy");
    const TempDir dir;
    const auto file = dir.write("t.csv", kTwoGroups);
    const CliResult from_file = run_program(shell_quote(VELMORA_CLI_PATH), {"jstjy", "--sub", "2", "--grid", file.string()}, dir);
    const std::string piped = "cat " + shell_quote(file.string()) + " | " + shell_quote(VELMORA_CLI_PATH);
    // "--grid -" reads the table from standard input and must match the report read from the file.
    const CliResult from_pipe = run_program(piped, {"jstjy", "--sub", "2", "--grid", "-"}, dir);
    EXPECT_EQ(from_pipe.status, 0) << from_pipe.err;
    EXPECT_EQ(from_pipe.out, from_file.out);

    const CliResult nothing_piped =
        run_program(shell_quote(VELMORA_CLI_PATH) + " </dev/null", {"jstjy", "--grid", "-"}, dir);
    EXPECT_EQ(nothing_piped.status, 2);
    EXPECT_EQ(nothing_piped.err, "velmora-cli: 文件“标准输入”中没有数据。\n");
}

std::string without_spaces(std::string text) {
    // Drops all layout whitespace so that the line breaking of pdftotext does not affect the
    // comparison.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; });
    return text;
}

// The PDF a reader opens holds the report's text, cell by cell in order, and
// writing it needs no display and prints nothing of Qt's own.
TEST_F(Program, PdfHoldsTheReportsText) {
    require_action("jstjy");
    const TempDir dir;
    const auto file = dir.write("t.csv", kTwoGroups);
    const auto pdf = dir.path() / "t.pdf";
    // DISPLAY is unset so the PDF must be written without a display. Standard error must stay
    // empty, so nothing from Qt is printed.
    const CliResult result = run_program("env -u DISPLAY " + shell_quote(VELMORA_CLI_PATH),
                                         {"jstjy", "--sub", "2", "--grid", file.string(), "--text", "--pdf", pdf.string()}, dir);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    ASSERT_TRUE(read_all(pdf).starts_with("%PDF"));
    // pdftotext writes the PDF's text to its standard output, which run_program captures like the
    // program's own.
    const CliResult text = run_program("pdftotext", {"-enc", "UTF-8", pdf.string(), "-"}, dir);
    ASSERT_EQ(text.status, 0) << "pdftotext (poppler-utils) is missing; scripts/install-deps.sh installs it";
    EXPECT_NE(result.out.find("独立样本t检验"), std::string::npos);
    EXPECT_EQ(without_spaces(text.out), without_spaces(result.out));
}

TEST_F(Program, MessageGoesToStandardErrorWithStatusTwo) {
    require_action("jssgbgs");
    const TempDir dir;
    // Run as a real process, the action's message still goes only to standard error, with status
    // 2.
    const CliResult result = run_program(shell_quote(VELMORA_CLI_PATH), {"jssgbgs", "sgbgsEdit1=x"}, dir);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "请输入有效数值\n");
}

}  // namespace
}  // namespace velmora::cli
