/*
 * Tests exit_writes, which turns the running settings and the window into an ordered list of key
 * writes, and write_keys, which applies such a list to an existing kf.ini. In every case below
 * win_max comes first, then fun_num when save_fun is on, menu_pos when remembering is on and the
 * group has an entry, and pos with the four pos_ keys when pos is on. write_keys changes matching
 * lines in place, appends new keys to the section, deletes keys that have no value, does not
 * create a missing file, and leaves the old file whole when the replacement fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "settings/exit_save.h"
#include "temp_folder.h"

namespace velmora {
namespace {

using test::read_file;
using test::TempFolder;
using test::write_file;

// A nonzero menu_pos turns remembering the analysis on.
Settings flags(bool save_fun, int menu_pos, bool pos) {
    Settings s;
    s.save_fun = save_fun;
    s.menu_pos = menu_pos;
    s.pos = pos;
    return s;
}

// Group 3 remembers analysis 3, and the placement is given as left, top, width, height.
WindowState window(bool maximised, int group) {
    WindowState w;
    w.maximised = maximised;
    w.current_group = group;
    w.menu_pos_list[3] = 3;
    w.placement = {15, 20, 1300, 760};
    return w;
}

TEST(ExitWrites, EachRuleAddsItsKeysInOrder) {
    struct Case {
        const char* name;
        Settings settings;
        WindowState window;
        std::vector<KeyWrite> expected;
    };
    // With save_fun off, menu_pos is still taken from the window, and group 60 still gets
    // fun_num=60 but no menu_pos write.
    const std::vector<Case> cases = {
        {"all off", flags(false, 0, false), window(false, 3), {{"win_max", "0"}}},
        {"maximised", flags(false, 0, false), window(true, 3), {{"win_max", "1"}}},
        {"group saved", flags(true, 0, false), window(false, 14),
         {{"win_max", "0"}, {"fun_num", "14"}}},
        {"remembered analysis", flags(true, 2, false), window(false, 3),
         {{"win_max", "0"}, {"fun_num", "3"}, {"menu_pos", "3"}}},
        {"remembered analysis without the group", flags(false, 1, false), window(false, 2),
         {{"win_max", "0"}, {"menu_pos", "1"}}},
        {"placement", flags(false, 0, true), window(true, 3),
         {{"win_max", "1"},
          {"pos", "1"},
          {"pos_Top", "20"},
          {"pos_Left", "15"},
          {"pos_Width", "1300"},
          {"pos_Height", "760"}}},
        {"group outside the list", flags(true, 2, false), window(false, 60),
         {{"win_max", "0"}, {"fun_num", "60"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(exit_writes(c.settings, c.window), c.expected) << c.name;
}

// The fun_num=2 and menu_pos=1 lines are rewritten in place as 3 and 3, the new win_max goes after
// the section's last key, and the comment and extra key stay; rereading the file puts analysis 3
// back for group 3.
TEST(WriteKeys, ExitKeysReopenThePairedTTestAndKeepTheRest) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    write_file(path, "; mine\r\n[options]\r\nsave_fun=1\r\nfun_num=2\r\nmenu_pos=1\r\nextra=x\r\n");

    const Settings before = read_settings(*IniFile::load(path));
    ASSERT_EQ(write_keys(path, exit_writes(before, window(false, 3))), WriteResult::Written);

    EXPECT_EQ(read_file(path),
              "; mine\r\n[options]\r\nsave_fun=1\r\nfun_num=3\r\nmenu_pos=3\r\nextra=x\r\n"
              "win_max=0\r\n");
    const Settings after = read_settings(*IniFile::load(path));
    EXPECT_EQ(after.fun_num, 3);
    EXPECT_EQ(after.menu_pos_list[3], 3);
}

// Each null value deletes its line, and the file's plain "\n" line ends are kept.
TEST(WriteKeys, KeyWithoutValueIsDeleted) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    write_file(path, "[Options]\npos=1\npos_Top=1\npos_Left=2\n");
    const std::vector<KeyWrite> pos_off = {
        {"pos", "0"}, {"pos_Top", std::nullopt}, {"pos_Left", std::nullopt}};
    ASSERT_EQ(write_keys(path, pos_off), WriteResult::Written);
    EXPECT_EQ(read_file(path), "[Options]\npos=0\n");
}

TEST(WriteKeys, MissingFileIsNotCreated) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    EXPECT_EQ(write_keys(path, {{"win_max", "1"}}), WriteResult::Missing);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The new 30-byte text cannot be written under an 8-byte limit, so write_keys fails and the
// 20-byte old file is untouched.
TEST(WriteKeys, FailedReplacementKeepsTheOldFile) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    write_file(path, "[Options]\nwin_max=0\n");
    const auto result = test::with_file_size_limit(
        8, [&] { return write_keys(path, {{"win_max", "1"}, {"fun_num", "3"}}); });
    EXPECT_EQ(result, WriteResult::Failed);
    EXPECT_EQ(read_file(path), "[Options]\nwin_max=0\n");
}

}  // namespace
}  // namespace velmora
