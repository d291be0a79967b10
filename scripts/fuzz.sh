#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh SECONDS
# A crash leaves its input in build-fuzz/crashes/<target>/; copy it into the
# target's committed regression folder so every later test run replays it.
# Each target's outcome, "NAME passed" or "NAME failed", lands in
# build-fuzz/results.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
source scripts/deps.sh
jobs=$(zurerur_jobs)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZURERUR_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzzers

status=0
results=build-fuzz/results.txt
: > "$results"
while read -r name exe corpus; do
  [ -n "$name" ] || continue
  work=build-fuzz/corpus/$name
  crashes=build-fuzz/crashes/$name
  mkdir -p "$work" "$crashes"
  echo "fuzzing $name for ${seconds}s"
  if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$crashes/" -print_final_stats=0 "$work" "$corpus" >"build-fuzz/$name.log" 2>&1; then
    echo "fuzzer $name failed; see build-fuzz/$name.log and $crashes/" >&2
    tail -n 40 "build-fuzz/$name.log" >&2
    echo "$name failed" >> "$results"
    status=1
  else
    echo "$name passed" >> "$results"
  fi
done < build-fuzz/fuzzers.txt
exit $status
