/*
 * Chooses kf.ini's folder: the program folder when it is an existing directory this process may
 * write to, otherwise the user's configuration folder.
 */
#include "settings/settings_folder.h"

#include <unistd.h>

namespace velmora {

std::filesystem::path settings_folder(const std::filesystem::path& program_dir,
                                      const std::filesystem::path& user_config_dir) {
    std::error_code ec;
    const bool writable = std::filesystem::is_directory(program_dir, ec) && ::access(program_dir.c_str(), W_OK) == 0;
    return writable ? program_dir : user_config_dir;
}

}  // namespace velmora
