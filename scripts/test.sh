#!/bin/sh
# Installs what is missing, builds, and runs every test: the normal build
# with the program's tests, the sanitized engine and command line, and a
# short run of every fuzz target over its corpus.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
scripts/sanitize.sh
scripts/fuzz.sh
