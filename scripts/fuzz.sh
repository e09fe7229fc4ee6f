#!/bin/sh
# Builds the libFuzzer targets with clang into build-fuzz and runs them (the
# window's library too, for fuzz_window, which drives it offscreen).
#   scripts/fuzz.sh                  every target: replay its kept corpus and
#                                    seeds, then fuzz it for 30 s from a fixed
#                                    seed (the test command: a failure there
#                                    can be replayed, not a roll of the dice)
#   scripts/fuzz.sh TARGET SECONDS   one target from a random seed for as long as asked, then its
#                                    corpus in fuzz/corpus/TARGET minimised anew
# Inputs found while fuzzing go to build-fuzz/corpus/TARGET. A failing input is
# written to build-fuzz/artifacts/ and the script stops with status 1.
set -e
cd "$(dirname "$0")/.."
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -g -O1 -DFUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" \
  -DVELMORA_BUILD_APP=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF -DVELMORA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzzers

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
# fuzz_window runs Qt, whose font and platform caches are never freed.
LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp":print_suppressions=0
export LSAN_OPTIONS
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The actions' seeds are the registry's examples, written afresh so that they
# follow the registry's order.
rm -rf build-fuzz/seeds build-fuzz/artifacts
mkdir -p build-fuzz/seeds/fuzz_actions build-fuzz/artifacts
./build-fuzz/fuzz/seed_actions build-fuzz/seeds/fuzz_actions >/dev/null

inputs() {  # TARGET: the kept corpus, the seeds and regression inputs, the generated seeds
  for dir in "fuzz/corpus/$1" "fuzz/seeds/$1" "build-fuzz/seeds/$1"; do
    [ -d "$dir" ] && echo "$dir"
  done
}

fuzz() {  # TARGET SECONDS [SEED]: replay every input once, then fuzz
  target="build-fuzz/fuzz/$1"
  options="-seed=${3:-0} -timeout=2 -rss_limit_mb=2048 -dict=fuzz/numbers.dict -artifact_prefix=build-fuzz/artifacts/$1-"
  mkdir -p "build-fuzz/corpus/$1"
  # shellcheck disable=SC2046,SC2086
  "$target" $options -runs=0 $(inputs "$1") >"build-fuzz/$1.replay.log" 2>&1 ||
    { tail -40 "build-fuzz/$1.replay.log"; exit 1; }
  # shellcheck disable=SC2046,SC2086
  "$target" $options -max_total_time="$2" -print_final_stats=1 "build-fuzz/corpus/$1" $(inputs "$1") \
    >"build-fuzz/$1.log" 2>&1 || { tail -60 "build-fuzz/$1.log"; exit 1; }
  echo "$1$(grep -E '^stat::number_of_executed_units' "build-fuzz/$1.log" |
    sed 's/.*: */ inputs run: /') in $2 s"
}

if [ $# -eq 2 ]; then
  fuzz "$1" "$2"
  mkdir -p "build-fuzz/merged/$1"
  rm -rf "build-fuzz/merged/$1"/*
  # shellcheck disable=SC2086
  "build-fuzz/fuzz/$1" -merge=1 -timeout=2 "build-fuzz/merged/$1" "fuzz/corpus/$1" "build-fuzz/corpus/$1" \
    >"build-fuzz/$1.merge.log" 2>&1
  rm -rf "fuzz/corpus/$1" && mv "build-fuzz/merged/$1" "fuzz/corpus/$1"
  echo "$1: corpus of $(ls "fuzz/corpus/$1" | wc -l) inputs kept in fuzz/corpus/$1"
  exit
fi
for target in build-fuzz/fuzz/fuzz_*; do
  fuzz "$(basename "$target")" 30 1
done
