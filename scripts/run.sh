#!/usr/bin/env bash
# Installs what is missing, builds Pelagora optimised and starts it on the current display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELAGORA_TESTS=OFF >/dev/null
ninja -C build pelagora
exec ./build/pelagora
