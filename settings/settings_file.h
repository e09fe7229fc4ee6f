#pragma once
// Reading and replacing kf.ini on disk. Several copies of the program (the
// window and velmora-cli, or two windows) may save at the same moment, the
// file may be read-only or a link into another folder, and anything at all
// may stand under its name: reading takes only a regular file of sane size,
// replacing never leaves a half-written or foreign-mode file behind.
#include <filesystem>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace velmora {

// Larger settings files are not read: the program's own is a few hundred bytes.
inline constexpr std::uintmax_t kMaxSettingsFileSize = 1 << 20;

// The content of a regular file of at most kMaxSettingsFileSize bytes
// (following links); never more is read, however large the file or however
// fast it grows. Otherwise nothing, with the reason in `refusal` unless
// there is no file of that name (a folder, a FIFO, a file too large or
// that cannot be read each say so).
std::optional<std::string> read_settings_file(const std::filesystem::path& path,
                                              std::string* refusal = nullptr);

// Writes `content` to a temporary file of a unique name beside the file the
// path leads to (through a link), flushes it to disk and renames it over
// that file, keeping the old file's permissions. False when anything
// failed; the old file is then untouched, no temporary is left, and
// `failure`, when given, holds the system's reason (a full disk, no right
// to write, no such folder).
bool replace_file(const std::filesystem::path& path, const std::string& content,
                  std::error_code* failure = nullptr);

// What a failed replace_file's reason means to a user ("磁盘已满"); empty
// for reasons a user could do nothing about.
std::string_view failure_reason(const std::error_code& failure);

// An exclusive lock on the file the path names, held while the object
// lives, so that two programs that read, change and save keys one after the
// other both find their keys kept. Without a file to lock it holds nothing.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace velmora
