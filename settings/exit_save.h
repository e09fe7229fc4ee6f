#pragma once
// What closing the main window (or "退出") writes to kf.ini.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings.h"

namespace velmora {

// One change to a key of the settings section; no value deletes the key.
struct KeyWrite {
    std::string key;
    std::optional<std::string> value;

    bool operator==(const KeyWrite&) const = default;
};

struct WindowState {
    bool maximised = false;
    int current_group = 1;  // fun_num as navigation left it
    MenuPosList menu_pos_list = Settings::filled_menu_pos_list();
    Placement placement;
};

// In order: win_max; fun_num when save_fun is on; menu_pos (the current
// group's remembered analysis) when menu_pos is on; pos and the four
// placement keys when pos is on.
std::vector<KeyWrite> exit_writes(const Settings& settings, const WindowState& window);

enum class WriteResult {
    Written,
    Missing,  // there is no kf.ini: show "配置文件不存在" (or nothing on exit)
    Failed,   // it could not be rewritten; the old file is unchanged
};

// Applies the writes to the existing kf.ini in one replacement of the file.
WriteResult write_keys(const std::filesystem::path& ini_path, const std::vector<KeyWrite>& writes);

}  // namespace velmora
