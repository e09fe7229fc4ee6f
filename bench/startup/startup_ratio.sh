#!/bin/sh
# Times whole processes from start to the window's first painted frame, the
# program against a bare Qt main window, alternating, and prints the medians
# and their ratio (target: at most 1.2). Runs under Xvfb unless DISPLAY is set.
#   bench/startup/startup_ratio.sh [BUILD_DIR] [RUNS]
set -e
build=${1:-build}
runs=${2:-15}
program="$build/bench/startup_first_frame"
if [ -z "$DISPLAY" ]; then
  display=":$((50 + $$ % 40))"
  Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb' EXIT
  sleep 1
  export DISPLAY="$display"
fi
export QT_QPA_PLATFORM=xcb

millis() {  # one run's wall time in milliseconds
  start=$(date +%s%N)
  "$program" "$1" >/dev/null 2>&1
  echo $(( ($(date +%s%N) - start) / 1000000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

millis bare >/dev/null; millis velmora >/dev/null  # warm the file cache
: >/tmp/startup_bare.$$; : >/tmp/startup_velmora.$$
i=0
while [ $i -lt "$runs" ]; do
  millis bare >>/tmp/startup_bare.$$
  millis velmora >>/tmp/startup_velmora.$$
  i=$((i + 1))
done
bare=$(median </tmp/startup_bare.$$)
velmora=$(median </tmp/startup_velmora.$$)
rm -f /tmp/startup_bare.$$ /tmp/startup_velmora.$$
echo "bare QMainWindow: $bare ms  Velmora: $velmora ms  ratio: $(awk "BEGIN { printf \"%.2f\", $velmora / $bare }")"
