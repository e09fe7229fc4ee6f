/*
 * Tests IniFile, which keeps a settings file's lines as read, looks up sections and keys without
 * regard to case, and rewrites only the lines that set and remove touch. The save tests show the
 * file replaced whole, so a failed write leaves the old file and no temporary, and the load tests
 * show anything but a regular file under kMaxSettingsFileSize refused with a message. The last
 * test runs write_keys from two processes at once.
 */
#include "settings/ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "settings/exit_save.h"
#include "settings/settings_file.h"

#include "temp_folder.h"

namespace velmora {
namespace {

using test::read_file;
using test::TempFolder;
using test::write_file;

// Both names match in any case, but a key is looked up only in its own section: p_dec in [Other]
// is not found under Options.
TEST(IniFile, SectionAndKeyNamesIgnoreCase) {
    const IniFile ini("[options]\r\nTEST_DEC=3\r\n[Other]\r\np_dec=9\r\n");
    EXPECT_EQ(ini.value("Options", "test_dec"), "3");
    EXPECT_EQ(ini.value("OPTIONS", "Test_Dec"), "3");
    EXPECT_EQ(ini.value("Options", "p_dec"), std::nullopt);
    EXPECT_EQ(ini.value("other", "P_DEC"), "9");
}

// Values are trimmed, an empty value stays "" rather than missing, a line starting with ';' is a
// comment, and only the first '=' splits, so "x=a=b" gives "a=b".
TEST(IniFile, ValuesLoseSurroundingBlanksAndEmptyStaysEmpty) {
    const IniFile ini("[Options]\nfun_num = 3 \nfont_size_jg=\n; row_num=7\nx=a=b\n");
    EXPECT_EQ(ini.value("Options", "fun_num"), "3");
    EXPECT_EQ(ini.value("Options", "font_size_jg"), "");
    EXPECT_EQ(ini.value("Options", "row_num"), std::nullopt);  // a comment, not a key
    EXPECT_EQ(ini.value("Options", "x"), "a=b");
}

// Two blocks with the same name in different case form one section: b is found in the second block
// and changed there, while the new key c goes after a=1 at the end of the first block.
TEST(IniFile, SectionWrittenInBothCasesIsOneSection) {
    IniFile ini("[Options]\na=1\n[options]\nb=2\n");
    EXPECT_EQ(ini.value("Options", "b"), "2");
    ini.set("options", "B", "3");
    ini.set("OPTIONS", "c", "4");
    EXPECT_EQ(ini.text(), "[Options]\na=1\nc=4\n[options]\nb=3\n");
}

// Blank and comment lines, spacing and "\r\n" come back byte for byte; a changed key keeps its
// line's case (Test_Dec), and a new key goes after the last key line, ahead of the blank line and
// trailing comment.
TEST(IniFile, UnchangedLinesAreWrittenBackExactly) {
    const std::string text =
        "; Velmora settings\r\n"
        "[Options]\r\n"
        "Test_Dec=4\r\n"
        "custom_key = kept  \r\n"
        "\r\n"
        "# trailing comment of the section\r\n"
        "[Other]\r\n"
        "z=26\r\n";
    IniFile ini(text);
    EXPECT_EQ(ini.text(), text);

    ini.set("options", "test_dec", "6");
    ini.set("Options", "row_num", "20");
    EXPECT_EQ(ini.text(),
              "; Velmora settings\r\n"
              "[Options]\r\n"
              "Test_Dec=6\r\n"
              "custom_key = kept  \r\n"
              "row_num=20\r\n"
              "\r\n"
              "# trailing comment of the section\r\n"
              "[Other]\r\n"
              "z=26\r\n");
}

// The UTF-8 byte-order mark is kept on save and does not join the first section's name.
TEST(IniFile, ByteOrderMarkDoesNotHideTheFirstSection) {
    IniFile ini("\xEF\xBB\xBF[Options]\r\np_dec=3\r\n");
    EXPECT_EQ(ini.value("Options", "p_dec"), "3");
    ini.set("Options", "p_dec", "2");
    EXPECT_EQ(ini.text(), "\xEF\xBB\xBF[Options]\r\np_dec=2\r\n");
}

// An absent section goes at the end, after a line break is added to the unterminated "z=26".
TEST(IniFile, MissingSectionIsAddedAtTheEnd) {
    IniFile ini("[Other]\nz=26");
    ini.set("Options", "pos", "1");
    EXPECT_EQ(ini.text(), "[Other]\nz=26\n[Options]\npos=1\n");

    IniFile empty;
    empty.set("Options", "pos", "1");
    EXPECT_EQ(empty.value("options", "POS"), "1");
}

// Removal ignores case but stays within its section, so [Other] keeps its pos_Top.
TEST(IniFile, RemoveDeletesOnlyThatKey) {
    IniFile ini("[Options]\npos_Top=5\npos_Left=6\n[Other]\npos_Top=7\n");
    ini.remove("options", "POS_TOP");
    EXPECT_EQ(ini.text(), "[Options]\npos_Left=6\n[Other]\npos_Top=7\n");
}

// Sorted so the listing compares the same in any directory order; used to prove no temporary is
// left.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(IniFileSave, ReplacesTheFileAndLeavesNoTemporary) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    write_file(path, "[Options]\ntest_dec=4\n");
    auto ini = IniFile::load(path);
    ASSERT_TRUE(ini);
    ini->set("Options", "test_dec", "2");
    ASSERT_TRUE(ini->save(path));
    EXPECT_EQ(read_file(path), "[Options]\ntest_dec=2\n");
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"kf.ini"});
}

