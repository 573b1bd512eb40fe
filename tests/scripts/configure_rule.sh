#!/usr/bin/env bash
# The rule test.sh builds and tests by: whatever configured a build folder
# before (the game's own start, a hand-made configure with tests off, another
# generator), the folder gets its tests and they run; a build that has no
# tests fails rather than passing with nothing run.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
fixture=$root/tests/scripts/fixture
. "$root/scripts/build-lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Each case: how the folder was configured before test.sh came to it.
cases=(
  "tests off:-G Ninja -DPELAGORA_TESTS=OFF"
  "another generator, tests off:-G Unix Makefiles -DPELAGORA_TESTS=OFF"
  "tests on:-G Ninja -DPELAGORA_TESTS=ON"
)
for entry in "${cases[@]}"; do
  name=${entry%%:*}; read -r -a before <<< "${entry#*:}"
  # "Unix Makefiles" is one argument.
  [ "${before[1]}" = Unix ] && before=(-G "Unix Makefiles" "${before[@]:3}")
  dir=$work/${name// /-}
  cmake -S "$fixture" -B "$dir" "${before[@]}" >/dev/null || fail "$name: the fixture's first configure failed"
  configure_build "$fixture" "$dir" "${PELAGORA_OPTIMISED[@]}" || fail "$name: configure_build failed"
  grep -qx 'PELAGORA_TESTS:BOOL=ON' "$dir/CMakeCache.txt" || fail "$name: tests are still off"
  run_ctest "$dir" 1 >"$work/out" 2>&1 || { cat "$work/out"; fail "$name: ctest failed"; }
  [ -f "$dir/ran" ] || fail "$name: the fixture's test did not run"
  echo "PASS: $name"
done

# A folder with no tests at all: ctest must say so by failing.
dir=$work/no-tests
cmake -S "$fixture" -B "$dir" -G Ninja -DPELAGORA_TESTS=OFF >/dev/null || fail "no tests: configure failed"
if run_ctest "$dir" 1 >"$work/out" 2>&1; then cat "$work/out"; fail "ctest passed a build without tests"; fi
echo "PASS: a build without tests fails"
