#include "settings/ini.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace velmora {
namespace {

using testing::read_file;
using testing::TempFolder;
using testing::write_file;

TEST(IniFile, SectionAndKeyNamesIgnoreCase) {
    const IniFile ini("[options]\r\nTEST_DEC=3\r\n[Other]\r\np_dec=9\r\n");
    EXPECT_EQ(ini.value("Options", "test_dec"), "3");
    EXPECT_EQ(ini.value("OPTIONS", "Test_Dec"), "3");
    EXPECT_EQ(ini.value("Options", "p_dec"), std::nullopt);
    EXPECT_EQ(ini.value("other", "P_DEC"), "9");
}

TEST(IniFile, ValuesLoseSurroundingBlanksAndEmptyStaysEmpty) {
    const IniFile ini("[Options]\nfun_num = 3 \nfont_size_jg=\n; row_num=7\nx=a=b\n");
    EXPECT_EQ(ini.value("Options", "fun_num"), "3");
    EXPECT_EQ(ini.value("Options", "font_size_jg"), "");
    EXPECT_EQ(ini.value("Options", "row_num"), std::nullopt);  // a comment, not a key
    EXPECT_EQ(ini.value("Options", "x"), "a=b");
}

TEST(IniFile, SectionWrittenInBothCasesIsOneSection) {
    IniFile ini("[Options]\na=1\n[options]\nb=2\n");
    EXPECT_EQ(ini.value("Options", "b"), "2");
    ini.set("options", "B", "3");
    ini.set("OPTIONS", "c", "4");
    EXPECT_EQ(ini.text(), "[Options]\na=1\nc=4\n[options]\nb=3\n");
}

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

TEST(IniFile, ByteOrderMarkDoesNotHideTheFirstSection) {
    IniFile ini("\xEF\xBB\xBF[Options]\r\np_dec=3\r\n");
    EXPECT_EQ(ini.value("Options", "p_dec"), "3");
    ini.set("Options", "p_dec", "2");
    EXPECT_EQ(ini.text(), "\xEF\xBB\xBF[Options]\r\np_dec=2\r\n");
}

TEST(IniFile, MissingSectionIsAddedAtTheEnd) {
    IniFile ini("[Other]\nz=26");
    ini.set("Options", "pos", "1");
    EXPECT_EQ(ini.text(), "[Other]\nz=26\n[Options]\npos=1\n");

    IniFile empty;
    empty.set("Options", "pos", "1");
    EXPECT_EQ(empty.value("options", "POS"), "1");
}

TEST(IniFile, RemoveDeletesOnlyThatKey) {
    IniFile ini("[Options]\npos_Top=5\npos_Left=6\n[Other]\npos_Top=7\n");
    ini.remove("options", "POS_TOP");
    EXPECT_EQ(ini.text(), "[Options]\npos_Left=6\n[Other]\npos_Top=7\n");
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
    EXPECT_FALSE(std::filesystem::exists(temporary_path(path)));
}

TEST(IniFileSave, FailedWriteLeavesTheOldFileWhole) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    write_file(path, "[Options]\ntest_dec=4\n");
    // The temporary file cannot be created where a folder stands.
    std::filesystem::create_directories(temporary_path(path) / "occupied");

    IniFile ini("[Options]\ntest_dec=9\n");
    EXPECT_FALSE(ini.save(path));
    EXPECT_EQ(read_file(path), "[Options]\ntest_dec=4\n");
    EXPECT_TRUE(std::filesystem::exists(temporary_path(path) / "occupied"));
}

TEST(IniFileSave, HalfWrittenTemporaryOfACrashIsNeitherReadNorKept) {
    TempFolder folder;
    const auto path = folder.path() / "kf.ini";
    write_file(path, "[Options]\ntest_dec=4\np_dec=4\n");
    write_file(temporary_path(path), "[Options]\ntest_d");

    auto ini = IniFile::load(path);
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->value("Options", "p_dec"), "4");
    ini->set("Options", "p_dec", "3");
    ASSERT_TRUE(ini->save(path));
    EXPECT_EQ(read_file(path), "[Options]\ntest_dec=4\np_dec=3\n");
    EXPECT_FALSE(std::filesystem::exists(temporary_path(path)));
}

TEST(IniFileSave, UnwritableFolderFails) {
    TempFolder folder;
    write_file(folder.path() / "plain-file", "x");
    EXPECT_FALSE(IniFile("[Options]\n").save(folder.path() / "plain-file" / "kf.ini"));
    EXPECT_FALSE(IniFile::load(folder.path() / "absent.ini"));
}

}  // namespace
}  // namespace velmora
