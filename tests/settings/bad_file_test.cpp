// kf.ini as users' machines leave it: cut off by a crash or a full disk,
// edited by hand into duplicate keys, grown huge, replaced by a folder or
// something no one can read, and saved onto a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>

#include "settings/exit_save.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

#include "small_disk.h"
#include "temp_folder.h"

namespace velmora {
namespace {

using test::read_file;
using test::TempFolder;
using test::write_file;

// What a program's own kf.ini holds after a few runs: every key, a
// placement, a Chinese font name, Windows line ends.
std::string full_settings_file() {
    IniFile ini = default_settings_file();
    for (const auto& [key, value] : std::map<std::string, std::string>{
             {"pos", "1"}, {"pos_Top", "120"}, {"pos_Left", "80"}, {"pos_Width", "1300"},
             {"pos_Height", "760"}, {"save_fun", "1"}, {"fun_num", "12"}, {"font_name", "宋体"}})
        ini.set(settings_section, key, value);
    std::string text = ini.text();
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.insert(at, "\r");
    return text;
}

// A file cut off at any byte, even inside a key or a Chinese letter, is read
// without fault, and the exit save onto it brings back every key it writes
// while each key it leaves alone keeps what the cut file said.
TEST(CutOffFile, EveryCutReadsAndTakesTheExitSave) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    const std::string full = full_settings_file();
    Settings running;
    running.save_fun = true;
    running.pos = true;
    WindowState window;
    window.current_group = 7;
    window.placement = {10, 20, 900, 700};
    const std::vector<KeyWrite> writes = exit_writes(running, window);
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        const std::string text = full.substr(0, cut);
        const IniFile before(text);
        const Settings read = read_settings(before);
        EXPECT_TRUE(read.font_name == "宋体" || read.font_name == "微软雅黑" || read.font_name == "宋")
            << "cut at " << cut << ": " << read.font_name;
        write_file(path, text);
        ASSERT_EQ(write_keys(path, writes), WriteResult::Written) << cut;
        const auto after = IniFile::load(path);
        ASSERT_TRUE(after) << cut;
        for (const KeyWrite& write : writes)
            EXPECT_EQ(after->value(settings_section, write.key), write.value) << "cut at " << cut;
        for (const char* kept : {"test_dec", "p_dec", "proc_dec", "row_num", "font_name", "toolbar"})
            EXPECT_EQ(after->value(settings_section, kept), before.value(settings_section, kept))
                << "cut at " << cut;
    }
}

// A key written twice (by hand, or by two sections "[Options]" and
// "[options]") reads as its first line, as Windows reads it; a save changes
// that line, so the next start reads what was saved, and a key the save
// deletes is gone from every line.
TEST(DuplicateKeys, TheFirstLineIsReadAndSaved) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    write_file(path,
               "[Options]\r\ntest_dec=2\r\ntest_dec=7\r\npos_Top=5\r\n"
               "[options]\r\ntest_dec=9\r\npos_Top=6\r\n");
    ASSERT_TRUE(IniFile::load(path));
    EXPECT_EQ(read_settings(*IniFile::load(path)).dec.test_dec, 2);

    ASSERT_EQ(write_keys(path, {{"test_dec", "5"}, {"pos_Top", std::nullopt}}), WriteResult::Written);
    const auto saved = IniFile::load(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(read_settings(*saved).dec.test_dec, 5);
    EXPECT_EQ(saved->value("Options", "pos_Top"), std::nullopt);
    EXPECT_EQ(read_file(path),
              "[Options]\r\ntest_dec=5\r\ntest_dec=7\r\n[options]\r\ntest_dec=9\r\n");
}

// A settings file of a gigabyte (sparse here, so the test stays small) is
// refused from its size at once; one that keeps growing while it is read is
// never read past the limit.
TEST(HugeFile, IsRefusedWithoutBeingRead) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    write_file(path, "[Options]\r\ntest_dec=2\r\n");
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
    const auto start = std::chrono::steady_clock::now();
    const LoadedSettings loaded = load_settings(folder.path());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(loaded.message, "kf.ini 超过1MB，已使用默认设置");
    EXPECT_EQ(loaded.settings.dec.test_dec, 4);
    EXPECT_EQ(write_keys(path, {{"win_max", "1"}}), WriteResult::Failed);
    EXPECT_EQ(std::filesystem::file_size(path), std::uintmax_t{1} << 30);
}

TEST(HugeFile, GrowingWhileReadIsCutAtTheLimit) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    write_file(path, "[Options]\r\n");
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        const std::string block(1 << 16, ';');
        for (int i = 0; i < 256 && out; ++i) out.write(block.data(), std::streamsize(block.size())).flush();
        _exit(0);
    }
    for (int round = 0; round < 50; ++round) {
        std::string refusal;
        const auto content = read_settings_file(path, &refusal);
        if (content)
            EXPECT_LE(content->size(), kMaxSettingsFileSize);
        else
            EXPECT_EQ(refusal, "kf.ini 超过1MB，已使用默认设置");
    }
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
}

// A folder, a FIFO or a file that cannot be read where kf.ini should be:
// start-up says so and runs on the defaults, and neither start-up nor a
// save replaces it.
TEST(NotAFile, StartUpSaysSoAndLeavesItAlone) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* message;
        WriteResult save;
    };
    const Case cases[] = {
        {"folder", [](const auto& p) { std::filesystem::create_directory(p); },
         "kf.ini 不是普通文件，已使用默认设置", WriteResult::Missing},
        {"FIFO", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
         "kf.ini 不是普通文件，已使用默认设置", WriteResult::Missing},
        // Reading this file fails for every user, root included (a file
        // whose permissions forbid reading is still read by root).
        {"unreadable", [](const auto& p) { std::filesystem::create_symlink("/proc/self/mem", p); },
         "kf.ini 无法读取，已使用默认设置", WriteResult::Failed},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const auto path = folder.path() / "kf.ini";
        c.make(path);
        const auto status = std::filesystem::symlink_status(path);
        const LoadedSettings loaded = load_settings(folder.path());
        EXPECT_EQ(loaded.message, c.message) << c.name;
        EXPECT_EQ(loaded.settings.row_num, 150) << c.name;
        EXPECT_EQ(write_keys(path, {{"win_max", "1"}}), c.save) << c.name;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), status.type()) << c.name;
    }
}

// The exit save and the settings dialog onto a full disk: the save fails,
// saying why, and the old file stays whole.
TEST(FullDisk, SaveFailsAndTheOldFileStays) {
    TempFolder folder;
    const test::SmallDisk disk(folder.path() / "disk");
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    const auto path = disk.path() / "kf.ini";
    write_file(path, "[Options]\r\nwin_max=0\r\n");
    disk.fill();
    EXPECT_EQ(write_keys(path, {{"win_max", "1"}, {"fun_num", "3"}}), WriteResult::Failed);
    EXPECT_EQ(read_file(path), "[Options]\r\nwin_max=0\r\n");

    std::error_code failure;
    EXPECT_FALSE(replace_file(path, std::string(8192, 'x'), &failure));
    EXPECT_EQ(failure, std::errc::no_space_on_device);
    EXPECT_EQ(failure_reason(failure), "磁盘已满");
    EXPECT_EQ(read_file(path), "[Options]\r\nwin_max=0\r\n");
    for (const auto& entry : std::filesystem::directory_iterator(disk.path()))
        EXPECT_TRUE(entry.path().filename() == "kf.ini" || entry.path().filename() == "filler")
            << entry.path();
}

}  // namespace
}  // namespace velmora
