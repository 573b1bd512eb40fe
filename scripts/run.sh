#!/usr/bin/env bash
# Starts Pelagora on the current display, first installing what the game needs
# and is missing (not what only the tests need) and
# building it when needed. A built, up-to-date tree starts at once: the
# packages are checked again only when the package list or the machine's
# installed packages changed since the last check, CMake configures only a
# build folder that has never been configured (ninja reconfigures by itself
# when a CMakeLists.txt changed), and ninja finds nothing to do.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-lib.sh

# What the last package check saw: the list, and the dpkg database's state.
deps_state() {
  echo "$(sha1sum < scripts/install-deps.sh) $(stat -c %Y /var/lib/dpkg/status 2>/dev/null || echo none)"
}
stamp=build/.packages-checked
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$(deps_state)" ]; then
  bash scripts/install-deps.sh
  mkdir -p build
  deps_state > "$stamp"
fi

# build/ is test.sh's optimised build too, with the same options but for the
# tests and benchmarks, which test.sh turns on: the game built here is not
# built again there, nor the other way round. A folder test.sh configured
# keeps its tests; its packages are on the machine then.
if [ ! -f build/CMakeCache.txt ] || [ ! -f build/build.ninja ]; then
  configure_build . build "${PELAGORA_GAME[@]}"
fi
ninja -C build ${PELAGORA_JOBS:+-j "$PELAGORA_JOBS"} pelagora
exec ./build/pelagora
