#!/usr/bin/env bash
# Installs the Debian packages that one purpose needs, and nothing more:
#
#   install-deps.sh build         building the program and running it (make build, make run)
#   install-deps.sh test          make test: the tests, the benchmarks built beside them, a print
#                                 server, a virtual screen and the package checks
#   install-deps.sh bench         make bench
#   install-deps.sh package       make package: the Debian package and its lintian check
#   install-deps.sh installcheck  make installcheck: a clean Debian root for the package
#   install-deps.sh fuzz          make fuzz
#   install-deps.sh all           everything above (make deps)
#
# Several purposes may be named at once. Every purpose includes building. Does nothing (and is
# quick) when everything is already there.
set -euo pipefail

# The compiler, the build tools and the libraries, and what the program needs to run: the fonts
# its windows are laid out for, and the faces of the letters they lack (Japanese, Chinese and
# Korean: ui/widgets/ScriptFaces.h), which the build draws the pictures' words in. The sound
# library (libasound) and CUPS's come with their headers;
# Qt's translation tools build the program's languages, and Qt's own translations put its dialogs
# in the same language; gettext, with the metainfo rules that come with appstream, translates the
# menu entry and the metainfo.
build=(
  g++ make cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libasound2-dev libcups2-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n gettext appstream
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core
  fonts-ipaexfont-gothic fonts-wqy-microhei fonts-lexi-gulim
)
# Building the benchmarks (the test build builds them too): Google Benchmark, the X libraries the
# probes drive the program with, and SDL2, which the sound probe measures beside the program's own
# player.
bench_build=(libbenchmark-dev libxcb1-dev libxcb-xtest0-dev libxcb-shm0-dev libsdl2-dev)
# Running them: the virtual screen the figures are taken on, and a sound server of their own.
bench=("${bench_build[@]}" xvfb pulseaudio)
# The tests: GoogleTest, Qt's window-system interface (input queued as a desktop queues it), the
# format check, a second face for the layout tests, a virtual screen driven as a child
# would (the end-to-end tests and screenshots), a screen reader on it (the accessibility bus, a
# window manager, Orca and its silent speech), a print server with a PDF printer and PDF readers
# (the worksheet printing tests), the C library's locale sources (the paper tests make the
# locales they ask with localedef), and the package test's tools: cpack's dependency scan, the
# metainfo and desktop entry checks, lintian, and groff to read the manual page as man shows it.
test=(
  libgtest-dev libgmock-dev qt6-base-private-dev clang-format fonts-dejavu-extra
  xvfb xdotool x11-utils imagemagick
  dbus-daemon dbus-bin at-spi2-core openbox orca python3-pyatspi speech-dispatcher
  cups printer-driver-cups-pdf poppler-utils locales
  dpkg-dev file appstream desktop-file-utils lintian groff-base
)
# The Debian package: cpack's dependency scan and lintian.
package=(dpkg-dev file lintian)
# A clean Debian root to install the package in, and a virtual screen to run it on.
installcheck=(debootstrap xvfb xdotool x11-utils imagemagick)
fuzz=(clang libclang-rt-14-dev)

[ $# -gt 0 ] || set -- build
packages=("${build[@]}")
for purpose in "$@"; do
  case $purpose in
    build) ;;
    test) packages+=("${test[@]}" "${bench_build[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    package) packages+=("${package[@]}") ;;
    installcheck) packages+=("${package[@]}" "${installcheck[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    all) packages+=("${test[@]}" "${bench[@]}" "${package[@]}" "${installcheck[@]}" "${fuzz[@]}") ;;
    *)
      echo "install-deps.sh: no such purpose: $purpose (build, test, bench, package, installcheck, fuzz, all)" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
