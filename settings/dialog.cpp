/*
 * Fills the dialog's controls from kf.ini and turns "保存" into a DialogSave. dialog_save copies the
 * running settings, then runs the save steps in a fixed order. Each step updates those settings
 * and appends KeyWrites in the order the keys are to be written. The font step runs only when a
 * font was chosen. Nothing here touches the file; the writes are returned as a list.
 */
#include "settings/dialog.h"

#include "settings/text.h"

namespace velmora {

namespace {

std::string flag(bool on) { return on ? "1" : "0"; }

// Any stored value other than "0" ticks the box; only an absent key falls back to `missing`.
bool ticked(const IniFile& ini, std::string_view key, bool missing) {
    const auto value = ini.value(settings_section, key);
    return value ? *value != "0" : missing;
}

// Range 1 to 300 inclusive: "85" gives 85, while "0", "301" and text that is not a whole number
// give nullopt.
std::optional<int> whole_percent(const std::string& text) {
    const auto value = parse_integer(text);
    if (!value || *value < 1 || *value > 300) return std::nullopt;
    return static_cast<int>(*value);
}

void save_flags(DialogSave& save, const DialogChoices& choices, const WindowState& window) {
    Settings& s = save.settings;
    auto& writes = save.writes;
    s.save_fun = choices.save_fun;
    writes.push_back({"save_fun", flag(choices.save_fun)});
    // Turning save_fun off also writes fun_num as "1".
    if (!choices.save_fun) writes.push_back({"fun_num", "1"});
    s.win_max = choices.win_max;
    writes.push_back({"win_max", flag(choices.win_max)});
    s.toolbar = choices.toolbar;
    writes.push_back({"toolbar", flag(choices.toolbar)});

    s.pos = choices.pos;
    if (choices.pos) {
        const Placement& p = window.placement;
        s.saved_placement = p;
        writes.push_back({"pos", "1"});
        writes.push_back({"pos_Top", std::to_string(p.top)});
        writes.push_back({"pos_Left", std::to_string(p.left)});
        writes.push_back({"pos_Width", std::to_string(p.width)});
        writes.push_back({"pos_Height", std::to_string(p.height)});
    } else {
        // A KeyWrite without a value deletes its key, so turning pos off removes all four
        // placement keys and forgets the saved placement.
        s.saved_placement.reset();
        writes.push_back({"pos", "0"});
        for (const char* key : {"pos_Top", "pos_Left", "pos_Width", "pos_Height"}) writes.push_back({key, {}});
    }

    // The bounds check guards the index below. An unticked box or a group outside the list stores
    // and writes 0.
    const bool group_known = window.current_group >= 0 && window.current_group < int(window.menu_pos_list.size());
    s.menu_pos = choices.menu_pos && group_known ? window.menu_pos_list[window.current_group] : 0;
    writes.push_back({"menu_pos", std::to_string(s.menu_pos)});
}

void save_numbers(DialogSave& save, const DialogChoices& choices) {
    Settings& s = save.settings;
    // row_num and the three decimal counts are stored and written as the choices hold them.
    s.row_num = choices.row_num;
    s.dec = choices.dec;
    save.writes.push_back({"row_num", std::to_string(choices.row_num)});
    save.writes.push_back({"test_dec", std::to_string(choices.dec.test_dec)});
    save.writes.push_back({"p_dec", std::to_string(choices.dec.p_dec)});
    save.writes.push_back({"proc_dec", std::to_string(choices.dec.proc_dec)});
}

void save_font(DialogSave& save, const ChosenFont& font) {
    Settings& s = save.settings;
    s.font_name = font.name;
    s.font_size = font.size;
    s.font_color = font.color;
    s.font_style = font.style;
    save.writes.push_back({"font_name", font.name});
    save.writes.push_back({"font_size", std::to_string(font.size)});
    save.writes.push_back({"font_color", std::to_string(font.color)});
    save.writes.push_back({"font_style", font_style_text(font.style)});
}

// On a rejected size, only the message is added; settings and key keep their running values,
// because save.settings began as a copy of them.
void save_result_font_size(DialogSave& save, const std::string& text) {
    const auto percent = whole_percent(text);
    if (!percent) {
        save.messages.emplace_back(font_size_range_message);
        return;
    }
    save.settings.font_size_jg = std::to_string(*percent);
    save.writes.push_back({"font_size_jg", save.settings.font_size_jg});
}

}  // namespace

DialogChoices dialog_choices(const IniFile& ini) {
    const Settings read = read_settings(ini);
    DialogChoices choices;
    choices.save_fun = ticked(ini, "save_fun", false);
    choices.toolbar = ticked(ini, "toolbar", true);
    choices.menu_pos = ticked(ini, "menu_pos", false);
    choices.win_max = ticked(ini, "win_max", false);
    choices.pos = ticked(ini, "pos", false);
    choices.row_num = read.row_num;
    choices.dec = read.dec;
    choices.font_size_jg = read.font_size_jg;
    return choices;
}

DialogSave dialog_save(const Settings& running, const DialogChoices& choices, const WindowState& window) {
    // Aggregate order is writes, settings, messages. Starting from the running settings keeps
    // every field the dialog does not cover.
    DialogSave save{{}, running, {}};
    save_flags(save, choices, window);
    save_numbers(save, choices);
    if (choices.font) save_font(save, *choices.font);
    // Runs after the other steps so the range message comes before saved_message, which is added
    // in every case.
    save_result_font_size(save, choices.font_size_jg);
    save.messages.emplace_back(saved_message);
    return save;
}

}  // namespace velmora
