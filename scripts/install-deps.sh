#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Quillbee needs.
# Does nothing (and is quick) when everything is already there.
set -euo pipefail

packages=(
  # compiler and build tools
  g++ make cmake ninja-build git pkg-config
  # libraries
  qt6-base-dev qt6-svg-dev libsdl2-dev libcups2-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev qt6-base-private-dev clang-format
  # fonts the windows are laid out for
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core fonts-dejavu-extra
  # headless desktop for the end-to-end test and screenshots
  xvfb xdotool x11-utils imagemagick
  # a screen reader on it: the accessibility bus, a window manager, Orca and its silent speech
  dbus-daemon dbus-bin at-spi2-core openbox orca python3-pyatspi speech-dispatcher
  # a print server, a PDF printer and PDF readers for the worksheet printing tests
  cups printer-driver-cups-pdf poppler-utils
  # the package test: cpack's dependency scan, the metainfo and desktop entry checks
  dpkg-dev file appstream desktop-file-utils
)

# `install-deps.sh fuzz` installs what the fuzz target needs.
if [ "${1:-}" = fuzz ]; then packages=(clang libclang-rt-14-dev); fi
# `install-deps.sh package` installs what building the Debian package needs.
if [ "${1:-}" = package ]; then packages=(dpkg-dev file); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
