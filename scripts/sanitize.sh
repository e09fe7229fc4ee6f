#!/bin/sh
# Builds the engine, the command line and their tests with AddressSanitizer
# and UndefinedBehaviorSanitizer into build-asan and runs those tests. Any
# sanitizer report aborts the test that made it, so it fails the run.
#   scripts/sanitize.sh          the engine and the command line (the test command)
#   scripts/sanitize.sh --app    the window and its tests as well, offscreen
# The window's tests stay out of the test command: a sanitized build of the
# window and its tests would add about as much CI time again as the normal
# build. Leaks inside Qt and the libraries it loads are suppressed by
# scripts/lsan.supp, each named there with its reason.
set -e
cd "$(dirname "$0")/.."
app=OFF
case "$1" in
  --app) app=ON ;;
  "") ;;
  *) echo "usage: scripts/sanitize.sh [--app]" >&2; exit 2 ;;
esac
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DVELMORA_BUILD_APP="$app" -DVELMORA_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
cd build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/../scripts/lsan.supp":print_suppressions=0 \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
