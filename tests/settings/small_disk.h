#pragma once
// A disk that is full, for the tests of what a save meets there: a tmpfs of
// a few pages mounted on a fresh folder. Mounting takes the right to mount
// (root, as the test command runs); without it `mounted()` is false and the
// test skips, saying why, while the tests with a file size limit still run.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmora::test {

class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path folder) : path_(std::move(folder)) {
        std::filesystem::create_directories(path_);
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                           "size=64k,mode=0755") == 0;
        if (!mounted_) why_not_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return why_not_; }
    const std::filesystem::path& path() const { return path_; }

    // Takes every byte still free with a file named `filler`.
    void fill() const {
        std::ofstream out(path_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())).flush()) {}
    }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string why_not_;
};

}  // namespace velmora::test
