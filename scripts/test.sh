#!/bin/sh
# Installs what is missing, builds, and runs every test; then the engine,
# the command line and their tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/sanitize.sh), where any report fails
# the run; then every fuzz target over its kept corpus and for 30 s more
# (scripts/fuzz.sh).
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
scripts/sanitize.sh
scripts/fuzz.sh
