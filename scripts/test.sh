#!/bin/sh
# Installs what is missing, builds, and runs every test; then the engine,
# the command line and their tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/sanitize.sh), where any report fails
# the run. scripts/fuzz.sh (the libFuzzer targets) runs on demand.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
scripts/sanitize.sh
