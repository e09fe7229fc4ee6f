#!/bin/sh
# Whole velmora-cli processes on large files against pandas and scipy doing
# the same work in-process: Pearson on 10^6 rows x 2 columns (target: no
# slower than pandas reading and correlating the file, at most 40 bytes a
# cell above the process's base), Kendall's tau-b on 10^5 pairs (target: at
# most twice scipy's kendalltau alone). Prints the best of RUNS wall times
# and the peak resident memory of each. pandas and scipy are installed here
# when missing, for this comparison only.
#   bench/large_data/compare.sh [BUILD_DIR] [RUNS]
set -e
build=${1:-build}
runs=${2:-5}
here=$(dirname "$0")
cli="$build/cli/velmora-cli"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
/usr/bin/python3 "$here/make_data.py" "$tmp"
printf '身高,体重\r\n1,2\r\n2,3\r\n3,5\r\n' >"$tmp/tiny.csv"

# Best wall and CPU (user + system) milliseconds and the peak kilobytes of
# RUNS runs of a command.
measure() {
  label=$1
  shift
  best_ms= best_cpu= peak_kb=
  i=0
  while [ $i -lt "$runs" ]; do
    /usr/bin/time -f '%e %U %S %M' -o "$tmp/time" "$@" >/dev/null
    ms=$(awk '{printf "%d", $1 * 1000}' "$tmp/time")
    cpu=$(awk '{printf "%d", ($2 + $3) * 1000}' "$tmp/time")
    kb=$(awk '{print $4}' "$tmp/time")
    if [ -z "$best_ms" ] || [ "$ms" -lt "$best_ms" ]; then best_ms=$ms; fi
    if [ -z "$best_cpu" ] || [ "$cpu" -lt "$best_cpu" ]; then best_cpu=$cpu; fi
    peak_kb=$kb
    i=$((i + 1))
  done
  echo "$label: $best_ms ms wall, $best_cpu ms CPU, peak $peak_kb kB"
}

measure "velmora-cli base (4 rows)" "$cli" jsxgfx --sub 1 --grid "$tmp/tiny.csv" --select 1,2
measure "velmora-cli Pearson, 10^6 rows" "$cli" jsxgfx --sub 1 --grid "$tmp/pearson.csv" --select 1,2
measure "velmora-cli Kendall, 10^5 pairs" "$cli" jsxgfx --sub 3 --grid "$tmp/kendall.csv" --select 1,2
if ! /usr/bin/python3 -c 'import pandas, scipy' 2>/dev/null; then
  apt-get install -y --no-install-recommends python3-pandas python3-scipy >/dev/null
fi
/usr/bin/python3 "$here/reference.py" "$tmp"
