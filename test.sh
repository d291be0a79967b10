#!/usr/bin/env bash
# Runs the whole test suite: the optimised build, the same tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zurerur_require_packages
jobs=$(zurerur_jobs)

echo "== optimised build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZURERUR_SANITIZE=ON -DZURERUR_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzzing"
scripts/fuzz.sh "${ZURERUR_FUZZ_SECONDS:-60}"
