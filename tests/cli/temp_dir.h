/*
 * Gives a test its own empty folder under the system temporary directory and deletes it with all
 * its contents when the object is destroyed; copying is disabled so no two objects remove the same
 * folder.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace velmora::cli {

class TempDir {
public:
    TempDir() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Only usable inside a running test, since the name takes the suite and test names; the
        // process id and the counter keep parallel runs, and several folders in one test, apart.
        path_ = std::filesystem::temp_directory_path() /
                ("velmora-cli-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                 std::to_string(::getpid()) + "-" + std::to_string(count_++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(const std::string& name, const std::string& bytes) const {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    static inline int count_ = 0;  // several folders in one test
    std::filesystem::path path_;
};

}  // namespace velmora::cli
