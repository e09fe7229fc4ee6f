// POSIX calls where the standard library cannot tell a changing file: the
// open file's size and times before and after the read (fstat), and opening
// without waiting for a FIFO's writer (O_NONBLOCK).
#include "data/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "data/data_file.h"

namespace velmora {

namespace {

constexpr int kReadAttempts = 4;
constexpr auto kPauseBetweenAttempts = std::chrono::milliseconds(50);

struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

std::string quoted(std::string_view file_name) { return "“" + std::string(file_name) + "”"; }

DataFileError unreadable(std::string_view file_name) {
    return DataFileError("无法读取文件" + quoted(file_name) + "。");
}

bool same_time(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Every write changes the size or the modification time; a truncation or
// a rewrite in place the change time as well.
bool unchanged(const struct stat& before, const struct stat& after) {
    return before.st_size == after.st_size && same_time(before.st_mtim, after.st_mtim) &&
           same_time(before.st_ctim, after.st_ctim);
}

// Exactly `size` bytes from the start, or fewer when the file was cut short
// meanwhile. Reading no further than the size told before keeps a file that
// grows without end from filling the memory.
std::string read_from_start(int fd, std::size_t size, std::string_view file_name) {
    std::string bytes(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, bytes.data() + got, size - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw unreadable(file_name);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace

std::string data_file_bytes(const std::filesystem::path& path, std::string_view file_name) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw DataFileError(quoted(file_name) + "是文件夹，不是数据文件。");
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw unreadable(file_name);
    const Descriptor closer{fd};
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(kPauseBetweenAttempts);
        struct stat before {}, after {};
        if (::fstat(fd, &before) != 0) throw unreadable(file_name);
        if (!S_ISREG(before.st_mode))
            throw DataFileError(quoted(file_name) + "不是普通文件，不是数据文件。");
        std::string bytes = read_from_start(fd, static_cast<std::size_t>(before.st_size), file_name);
        if (::fstat(fd, &after) != 0) throw unreadable(file_name);
        if (bytes.size() == static_cast<std::size_t>(before.st_size) && unchanged(before, after))
            return bytes;
    }
    throw DataFileError("文件" + quoted(file_name) + "在读取时一直在被改动，请等写入它的程序保存完毕后再打开。");
}

}  // namespace velmora
