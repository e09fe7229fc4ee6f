#pragma once
// The settings kept in kf.ini beside the program, and how start-up reads them.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "report/html.h"
#include "settings/decimals.h"
#include "settings/ini.h"

namespace velmora {

inline constexpr std::string_view settings_file_name = "kf.ini";
// The section the program writes; reading finds it in any letter case.
inline constexpr std::string_view settings_section = "Options";
inline constexpr std::string_view missing_settings_message = "配置文件不存在";

// The remembered analysis of every group, indexed by group number (0 to 50).
using MenuPosList = std::array<int, 51>;

// A row_num above this still gives a grid that grows on demand; larger values
// would only ask for memory before any data is typed.
inline constexpr int max_row_num = 100000;

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
};

struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Settings {
    Decimals dec;
    int row_num = 150;
    bool save_fun = false;
    int fun_num = 1;
    bool win_max = false;
    bool toolbar = true;
    // Keep the window placement: save it on exit. On when no kf.ini could be
    // read; a file without the key reads "0".
    bool pos = true;
    // pos_Left, pos_Top, pos_Width, pos_Height when pos is "1" and all four
    // are usable. The window opens there, else at default_placement().
    std::optional<Placement> saved_placement;
    int menu_pos = 0;  // 0: the remembered analysis of each group is not used
    MenuPosList menu_pos_list = filled_menu_pos_list();
    std::string font_name = "微软雅黑";
    std::optional<int> font_size;
    std::optional<int> font_color;
    FontStyle font_style;
    std::string font_size_jg = "85";

    bool menu_pos_on() const { return menu_pos != 0; }
    report::Style report_style() const { return {font_name, font_size_jg}; }

    static MenuPosList filled_menu_pos_list() {
        MenuPosList list;
        list.fill(1);
        return list;
    }
};

// The font_style value for the chosen styles: "fsBold,fsItalic,fsUnderline,"
// then "fsStrikeOut", each present only when chosen.
std::string font_style_text(const FontStyle& style);

// The settings a kf.ini gives, each key read as start-up reads it:
// - test_dec, p_dec, proc_dec: a whole number ≥ 0 replaces the default; above
//   10 gives 10; negative or not a whole number keeps the default.
// - row_num: negative or not a whole number gives 150; above max_row_num gives
//   max_row_num.
// - save_fun "1" is on; fun_num empty, not a whole number or outside 0..50
//   gives 1; win_max "1" maximises; toolbar "0" hides; pos "1" keeps the
//   placement (missing reads "0"), whose four keys are used only when all are
//   whole numbers and width and height are positive.
// - menu_pos: a non-zero whole number is on; with save_fun on it becomes
//   menu_pos_list[fun_num].
// - font_name: empty or not UTF-8 keeps "微软雅黑"; font_size and font_color
//   are used when they are whole numbers; font_style sets each style it names.
// - font_size_jg: missing "85", empty "80", a whole number 1..300 as written,
//   anything else "85".
Settings read_settings(const IniFile& ini);

// kf.ini in the program's folder.
std::filesystem::path settings_path(const std::filesystem::path& program_dir);

// The file a fresh installation gets.
IniFile default_settings_file();

struct LoadedSettings {
    Settings settings;
    // "配置文件不存在" when there was no kf.ini; the program then runs on the
    // defaults.
    std::optional<std::string> message;
};

// Start-up: reads kf.ini beside the program. A missing file gives the
// message, and a fresh one is made with the defaults where that can be done.
LoadedSettings load_settings(const std::filesystem::path& program_dir);

}  // namespace velmora
