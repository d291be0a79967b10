#!/usr/bin/env bash
# Builds everything, makes the rhyme data and starts Zurerur on it.
# Safe to run again: it only installs what is missing and rebuilds what changed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zurerur_require_packages

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(zurerur_jobs)"
exec build/shell/Zurerur build/data "$@"
