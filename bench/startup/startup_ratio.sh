#!/bin/sh
# Times whole processes from start to the window's first frame, the program
# against a bare Qt main window of the same size built the same way,
# alternating, and prints the medians of wall time and of CPU time (user +
# system, as each process reports it) and their ratios (target: at most 1.2).
# The machine may be busy: the CPU times are the steadier figure. Runs under
# Xvfb unless DISPLAY is set.
#   bench/startup/startup_ratio.sh [BUILD_DIR] [RUNS]
set -e
build=${1:-build}
runs=${2:-15}
if [ -z "$DISPLAY" ]; then
  display=":$((50 + $$ % 40))"
  Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  export DISPLAY="$display"
fi
export QT_QPA_PLATFORM=xcb
tmp=$(mktemp -d)
cleanup() {
  rm -rf "$tmp"
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
# A signal (a closed pipe, Ctrl+C) ends the script through its exit trap, so
# no X server is left running to slow the next measurement.
trap 'exit 1' HUP INT PIPE TERM

# One run: appends its wall milliseconds to $2.wall and its CPU to $2.cpu.
run() {
  start=$(date +%s%N)
  "$build/bench/$1" 2>/dev/null | sed -n 's/^cpu_ms //p' >>"$tmp/$2.cpu"
  echo $(( ($(date +%s%N) - start) / 1000000 )) >>"$tmp/$2.wall"
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run startup_bare_first_frame warm; run startup_first_frame warm  # the file cache
i=0
while [ $i -lt "$runs" ]; do
  run startup_bare_first_frame bare
  run startup_first_frame velmora
  i=$((i + 1))
done
for figure in wall cpu; do
  bare=$(median "$tmp/bare.$figure")
  velmora=$(median "$tmp/velmora.$figure")
  echo "$figure: bare QMainWindow $bare ms  Velmora $velmora ms  ratio $(awk "BEGIN { printf \"%.2f\", $velmora / $bare }")"
done
