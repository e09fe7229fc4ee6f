#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "settings/settings_folder.h"

namespace {

// The program's folder, wherever it was started from.
std::filesystem::path program_dir(const char* argv0) {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    return std::filesystem::absolute(argv0, ec).parent_path();
}

// The window's configuration folder (Qt's AppConfigLocation for it).
std::filesystem::path user_config_dir() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg)
                                       : home     ? std::filesystem::path(home) / ".config"
                                                  : std::filesystem::path(".config");
    return base / "VelmoraV5.1";
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    // kf.ini is read where the window keeps it (settings/settings_folder.h).
    const auto settings_dir = velmora::settings_folder(program_dir(argc > 0 ? argv[0] : "."), user_config_dir());
    return velmora::cli::run(args, std::cout, std::cerr, settings_dir);
}
