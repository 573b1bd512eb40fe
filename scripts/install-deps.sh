#!/usr/bin/env bash
# Installs the Debian packages Pelagora needs, only the missing ones:
#   install-deps.sh          what building and playing the game needs
#   install-deps.sh --tests  that, and what the tests, benchmarks and fuzzers need
# Does nothing when every package asked for is already present.
set -euo pipefail

# Building and running the game.
GAME_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libwxgtk3.2-dev libwxgtk-gl3.2-1 libgtk-3-dev libx11-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libsdl2-mixer-dev libasound2-dev libvorbis-dev libsoil-dev libstb-dev libjpeg62-turbo-dev libftgl-dev libfreetype-dev libfontconfig-dev
  fonts-dejavu-core
)
# Only the tests, the benchmarks and the fuzzers: a player never needs these.
TEST_PACKAGES=(
  libegl-dev libegl-mesa0
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick x11-utils xdotool libxtst-dev python3
  # The window managers the window tests run the program under, each with a D-Bus session of its own.
  mutter kwin-x11 xfwm4 openbox dbus-x11
  clang libclang-rt-14-dev llvm
)

PACKAGES=("${GAME_PACKAGES[@]}")
case "${1:-}" in
  "") ;;
  --tests) PACKAGES+=("${TEST_PACKAGES[@]}") ;;
  *) echo "usage: install-deps.sh [--tests]" >&2; exit 2 ;;
esac

# One query for the whole list: a package it does not name as installed is missing.
installed=" $(dpkg-query -W -f='${Package}=${Status}\n' "${PACKAGES[@]}" 2>/dev/null |
  awk -F= '$2 == "install ok installed" {printf "%s ", $1}' || true)"
missing=()
for p in "${PACKAGES[@]}"; do
  case "$installed" in *" $p "*) ;; *) missing+=("$p") ;; esac
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
