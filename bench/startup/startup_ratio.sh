#!/bin/sh
# Times whole processes from start to the window's first frame, the program
# against a bare Qt main window of the same size built the same way,
# alternating, and prints the medians of wall time and of CPU time (user +
# system, as each process reports it) and their ratios (target: at most 1.2),
# then the median time of each step of a start, to show where the difference
# lies. The machine may be busy: the CPU times are the steadier figure. Runs
# under Xvfb unless DISPLAY is set.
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

# One run: appends its wall milliseconds to $2.wall, its CPU to $2.cpu and
# its steps to $2.steps.
run() {
  start=$(date +%s%N)
  "$build/bench/$1" 2>/dev/null >"$tmp/out"
  echo $(( ($(date +%s%N) - start) / 1000000 )) >>"$tmp/$2.wall"
  sed -n 's/^cpu_ms //p' "$tmp/out" >>"$tmp/$2.cpu"
  sed -n 's/^steps_ms //p' "$tmp/out" >>"$tmp/$2.steps"
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The median of each column of $1, on one line.
step_medians() {
  for column in 1 2 3 4 5 6; do
    cut -d' ' -f$column "$1" >"$tmp/column"
    printf ' %8s' "$(median "$tmp/column")"
  done
}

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
echo "steps (median ms):     application  window    show  waiting  painting  on screen"
echo "  bare QMainWindow    $(step_medians "$tmp/bare.steps")"
echo "  Velmora             $(step_medians "$tmp/velmora.steps")"
