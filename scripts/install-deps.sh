#!/bin/sh
# Installs what Velmora needs to build, test and run on Debian 12 (as root).
# poppler-utils is for the tests only: they read the report PDFs back with pdftotext.
# libzip reads .xlsx workbooks and libxlsxwriter writes them (pkgconf finds both); dpkg-dev builds the
# Debian package (scripts/package.sh) and desktop-file-utils checks its menu entry.
set -e
packages="g++ cmake make qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev libgtest-dev libgmock-dev
  libbenchmark-dev fonts-noto-cjk xvfb xauth qt6-translations-l10n qt6-svg-dev
  clang libclang-rt-14-dev poppler-utils pkgconf libzip-dev libxlsxwriter-dev dpkg-dev desktop-file-utils"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
