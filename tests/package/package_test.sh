#!/bin/sh
# BUILD_DIR VERSION: builds the .deb from the build tree, unpacks it with
# dpkg -x into a scratch root (nothing is installed on the machine), and
# starts the command line and the window from there.
set -e
build=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB --config CPackConfig.cmake -B "$scratch/out") >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$(ls "$scratch"/out/velmora_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libzip4 libxlsxwriter fonts-noto-cjk qt6-qpa-plugins; do
  echo "$depends" | grep -q "$needed" || fail "Depends lacks $needed: $depends"
done

dpkg-deb -x "$deb" "$scratch/root"
usr=$scratch/root/usr
for file in bin/velmora bin/velmora-cli share/applications/velmora.desktop \
  share/icons/hicolor/scalable/apps/velmora.svg share/icons/hicolor/48x48/apps/velmora.png \
  share/icons/hicolor/256x256/apps/velmora.png; do
  [ -f "$usr/$file" ] || fail "the package lacks /usr/$file"
done
desktop=$usr/share/applications/velmora.desktop
grep -q '^Name\[zh_CN\]=.*统计' "$desktop" || fail "no Chinese name in the menu entry"
grep -q '^Comment\[zh_CN\]=' "$desktop" || fail "no Chinese comment in the menu entry"
grep -q '^MimeType=.*text/csv.*spreadsheetml.sheet' "$desktop" || fail "the menu entry opens no .csv and .xlsx"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi

[ "$("$usr/bin/velmora-cli" --version)" = "velmora-cli $version" ] || fail "velmora-cli --version"
"$usr/bin/velmora-cli" jssgbgs sgbgsEdit1=25 sgbgsEdit2=3 sgbgsEdit4=24 sgbgsEdit5=6 --text |
  grep -q '卡方值' || fail "velmora-cli gives no report"
printf 'x\n1\n2\n3\n' >"$scratch/x.csv"

# The window, offscreen, opening a file as the menu entry starts it: still
# running after a few seconds is a start without fault.
status=0
QT_QPA_PLATFORM=offscreen HOME="$scratch" timeout 5 "$usr/bin/velmora" "$scratch/x.csv" >"$scratch/window.log" 2>&1 ||
  status=$?
[ "$status" -eq 124 ] || { cat "$scratch/window.log"; fail "the window ended with status $status"; }
echo "package test: $(basename "$deb") unpacks and runs"
