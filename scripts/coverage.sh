#!/bin/sh
# Line and branch coverage of the engine, the window and the command line
# from the whole test suite, measured with gcc's --coverage and summed up by
# gcovr (installed here: only this script needs it). Not part of the test
# command: it is a full build of its own, unoptimised so that every line and
# branch is one of the source, into build-coverage/. Writes
#   build-coverage/coverage.txt     lines per file, the uncovered ones listed
#   build-coverage/branches.txt     branches per file
#   build-coverage/html/index.html  every file with its lines and branches marked
# and prints the totals. A failing test is reported and the coverage still
# measured.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if ! dpkg-query -W -f='${Status}' gcovr 2>/dev/null | grep -q "install ok installed"; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends gcovr
fi

cmake -S . -B build-coverage -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="--coverage -O0" -DCMAKE_EXE_LINKER_FLAGS=--coverage \
  -DVELMORA_BUILD_BENCH=OFF >/dev/null
cmake --build build-coverage -j"$(nproc)"
find build-coverage -name '*.gcda' -delete
(cd build-coverage && QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --timeout 900 --output-on-failure) ||
  echo "coverage.sh: some tests failed; the coverage below is of the run as it went" >&2

# The program's own sources; the tests, the generated moc files and the
# system's headers are not measured.
root="$PWD"
filter="$root/(numeric|report|data|settings|analyses|tools|qtreport|render|app|cli)/"
mkdir -p build-coverage/html
gcovr --root "$root" --object-directory build-coverage --filter "$filter" \
  --exclude "$root/analyses/means/tables/" --exclude-unreachable-branches --exclude-throw-branches \
  -j "$(nproc)" --json build-coverage/coverage.json
measured="--root $root --add-tracefile build-coverage/coverage.json"
# shellcheck disable=SC2086
gcovr $measured -o build-coverage/coverage.txt
# shellcheck disable=SC2086
gcovr $measured --branches -o build-coverage/branches.txt
# shellcheck disable=SC2086
gcovr $measured --html-details build-coverage/html/index.html --print-summary
