// The settings dialog's engine: the controls it shows from kf.ini, and what
// "保存" writes, in order, and leaves in the running settings.
#include "settings/dialog.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace velmora {
namespace {

using test::read_file;
using test::TempFolder;
using test::write_file;

// Window on the given group, where group 3 remembers analysis 3; the placement lists left before
// top, so {15, 20, ...} is saved as pos_Left=15 and pos_Top=20.
WindowState window_in_group(int group) {
    WindowState window;
    window.current_group = group;
    window.menu_pos_list[3] = 3;
    window.placement = {15, 20, 1300, 760};
    return window;
}

// Every box is ticked; dec {3, 2, 1} fills test_dec, p_dec and proc_dec in that order, and the
// style flags bold, underline set become "fsBold,fsUnderline,".
DialogChoices all_on() {
    DialogChoices choices;
    choices.save_fun = choices.toolbar = choices.menu_pos = choices.win_max = choices.pos = true;
    choices.row_num = 300;
    choices.dec = {3, 2, 1};
    choices.font = ChosenFont{"宋体", 12, 255, {true, false, true, false}};
    choices.font_size_jg = "120";
    return choices;
}

// With save_fun ticked, no fun_num is written here, and menu_pos writes the window's remembered
// analysis for the current group, 3.
TEST(DialogSave, WritesEveryKeyInTheDialogsOrder) {
    const DialogSave save = dialog_save(Settings{}, all_on(), window_in_group(3));
    const std::vector<KeyWrite> expected = {
        {"save_fun", "1"},   {"win_max", "1"},    {"toolbar", "1"},     {"pos", "1"},
        {"pos_Top", "20"},   {"pos_Left", "15"},  {"pos_Width", "1300"}, {"pos_Height", "760"},
        {"menu_pos", "3"},   {"row_num", "300"},  {"test_dec", "3"},    {"p_dec", "2"},
        {"proc_dec", "1"},   {"font_name", "宋体"}, {"font_size", "12"}, {"font_color", "255"},
        {"font_style", "fsBold,fsUnderline,"},    {"font_size_jg", "120"},
    };
    EXPECT_EQ(save.writes, expected);
    EXPECT_EQ(save.messages, std::vector<std::string>{"保存成功"});

    const Settings& s = save.settings;
    EXPECT_TRUE(s.save_fun && s.win_max && s.toolbar && s.pos);
    EXPECT_EQ(s.menu_pos, 3);
    EXPECT_EQ(s.row_num, 300);
    EXPECT_EQ(s.dec.test_dec, 3);
    EXPECT_EQ(s.dec.p_dec, 2);
    EXPECT_EQ(s.dec.proc_dec, 1);
    EXPECT_EQ(s.report_style().font_name, "宋体") << "the report font follows the chosen font";
    EXPECT_EQ(s.report_style().font_size, "120");
    EXPECT_EQ(s.font_size, 12);
    EXPECT_EQ(s.font_color, 255);
    EXPECT_TRUE(s.font_style.bold && s.font_style.underline);
}

// Clearing save_fun writes fun_num=1, clearing pos writes pos=0 and deletes the four pos_ keys,
// and with no font chosen no font key is written; the rest fall back to 150, 4, 4, 2 and "85".
TEST(DialogSave, TurningThingsOffWritesWhatTheyLeaveBehind) {
    DialogChoices choices;  // every box unticked, no font chosen
    choices.toolbar = false;
    Settings running;
    running.pos = true;
    running.saved_placement = Placement{1, 2, 3, 4};
    running.menu_pos = 2;
    const DialogSave save = dialog_save(running, choices, window_in_group(3));
    // An empty value in a KeyWrite deletes the key rather than writing an empty string.
    const std::vector<KeyWrite> expected = {
        {"save_fun", "0"}, {"fun_num", "1"}, {"win_max", "0"}, {"toolbar", "0"}, {"pos", "0"},
        {"pos_Top", {}},   {"pos_Left", {}}, {"pos_Width", {}}, {"pos_Height", {}}, {"menu_pos", "0"},
        {"row_num", "150"}, {"test_dec", "4"}, {"p_dec", "4"}, {"proc_dec", "2"}, {"font_size_jg", "85"},
    };
    EXPECT_EQ(save.writes, expected);
    EXPECT_FALSE(save.settings.pos);
    EXPECT_FALSE(save.settings.saved_placement);
    EXPECT_FALSE(save.settings.menu_pos_on());
    EXPECT_FALSE(save.settings.toolbar);
    EXPECT_EQ(save.settings.font_name, "微软雅黑") << "no font chosen, none written";
}

// The result font size must lie in 1 to 300: each refused text puts its message before "保存成功",
// keeps the running "110" and drops only the font_size_jg write, 17 writes instead of 18; the
// empty text is refused here although read_settings maps an empty key to "80".
TEST(DialogSave, AResultFontSizeOutOfRangeIsRefusedAndTheRestSaved) {
    Settings running;
    running.font_size_jg = "110";
    for (const char* text : {"0", "301", "", "1000000000000"}) {
        DialogChoices choices = all_on();
        choices.font_size_jg = text;
        const DialogSave save = dialog_save(running, choices, window_in_group(3));
        EXPECT_EQ(save.messages, (std::vector<std::string>{"结果字体大小不在范围", "保存成功"})) << text;
        EXPECT_EQ(save.settings.font_size_jg, "110") << text;
        EXPECT_EQ(save.writes.size(), 17u) << text;
        EXPECT_EQ(save.writes.back().key, "font_style") << "font_size_jg is not written for " << text;
    }
    // Both ends of the range are accepted and written as typed.
    for (const char* text : {"1", "300"}) {
        DialogChoices choices = all_on();
        choices.font_size_jg = text;
        const DialogSave save = dialog_save(running, choices, window_in_group(3));
        EXPECT_EQ(save.messages, std::vector<std::string>{"保存成功"}) << text;
        EXPECT_EQ(save.writes.back(), (KeyWrite{"font_size_jg", text}));
    }
}

// The file's section is "[options]" in lower case; the refused "301" leaves font_size_jg=110
// alone, pos off removes every pos_ line, the unknown extra key survives, and save_fun off reads
// back as fun_num 1.
TEST(DialogSave, TheFileKeepsWhatTheSaveLeavesAlone) {
    const TempFolder folder;
    const auto ini = folder.path() / "kf.ini";
    write_file(ini,
               "[options]\r\nfont_size_jg=110\r\npos=1\r\npos_Top=5\r\npos_Left=6\r\npos_Width=700\r\n"
               "pos_Height=500\r\nextra=kept\r\n");
    DialogChoices choices;
    choices.font_size_jg = "301";
    const DialogSave save = dialog_save(Settings{}, choices, window_in_group(1));
    ASSERT_EQ(write_keys(ini, save.writes), WriteResult::Written);
    const Settings reread = read_settings(*IniFile::load(ini));
    EXPECT_EQ(reread.font_size_jg, "110");
    EXPECT_FALSE(reread.pos);
    EXPECT_EQ(read_file(ini).find("pos_"), std::string::npos);
    EXPECT_NE(read_file(ini).find("extra=kept\r\n"), std::string::npos);
    EXPECT_EQ(reread.fun_num, 1);
}

// A present key unticks its box only when it holds "0", so an empty value or "x" ticks; an empty
// font_size_jg shows "80".
TEST(DialogChoices, BoxesAreTickedUnlessTheirKeyHoldsZero) {
    const DialogChoices shown = dialog_choices(IniFile(
        "[Options]\nsave_fun=\nmenu_pos=0\nwin_max=x\npos=1\nrow_num=40\ntest_dec=6\np_dec=3\nproc_dec=0\n"
        "font_size_jg=\n"));
    EXPECT_TRUE(shown.save_fun) << "an empty value ticks";
    EXPECT_TRUE(shown.toolbar) << "a missing toolbar key shows the tool strip";
    EXPECT_FALSE(shown.menu_pos);
    EXPECT_TRUE(shown.win_max);
    EXPECT_TRUE(shown.pos);
    EXPECT_EQ(shown.row_num, 40);
    EXPECT_EQ(shown.dec.test_dec, 6);
    EXPECT_EQ(shown.dec.p_dec, 3);
    EXPECT_EQ(shown.dec.proc_dec, 0);
    EXPECT_EQ(shown.font_size_jg, "80");

    // A missing key leaves these four boxes unticked, unlike toolbar, and a missing font_size_jg
    // shows "85".
    const DialogChoices fresh = dialog_choices(IniFile("[Options]\n"));
    EXPECT_FALSE(fresh.save_fun || fresh.menu_pos || fresh.win_max || fresh.pos);
    EXPECT_EQ(fresh.font_size_jg, "85");
}

}  // namespace
}  // namespace velmora
