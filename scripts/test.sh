#!/bin/sh
# Installs what is missing, builds, and runs every test.
# scripts/sanitize.sh (the engine and command line under AddressSanitizer and
# UndefinedBehaviorSanitizer) and scripts/fuzz.sh (the libFuzzer targets) run
# on demand.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
