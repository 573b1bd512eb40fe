#!/usr/bin/env bash
# Installs what is missing, builds and runs every test twice: on an optimised
# build, and on a build with AddressSanitizer and UndefinedBehaviorSanitizer;
# then the one-definition build and the fuzzers. Every part runs even when
# one before it failed, and the end lists each part's result and time.
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/build-lib.sh
bash scripts/install-deps.sh --tests || exit 1
# Parallel build and test jobs: every core unless told otherwise (a shared
# machine: PELAGORA_JOBS=4 PELAGORA_TEST_JOBS=3).
jobs=${PELAGORA_JOBS:-$(nproc)}
test_jobs=${PELAGORA_TEST_JOBS:-$jobs}

summary=()
failed=0
# part NAME COMMAND...: runs one part and notes its result and time.
part() {
  local name=$1 began=$SECONDS status=passed; shift
  echo "=== $name"
  if ! "$@"; then status=FAILED; failed=1; fi
  summary+=("$(printf '%-32s %-7s %5d s' "$name" "$status" $((SECONDS - began)))")
  [ "$status" = passed ]
}

build_suite() {
  local dir=$1; shift
  configure_build . "$dir" "$@" && ninja -C "$dir" -j "$jobs"
}

part "optimised build" build_suite build "${PELAGORA_OPTIMISED[@]}" &&
  part "optimised tests" run_ctest build "$test_jobs"
part "sanitizer build" build_suite build-asan "${PELAGORA_SANITIZED[@]}" &&
  part "sanitizer tests" run_ctest build-asan "$test_jobs"

# One link of every module's objects with link-time optimisation: a type
# defined two ways in two modules (an ODR violation) fails it. A build only,
# unoptimised, as the check needs no more.
odr_build() { configure_build . build-odr "${PELAGORA_ODR[@]}" && ninja -C build-odr -j "$jobs" pelagora_odr_all; }
part "one-definition build" odr_build

# The fuzz harnesses: each on its seed corpus for a short fixed time
# (scripts/fuzz.sh SECONDS runs them longer).
part "fuzzers" bash scripts/fuzz.sh "${PELAGORA_FUZZ_SECONDS:-60}"

echo "=== summary"
printf '%s\n' "${summary[@]}"
if [ "$failed" -ne 0 ]; then
  echo "=== some parts FAILED"
  exit 1
fi
echo "=== all tests passed on both builds and the fuzzers found nothing"
