/*
 * Lists the keys written when the main window closes and applies such a list to kf.ini.
 * exit_writes derives the list from the running settings and the window state. write_keys locks
 * the file, loads it, sets or removes each key in the settings section in list order, and saves it
 * in one go.
 */
#include "settings/exit_save.h"

#include "settings/settings_file.h"

namespace velmora {

namespace {

std::string flag(bool on) { return on ? "1" : "0"; }

// The bound is the size of a value-initialised MenuPosList; it guards the index used for menu_pos.
bool is_group(int group) { return group >= 0 && group < static_cast<int>(MenuPosList{}.size()); }

}  // namespace

std::vector<KeyWrite> exit_writes(const Settings& settings, const WindowState& window) {
    std::vector<KeyWrite> writes = {{"win_max", flag(window.maximised)}};
    if (settings.save_fun) writes.push_back({"fun_num", std::to_string(window.current_group)});
    if (settings.menu_pos_on() && is_group(window.current_group))
        writes.push_back({"menu_pos", std::to_string(window.menu_pos_list[window.current_group])});
    // With pos off, no placement key is written here at all.
    if (settings.pos) {
        const Placement& p = window.placement;
        writes.push_back({"pos", "1"});
        writes.push_back({"pos_Top", std::to_string(p.top)});
        writes.push_back({"pos_Left", std::to_string(p.left)});
        writes.push_back({"pos_Width", std::to_string(p.width)});
        writes.push_back({"pos_Height", std::to_string(p.height)});
    }
    return writes;
}

WriteResult write_keys(const std::filesystem::path& ini_path, const std::vector<KeyWrite>& writes) {
    std::error_code error;
    // The error_code overload does not throw. A missing path, or one whose status cannot be read,
    // gives Missing, and no file is created.
    if (!std::filesystem::is_regular_file(ini_path, error)) return WriteResult::Missing;
    // The lock lives until return, covering the load, the edits and the save.
    const FileLock lock(ini_path);
    auto ini = IniFile::load(ini_path);
    if (!ini) return WriteResult::Failed;
    for (const KeyWrite& write : writes) {
        if (write.value)
            ini->set(settings_section, write.key, *write.value);
        else
            ini->remove(settings_section, write.key);
    }
    return ini->save(ini_path) ? WriteResult::Written : WriteResult::Failed;
}

}  // namespace velmora
