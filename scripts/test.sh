#!/usr/bin/env bash
# Installs what is missing, builds and runs every test twice: on an optimised
# build, and on a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  echo "=== building $dir ($*)"
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  ninja -C "$dir"
  echo "=== testing $dir"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

run_suite build -DCMAKE_BUILD_TYPE=Release -DPELAGORA_BENCH=ON -DPELAGORA_WERROR=ON
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DPELAGORA_SANITIZE=ON -DPELAGORA_WERROR=ON

# One link of every module's objects with link-time optimisation: a type
# defined two ways in two modules (an ODR violation) fails it. A build only,
# unoptimised, as the check needs no more.
echo "=== building build-odr (one definition per type)"
cmake -S . -B build-odr -G Ninja -DCMAKE_BUILD_TYPE=None -DPELAGORA_ODR_CHECK=ON -DPELAGORA_TESTS=OFF -DPELAGORA_WERROR=ON >/dev/null
ninja -C build-odr pelagora_odr_all

# The fuzz harnesses: each on its seed corpus for a short fixed time
# (scripts/fuzz.sh SECONDS runs them longer).
bash scripts/fuzz.sh "${PELAGORA_FUZZ_SECONDS:-60}"
echo "=== all tests passed on both builds and the fuzzers found nothing"
