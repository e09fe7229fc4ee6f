#!/bin/sh
# Builds the libFuzzer targets with clang into build-fuzz and runs them.
#   scripts/fuzz.sh                  every target: replay its corpus, then fuzz 20 s
#   scripts/fuzz.sh TARGET SECONDS   one target for as long as asked
# New inputs that widen coverage are added to fuzz/corpus/TARGET; a failing
# input is written to build-fuzz/crash-* and the script stops with status 1.
set -e
cd "$(dirname "$0")/.."
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -g -O1"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" \
  -DVELMORA_BUILD_APP=OFF -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF -DVELMORA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run() {  # TARGET SECONDS
  mkdir -p "fuzz/corpus/$1"
  ./build-fuzz/fuzz/"$1" -max_total_time="$2" -timeout=2 -rss_limit_mb=2048 \
    -dict=fuzz/numbers.dict -artifact_prefix=build-fuzz/ "fuzz/corpus/$1" fuzz/seeds/"$1" 2>&1 |
    grep -E "^(#[0-9]+ *DONE|Done|==|SUMMARY|property broken|INFO: Running with)|ERROR" || true
  test ! -e build-fuzz/crash-* && test ! -e build-fuzz/timeout-* && test ! -e build-fuzz/leak-*
}

if [ $# -eq 2 ]; then
  run "$1" "$2"
  exit
fi
rm -f build-fuzz/crash-* build-fuzz/timeout-* build-fuzz/leak-*
for target in build-fuzz/fuzz/fuzz_*; do
  run "$(basename "$target")" 20
done
