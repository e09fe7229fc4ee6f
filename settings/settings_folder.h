#pragma once
// Which folder holds kf.ini. A copy of the program the user unpacked or
// built keeps it beside the program, as it always has; an installed program
// sits in a folder users cannot write (/usr/bin), so each user's kf.ini is
// then kept in their own configuration folder.
#include <filesystem>

namespace velmora {

// `program_dir` when the user may write there, else `user_config_dir`.
std::filesystem::path settings_folder(const std::filesystem::path& program_dir,
                                      const std::filesystem::path& user_config_dir);

}  // namespace velmora
