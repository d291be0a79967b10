#!/usr/bin/env bash
# Runs the whole test suite: the formatting check, the optimised build, the
# same tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and
# a bounded fuzzing run.
# Its last line is the verdict of the whole run, "N passed, N failed", counting
# the formatting check, the tests of both builds and each fuzz target; a build
# that fails counts as one failure. The exit status is non-zero when anything failed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zurerur_require_packages
jobs=$(zurerur_jobs)

passed=0
failed=0

# Configures and builds in the folder (the cmake options follow it) and runs
# its tests, adding their results to the counts.
build_and_test() {
  local dir=$1 summary
  shift
  if ! cmake -S . -B "$dir" "$@" >/dev/null || ! cmake --build "$dir" -j "$jobs"; then
    echo "test.sh: the build in $dir failed" >&2
    failed=$((failed + 1))
    return
  fi
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" | tee "$dir/ctest-output.log" || true
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$dir/ctest-output.log" |
            tail -n 1 || true)
  if [[ $summary =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
    failed=$((failed + BASH_REMATCH[1]))
    passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
  else
    echo "test.sh: the tests in $dir did not run" >&2
    failed=$((failed + 1))
  fi
}

echo "== formatting"
if scripts/check_format.sh; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

echo "== optimised build"
build_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
build_and_test build-asan -DCMAKE_BUILD_TYPE=Debug -DZURERUR_SANITIZE=ON -DZURERUR_BENCHMARKS=OFF

echo "== fuzzing"
rm -f build-fuzz/results.txt
scripts/fuzz.sh "${ZURERUR_FUZZ_SECONDS:-60}" || true
if [[ -s build-fuzz/results.txt ]]; then
  passed=$((passed + $(grep -c ' passed$' build-fuzz/results.txt || true)))
  failed=$((failed + $(grep -c ' failed$' build-fuzz/results.txt || true)))
else
  echo "test.sh: the fuzzing did not run" >&2
  failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
