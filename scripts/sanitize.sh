#!/bin/sh
# Builds the engine, the command line and their tests with AddressSanitizer
# and UndefinedBehaviorSanitizer into build-asan and runs those tests. Any
# sanitizer report aborts the test that made it, so it fails the run. The
# Qt program's tests stay on the normal build: a sanitized Qt test suite
# would roughly double the CI time for code that holds no statistics.
set -e
cd "$(dirname "$0")/.."
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DVELMORA_BUILD_APP=OFF -DVELMORA_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
cd build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/../scripts/lsan.supp":print_suppressions=0 ctest --output-on-failure -j"$(nproc)"