// A write that fails midway (here: the file size limit, which holds even
// for root) leaves the old file as it was and no temporary beside it.
TEST(IniFileSave, FailedWriteLeavesTheOldFileWhole) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    write_file(path, "[Options]\ntest_dec=4\n");

    // The 40-byte text cannot fit under the 16-byte limit, so the write stops partway.
    const bool saved = test::with_file_size_limit(
        16, [&] { return IniFile("[Options]\ntest_dec=9\np_dec=9\nproc_dec=9\n").save(path); });

    EXPECT_FALSE(saved);
    EXPECT_EQ(read_file(path), "[Options]\ntest_dec=4\n");
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"kf.ini"});
}

// Saving succeeds although the file's mode allows no writing, and the replacement keeps the same
// read-only mode.
TEST(IniFileSave, ReadOnlyFileKeepsItsMode) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    write_file(path, "[Options]\ntest_dec=4\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    ASSERT_TRUE(IniFile("[Options]\ntest_dec=3\n").save(path));
    EXPECT_EQ(read_file(path), "[Options]\ntest_dec=3\n");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                  std::filesystem::perms::others_read);
}

// The link stays a link and its target gets the new text, with nothing else left in the target's
// folder.
TEST(IniFileSave, LinkedFileIsWrittenThroughTheLink) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "elsewhere");
    const auto target = folder.path() / "elsewhere" / "settings.ini";
    const auto path = folder.path() / "kf.ini";
    write_file(target, "[Options]\ntest_dec=4\n");
    std::filesystem::create_symlink(target, path);
    ASSERT_TRUE(IniFile("[Options]\ntest_dec=3\n").save(path));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(read_file(target), "[Options]\ntest_dec=3\n");
    EXPECT_EQ(names_in(folder.path() / "elsewhere"), std::vector<std::string>{"settings.ini"});
}

// A FIFO is refused, a file one key line over kMaxSettingsFileSize is refused for its size, and a
// missing file gives no refusal text, so a caller can tell a missing file from a refused one.
TEST(IniFileLoad, OnlyRegularFilesOfSaneSizeAreRead) {
    TempFolder folder;
    const auto fifo = folder.path() / "kf.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::string refusal;
    EXPECT_FALSE(IniFile::load(fifo, &refusal));  // and does not wait for a writer
    EXPECT_EQ(refusal, "kf.ini 不是普通文件，已使用默认设置");

    const auto big = folder.path() / "big" / "kf.ini";
    std::filesystem::create_directories(big.parent_path());
    write_file(big, "[Options]\ntest_dec=3\n" + std::string(kMaxSettingsFileSize, ';'));
    refusal.clear();
    EXPECT_FALSE(IniFile::load(big, &refusal));
    EXPECT_EQ(refusal, "kf.ini 超过1MB，已使用默认设置");

    refusal.clear();
    EXPECT_FALSE(IniFile::load(folder.path() / "missing.ini", &refusal));
    EXPECT_EQ(refusal, "");
}

// Two programs changing different keys at the same moment: every save is
// whole, so a reader never sees a partial or empty file, and with the lock
// held across read, change and save neither program's keys are lost.
TEST(WriteKeysTogether, TwoProgramsKeepEachOthersKeys) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    write_file(path, "[Options]\nfirst=0\nsecond=0\n");
    constexpr int kRounds = 200;
    // After the fork both processes run the same loop, the child on "second" and the parent on
    // "first"; a reload missing either key would mean a partial save or a lost change.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const char* key = child == 0 ? "second" : "first";
    bool whole = true;
    for (int i = 1; i <= kRounds; ++i) {
        if (write_keys(path, {{key, std::to_string(i)}}) != WriteResult::Written) whole = false;
        const auto seen = IniFile::load(path);
        if (!seen || !seen->value("Options", "first") || !seen->value("Options", "second")) whole = false;
    }
    // The child reports through its exit status; _exit ends it without running the test
    // framework's teardown a second time.
    if (child == 0) _exit(whole ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(whole);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto ini = IniFile::load(path);
    ASSERT_TRUE(ini);
    // Both keys ending at 200 shows neither program's last save was lost.
    EXPECT_EQ(ini->value("Options", "first"), std::to_string(kRounds));
    EXPECT_EQ(ini->value("Options", "second"), std::to_string(kRounds));
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"kf.ini"});
}

TEST(IniFileSave, UnwritableFolderFails) {
    TempFolder folder;
    write_file(folder.path() / "plain-file", "x");
    // The parent of this path is a regular file, so no file can be made there.
    EXPECT_FALSE(IniFile("[Options]\n").save(folder.path() / "plain-file" / "kf.ini"));
    EXPECT_FALSE(IniFile::load(folder.path() / "absent.ini"));
}

}  // namespace
}  // namespace velmora
