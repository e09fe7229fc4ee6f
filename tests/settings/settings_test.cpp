/*
 * Tests read_settings, which turns the [Options] section of an IniFile into Settings, each key
 * with its own fallback and bounds. Alongside it are tested font_style_text, the report style
 * built from the settings, and load_settings. load_settings reads kf.ini from a folder, creates it
 * with the defaults when it is missing, and reports a message when it reads none.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace velmora {
namespace {

using test::read_file;
using test::TempFolder;
using test::write_file;

// Puts the given key lines under an "[Options]" header so each case lists only its keys.
Settings read(const std::string& keys) { return read_settings(IniFile("[Options]\n" + keys)); }

struct IntCase {
    std::string keys;
    int expected;
};

// Reads each case and compares the one field the selector picks, naming the keys on failure.
void expect_ints(const std::vector<IntCase>& cases,
                 const std::function<int(const Settings&)>& field) {
    for (const IntCase& c : cases) EXPECT_EQ(field(read(c.keys)), c.expected) << c.keys;
}

TEST(ReadSettings, EmptyFileGivesTheDefaults) {
    const Settings s = read("");
    EXPECT_EQ(s.dec.test_dec, 4);
    EXPECT_EQ(s.dec.p_dec, 4);
    EXPECT_EQ(s.dec.proc_dec, 2);
    EXPECT_EQ(s.row_num, 150);
    EXPECT_FALSE(s.save_fun);
    EXPECT_EQ(s.fun_num, 1);
    EXPECT_FALSE(s.win_max);
    EXPECT_TRUE(s.toolbar);
    EXPECT_FALSE(s.pos);  // read with default "0"
    EXPECT_FALSE(s.menu_pos_on());
    EXPECT_EQ(s.menu_pos_list, Settings::filled_menu_pos_list());
    EXPECT_EQ(s.font_name, "微软雅黑");
    // font_size and font_color stay unset until a key gives them.
    EXPECT_FALSE(s.font_size);
    EXPECT_FALSE(s.font_color);
    EXPECT_EQ(s.font_size_jg, "85");
}

TEST(ReadSettings, DecimalsReplaceDefaultsWithinZeroToTen) {
    // Values over 10 clamp to 10, even one beyond any 64-bit integer; negatives, fractions, text
    // and empty values keep the default, 4 for test_dec and p_dec and 2 for proc_dec.
    expect_ints({{"test_dec=0\n", 0},
                 {"test_dec= 7 \n", 7},
                 {"test_dec=10\n", 10},
                 {"test_dec=11\n", 10},
                 {"test_dec=1000\n", 10},
                 {"test_dec=99999999999999999999\n", 10},
                 {"test_dec=-1\n", 4},
                 {"test_dec=abc\n", 4},
                 {"test_dec=2.5\n", 4},
                 {"test_dec=\n", 4}},
                [](const Settings& s) { return s.dec.test_dec; });
    expect_ints({{"p_dec=2\n", 2}, {"p_dec=-3\n", 4}, {"P_DEC=99\n", 10}},
                [](const Settings& s) { return s.dec.p_dec; });
    expect_ints({{"proc_dec=0\n", 0}, {"proc_dec=x\n", 2}},
                [](const Settings& s) { return s.dec.proc_dec; });
}

TEST(ReadSettings, RowNumFallsBackAndIsBounded) {
    // Zero is kept, negatives and text fall back to 150, and an oversized number is clamped to
    // max_row_num.
    expect_ints({{"row_num=20\n", 20},
                 {"row_num=0\n", 0},
                 {"row_num=-1\n", 150},
                 {"row_num=lots\n", 150},
                 {"row_num=99999999999\n", max_row_num}},
                [](const Settings& s) { return s.row_num; });
}

TEST(ReadSettings, FunNumMustNameAGroupIndex) {
    // Only a usable group index is kept: 0 and 3 pass, while 51, a negative, text or empty give 1.
    expect_ints({{"fun_num=3\n", 3},
                 {"fun_num=0\n", 0},
                 {"fun_num=\n", 1},
                 {"fun_num=x\n", 1},
                 {"fun_num=51\n", 1},
                 {"fun_num=-2\n", 1}},
                [](const Settings& s) { return s.fun_num; });
}

// save_fun and pos need exactly "1", so "yes" and "2" read as off, while toolbar is on unless it
// holds "0", so an empty value keeps it on.
TEST(ReadSettings, FlagsReadTheirOwnRule) {
    EXPECT_TRUE(read("save_fun=1\n").save_fun);
    EXPECT_FALSE(read("save_fun=yes\n").save_fun);
    EXPECT_TRUE(read("win_max=1\n").win_max);
    EXPECT_FALSE(read("win_max=0\n").win_max);
    EXPECT_FALSE(read("toolbar=0\n").toolbar);
    EXPECT_TRUE(read("toolbar=\n").toolbar);
    EXPECT_TRUE(read("pos=1\n").pos);
    EXPECT_FALSE(read("pos=2\n").pos);
}

// A negative left is accepted, but pos=0, a missing pos_Height, a zero width or a non-numeric top
// each leave no placement.
TEST(ReadSettings, SavedPlacementNeedsAllFourUsableKeys) {
    const std::string four = "pos_Top=10\npos_Left=-8\npos_Width=1300\npos_Height=800\n";
    const auto placement = read("pos=1\n" + four).saved_placement;
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->top, 10);
    EXPECT_EQ(placement->left, -8);
    EXPECT_EQ(placement->width, 1300);
    EXPECT_EQ(placement->height, 800);

    EXPECT_FALSE(read("pos=0\n" + four).saved_placement);
    EXPECT_FALSE(read("pos=1\npos_Top=10\npos_Left=0\npos_Width=1300\n").saved_placement);
    EXPECT_FALSE(
        read("pos=1\npos_Top=10\npos_Left=0\npos_Width=0\npos_Height=800\n").saved_placement);
    EXPECT_FALSE(read("pos=1\npos_Top=x\npos_Left=0\npos_Width=9\npos_Height=8\n").saved_placement);
}

// With save_fun=1 the menu_pos value goes to the entry of the saved group, here menu_pos_list[3] =
// 3, while other groups keep 1; without save_fun remembering is on but the list stays filled, and
// 0 or text turn it off.
TEST(ReadSettings, MenuPosBecomesTheRememberedAnalysisOfTheSavedGroup) {
    const Settings reopened = read("save_fun=1\nfun_num=3\nmenu_pos=3\n");
    EXPECT_TRUE(reopened.menu_pos_on());
    EXPECT_EQ(reopened.menu_pos_list[3], 3);
    EXPECT_EQ(reopened.menu_pos_list[2], 1);

    const Settings not_saved = read("save_fun=0\nfun_num=3\nmenu_pos=3\n");
    EXPECT_TRUE(not_saved.menu_pos_on());
    EXPECT_EQ(not_saved.menu_pos_list, Settings::filled_menu_pos_list());

    EXPECT_FALSE(read("save_fun=1\nfun_num=3\nmenu_pos=0\n").menu_pos_on());
    const Settings junk = read("save_fun=1\nfun_num=3\nmenu_pos=abc\n");
    EXPECT_FALSE(junk.menu_pos_on());
    EXPECT_EQ(junk.menu_pos_list[3], 1);
}

TEST(ReadSettings, ResultFontSize) {
    // Missing gives "85" but empty gives "80"; 1 and 300 are kept, while 0, 301 and text give
    // "85".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "85"},
        {"font_size_jg=\n", "80"},
        {"font_size_jg=120\n", "120"},
        {"font_size_jg=1\n", "1"},
        {"font_size_jg=300\n", "300"},
        {"font_size_jg=0\n", "85"},
        {"font_size_jg=301\n", "85"},
        {"font_size_jg=big\n", "85"},
    };
    for (const auto& [keys, expected] : cases) EXPECT_EQ(read(keys).font_size_jg, expected) << keys;
}

TEST(ReadSettings, InterfaceFont) {
    const Settings s = read(
        "font_name=宋体\nfont_size=12\nfont_color=-16777208\n"
        "font_style=fsBold,fsUnderline,\n");
    // A negative colour value is kept as it stands, and the style is read from names joined by
    // commas, trailing comma included.
    EXPECT_EQ(s.font_name, "宋体");
    EXPECT_EQ(s.font_size, 12);
    EXPECT_EQ(s.font_color, -16777208);
    EXPECT_TRUE(s.font_style.bold);
    EXPECT_FALSE(s.font_style.italic);
    EXPECT_TRUE(s.font_style.underline);
    EXPECT_FALSE(s.font_style.strike_out);

    // An empty font_size leaves it unset and an empty name gives the default name.
    EXPECT_FALSE(read("font_size=\n").font_size);
    EXPECT_EQ(read("font_name=\n").font_name, "微软雅黑");
    // A name saved in a legacy code page is not UTF-8 ("微软" in GBK).
    EXPECT_EQ(read("font_name=\xCE\xA2\xC8\xED\n").font_name, "微软雅黑");
}

TEST(FontStyleText, NamesTheChosenStylesInOrder) {
    EXPECT_EQ(font_style_text({}), "");
    // Names come in the fixed order bold, italic, underline, strike-out, joined by commas with
    // none at the end.
    EXPECT_EQ(font_style_text({true, true, true, true}), "fsBold,fsItalic,fsUnderline,fsStrikeOut");
    EXPECT_EQ(font_style_text({false, true, false, true}), "fsItalic,fsStrikeOut");
    const FontStyle round_trip =
        read("font_style=" + font_style_text({true, false, true, false}) + "\n").font_style;
    EXPECT_TRUE(round_trip.bold && round_trip.underline && !round_trip.italic &&
                !round_trip.strike_out);
}

TEST(ReadSettings, ReportStyleFollowsFontNameAndResultSize) {
    // The body style takes the font name and the result size as a percentage, 120 giving 120%, and
    // an empty size gives 80%.
    EXPECT_EQ(report::htmlbody(read("font_name=宋体\nfont_size_jg=120\n").report_style()),
              "<body  style=\"font-family:宋体;color:black;font-size:120%;line-height:120%\">");
    EXPECT_EQ(report::htmlbody(read("font_size_jg=\n").report_style()),
              "<body  style=\"font-family:微软雅黑;color:black;font-size:80%;line-height:120%\">");
}

TEST(LoadSettings, ReadsTheFileBesideTheProgramInAnyLetterCase) {
    TempFolder folder;
    // Section and key names match in any letter case, and no message means the file was read.
    write_file(folder.path() / "kf.ini", "[OPTIONS]\r\nP_Dec=2\r\nrow_NUM=20\r\n");
    const LoadedSettings loaded = load_settings(folder.path());
    EXPECT_FALSE(loaded.message);
    EXPECT_EQ(loaded.settings.dec.p_dec, 2);
    EXPECT_EQ(loaded.settings.row_num, 20);
}

TEST(LoadSettings, MissingFileIsCreatedWithTheDefaults) {
    TempFolder folder;
    const LoadedSettings loaded = load_settings(folder.path());
    // Start-up says the file was missing, then makes it.
    EXPECT_EQ(loaded.message, "配置文件不存在");

    const auto path = folder.path() / "kf.ini";
    ASSERT_TRUE(std::filesystem::exists(path));
    const auto created = IniFile::load(path);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->value("options", "test_dec"), "4");
    EXPECT_EQ(created->value("options", "font_size_jg"), "85");
    EXPECT_EQ(created->text(), default_settings_file().text());

    const Settings defaults = read("");
    EXPECT_EQ(loaded.settings.dec.p_dec, defaults.dec.p_dec);
    EXPECT_EQ(loaded.settings.row_num, defaults.row_num);
    EXPECT_EQ(loaded.settings.font_name, defaults.font_name);
    EXPECT_EQ(loaded.settings.font_size_jg, "85");
    EXPECT_EQ(read_settings(*created).toolbar, true);

    // The second start reads the file it made.
    EXPECT_FALSE(load_settings(folder.path()).message);
    // The second load leaves the file with the same text it was created with.
    EXPECT_EQ(read_file(path), created->text());
}

TEST(LoadSettings, UnwritableFolderGivesTheMessageAndTheDefaults) {
    TempFolder folder;
    write_file(folder.path() / "not-a-folder", "x");
    // The path is a regular file, so kf.ini can be neither read nor made there; the message is the
    // missing-file one, and the settings are Settings' own defaults, where pos is on, unlike
    // reading an empty file.
    const LoadedSettings loaded = load_settings(folder.path() / "not-a-folder");
    EXPECT_EQ(loaded.message, "配置文件不存在");
    EXPECT_EQ(loaded.settings.dec.test_dec, 4);
    EXPECT_EQ(loaded.settings.row_num, 150);
    EXPECT_TRUE(loaded.settings.pos);  // no file was read
    EXPECT_FALSE(loaded.settings.saved_placement);
    // The report head matches that of a default report style.
    EXPECT_EQ(report::htmlhead(loaded.settings.report_style()), report::htmlhead(report::Style{}));
}

}  // namespace
}  // namespace velmora
