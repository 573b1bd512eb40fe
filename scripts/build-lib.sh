# Sourced by run.sh and test.sh: the options of each build and how a build
# folder is configured, in one place, so that the two commands share build/
# and neither finds the other's build out of date.

# Every option is named, also those that match CMake's defaults: a build
# folder configured before (by hand, by an older checkout) keeps cached
# values that a configure does not reset unless told.
PELAGORA_OPTIMISED=(-DCMAKE_BUILD_TYPE=Release -DPELAGORA_TESTS=ON -DPELAGORA_BENCH=ON
                    -DPELAGORA_WERROR=ON -DPELAGORA_SANITIZE=OFF -DPELAGORA_ODR_CHECK=OFF)
# The game alone (run.sh): the optimised build's options without the tests
# and benchmarks, whose packages a player does not install. The game's
# objects are built the same way, so test.sh, which turns the tests on in
# the same folder, builds only what the game did not need.
PELAGORA_GAME=(-DCMAKE_BUILD_TYPE=Release -DPELAGORA_TESTS=OFF -DPELAGORA_BENCH=OFF
               -DPELAGORA_WERROR=ON -DPELAGORA_SANITIZE=OFF -DPELAGORA_ODR_CHECK=OFF)
PELAGORA_SANITIZED=(-DCMAKE_BUILD_TYPE=Debug -DPELAGORA_TESTS=ON -DPELAGORA_BENCH=OFF
                    -DPELAGORA_WERROR=ON -DPELAGORA_SANITIZE=ON -DPELAGORA_ODR_CHECK=OFF)
PELAGORA_ODR=(-DCMAKE_BUILD_TYPE=None -DPELAGORA_TESTS=OFF -DPELAGORA_BENCH=OFF
              -DPELAGORA_WERROR=ON -DPELAGORA_SANITIZE=OFF -DPELAGORA_ODR_CHECK=ON)

# configure_build SOURCE DIR OPTIONS...: configures DIR for Ninja with the
# options. A folder made with another generator cannot be switched in place;
# its cache goes (the objects are rebuilt anyway under a new generator).
configure_build() {
  local source=$1 dir=$2; shift 2
  if [ -f "$dir/CMakeCache.txt" ] &&
     ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    echo "build-lib: $dir was configured for another generator; configuring it afresh for Ninja"
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  cmake -S "$source" -B "$dir" -G Ninja --no-warn-unused-cli "$@" >/dev/null
}

# run_ctest DIR JOBS: every test of DIR; a build that has no tests fails.
run_ctest() {
  # A default limit for tests that carry none of their own.
  (cd "$1" && ctest --output-on-failure --no-tests=error --timeout 480 -j "$2")
}
