#pragma once
// Writes that fail midway, for the tests of what a failed save leaves behind.
#include <sys/resource.h>

#include <csignal>

namespace velmora::test {

// Runs `action` with files limited to `bytes`, so that a write fails midway
// (the limit binds root too, where folder permissions would not).
template <class Action>
auto with_file_size_limit(rlim_t bytes, Action action) {
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
    const auto result = action();
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    return result;
}

}  // namespace velmora::test
