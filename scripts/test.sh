#!/usr/bin/env bash
# Installs what is missing, builds and runs every test twice: on an optimised
# build, and on a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Parallel build and test jobs: every core unless told otherwise (a shared
# machine: PELAGORA_JOBS=4 PELAGORA_TEST_JOBS=3).
jobs=${PELAGORA_JOBS:-$(nproc)}
test_jobs=${PELAGORA_TEST_JOBS:-$jobs}

run_suite() {
  local dir=$1; shift
  echo "=== building $dir ($*)"
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  ninja -C "$dir" -j "$jobs"
  echo "=== testing $dir"
  (cd "$dir" && ctest --output-on-failure -j "$test_jobs")
}

run_suite build -DCMAKE_BUILD_TYPE=Release -DPELAGORA_BENCH=ON -DPELAGORA_WERROR=ON
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DPELAGORA_SANITIZE=ON -DPELAGORA_WERROR=ON
# The fuzz harnesses: each on its seed corpus for a short fixed time
# (scripts/fuzz.sh SECONDS runs them longer).
bash scripts/fuzz.sh "${PELAGORA_FUZZ_SECONDS:-60}"
echo "=== all tests passed on both builds and the fuzzers found nothing"
