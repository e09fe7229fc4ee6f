#!/bin/sh
# Builds the Debian package of the program into build/ (velmora_VERSION_ARCH.deb):
# the program, the command line, the menu entry and the icons, with the Debian
# packages they need as its dependencies.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && cpack -G DEB)
ls build/velmora_*.deb
