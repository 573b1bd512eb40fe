#!/usr/bin/env bash
# Installs the Debian packages Pelagora builds, runs and tests with.
# Does nothing when every package is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libwxgtk3.2-dev libwxgtk-gl3.2-1 libgtk-3-dev
  libgl-dev libglu1-mesa-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libsdl2-mixer-dev libasound2-dev libvorbis-dev libsoil-dev libstb-dev libjpeg62-turbo-dev libftgl-dev libfreetype-dev libfontconfig-dev
  fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick x11-utils xdotool libx11-dev libxtst-dev
  # The window managers the window tests run the program under, each with a D-Bus session of its own.
  mutter kwin-x11 xfwm4 openbox dbus-x11
  clang libclang-rt-14-dev llvm
)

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
