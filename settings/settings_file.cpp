// POSIX file calls where the standard library has no word for what is
// needed: a unique temporary name (mkstemp), flushing to disk before the
// rename (fsync), the old file's mode (fchmod) and advisory locks (flock).
#include "settings/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace velmora {

namespace {

bool write_all(int fd, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The mode a new file gets from the process's umask.
mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a save replaces: a link's target, so the link stays a link.
std::filesystem::path replaced_file(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const auto target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target;
}

struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

void sync_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> read_settings_file(const std::filesystem::path& path, std::string* refusal) {
    const std::string name = path.filename().string();
    const auto say = [&](std::string why) {
        if (refusal) *refusal = name + " " + std::move(why) + "，已使用默认设置";
        return std::nullopt;
    };
    // Not blocking: a FIFO under the name would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? std::nullopt : say("无法读取");
    const Descriptor closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return say("无法读取");
    if (!S_ISREG(info.st_mode)) return say("不是普通文件");
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxSettingsFileSize) return say("超过1MB");
    // The size told above may be stale (another program still writing), so
    // the read itself stops once it passes the limit.
    std::string content;
    char chunk[1 << 14];
    while (content.size() <= kMaxSettingsFileSize) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return say("无法读取");
        if (n == 0) return content;
        content.append(chunk, static_cast<std::size_t>(n));
    }
    return say("超过1MB");
}

bool replace_file(const std::filesystem::path& path, const std::string& content,
                  std::error_code* failure) {
    const auto fail = [failure] {
        if (failure) *failure = std::error_code(errno, std::generic_category());
        return false;
    };
    const std::filesystem::path target = replaced_file(path);
    const std::filesystem::path folder = target.parent_path();
    std::string pattern = (folder / (target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return fail();
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : new_file_mode();
    const bool written = write_all(fd, content) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const int write_error = errno;
    // A full disk may show only here, on file systems that write at close.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(pattern.c_str(), target.c_str()) != 0) {
        if (!written) errno = write_error;
        const bool failed = fail();
        ::unlink(pattern.c_str());
        return failed;
    }
    sync_folder(folder);
    return true;
}

std::string_view failure_reason(const std::error_code& failure) {
    struct Reason {
        int error;
        std::string_view text;
    };
    static constexpr Reason reasons[] = {
        {ENOSPC, "磁盘已满"},
        {EDQUOT, "超出了磁盘配额"},
        {EFBIG, "文件超过了系统允许的大小"},
        {EACCES, "没有写入权限"},
        {EPERM, "没有写入权限"},
        {EROFS, "磁盘是只读的"},
        {ENOENT, "文件夹不存在"},
        {ENOTDIR, "文件夹不存在"},
        {EIO, "磁盘读写出错"},
    };
    if (failure.category() != std::generic_category()) return {};
    for (const Reason& reason : reasons)
        if (reason.error == failure.value()) return reason.text;
    return {};
}

FileLock::FileLock(const std::filesystem::path& path) {
    // A save renames a new file over the old one; a lock won on the old file
    // after that guards nothing, so take it again on the file now named.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) return;
        struct stat locked {}, named {};
        if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            ::close(fd);
            return;
        }
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {}
        if (::stat(path.c_str(), &named) == 0 && named.st_dev == locked.st_dev &&
            named.st_ino == locked.st_ino) {
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace velmora
