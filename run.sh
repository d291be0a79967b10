#!/usr/bin/env bash
# Builds the program, the rhyme data and the command-line lookup (rhyme), and
# starts Zurerur on the data (test.sh builds the tests and benchmarks).
# Safe to run again: it only installs what is missing and rebuilds what changed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zurerur_require_packages

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(zurerur_jobs)" --target Zurerur rhyme-data rhyme
exec build/shell/Zurerur build/data "$@"
