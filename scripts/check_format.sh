#!/usr/bin/env bash
# Checks that every C++ file of the tree is as clang-format writes it, and
# names each one that is not. Run `clang-format -i FILE` to mend one.
set -uo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check_format.sh: clang-format is not installed" >&2; exit 1; }
# The files are those git tracks, so build folders and node_modules stay out;
# a listing that fails or finds nothing would pass unchecked.
if ! sources=$(git ls-files '*.cpp' '*.h') || [[ -z $sources ]]; then
  echo "check_format.sh: git lists no C++ files here (git must be installed, in a clone of the repository)" >&2
  exit 1
fi
unformatted=$(printf '%s\n' "$sources" |
              xargs -d '\n' -n 16 -P "$(nproc)" clang-format --dry-run --Werror 2>&1 >/dev/null |
              sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [[ -n $unformatted ]]; then
  printf 'not formatted: %s\n' $unformatted >&2
  exit 1
fi
