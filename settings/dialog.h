#pragma once
// The settings dialog (SettingsDialog): what its controls show when it opens, and
// what "保存" writes to kf.ini and applies to the running program.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/exit_save.h"

namespace velmora {

inline constexpr std::string_view font_size_range_message = "结果字体大小不在范围";
inline constexpr std::string_view saved_message = "保存成功";
// kf.ini exists but could not be rewritten; nothing is saved or applied.
inline constexpr std::string_view save_failed_message = "配置文件无法写入";

// A font the font dialog returned.
struct ChosenFont {
    std::string name;
    int size = 0;   // points
    int color = 0;  // Windows colour value
    FontStyle style;
};

// The dialog's controls.
struct DialogChoices {
    bool save_fun = false;  // gnwzCheckBox1
    bool toolbar = true;    // xsgjlCheckBox1
    bool menu_pos = false;  // cdwzCheckBox1
    bool win_max = false;   // zdhCheckBox1
    bool pos = false;       // ckwzCheckBox1
    int row_num = 150;      // bgLabeledEdit1
    Decimals dec;           // wsLabeledEdit1 (test_dec), 2 (p_dec), 3 (proc_dec)
    std::optional<ChosenFont> font;   // once the font dialog was closed with OK
    std::string font_size_jg = "85";  // jgztEdit1
};

// On show: a check box is ticked when its key holds anything but "0", an
// empty value included; a missing key shows what start-up makes of it (the
// tool strip shown, the others off). The numbers are read as start-up reads
// them.
DialogChoices dialog_choices(const IniFile& ini);

struct DialogSave {
    std::vector<KeyWrite> writes;       // in the order "保存" writes them
    Settings settings;                  // the running settings afterwards
    std::vector<std::string> messages;  // font_size_range_message when so, then saved_message
};

// "保存", in order: save_fun ("0" also sets fun_num to "1"); win_max;
// toolbar; pos with the window's placement, or "0" with the four placement
// keys deleted; menu_pos (the current group's remembered analysis, or "0");
// row_num; test_dec, p_dec, proc_dec; a chosen font's font_name, font_size,
// font_color and font_style, the report font following the name; then
// font_size_jg when it is a whole number from 1 to 300, otherwise the range
// message and the key left as it was.
DialogSave dialog_save(const Settings& running, const DialogChoices& choices, const WindowState& window);

}  // namespace velmora
