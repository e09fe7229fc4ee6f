/*
 * Tests settings_folder, which keeps kf.ini beside the program when that path is an existing
 * folder the user may write, and otherwise uses the user's folder.
 */
#include "settings/settings_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "temp_folder.h"

namespace velmora {
namespace {

TEST(SettingsFolder, BesideTheProgramOnlyWhereTheUserMayWrite) {
    const test::TempFolder folder;
    const auto user = folder.path() / "config" / "VelmoraV5.1";
    const auto program = folder.path() / "bin";
    std::filesystem::create_directories(program);
    test::write_file(folder.path() / "velmora", "");
    EXPECT_EQ(settings_folder(program, user), program);
    // A missing path and a regular file both fall back to the user folder.
    EXPECT_EQ(settings_folder(folder.path() / "missing", user), user);
    EXPECT_EQ(settings_folder(folder.path() / "velmora", user), user);
    // An installed program's folder; root may write anywhere.
    if (::geteuid() != 0) {
        // Without the owner's write bit the user folder is chosen; the bit is put back so the
        // temporary folder can be removed.
        std::filesystem::permissions(program, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
        EXPECT_EQ(settings_folder(program, user), user);
        std::filesystem::permissions(program, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
}

}  // namespace
}  // namespace velmora
