#!/usr/bin/env bash
# Sets a Debian package's Installed-Size to what its files take, counted as dpkg-gencontrol counts
# them: each regular file its size in KiB rounded up (a file linked twice once), and every folder,
# link and other entry one KiB. A link is not followed, so the command /usr/bin/quillbee, a link
# to the program, does not count the program twice. The package is rebuilt only when the field
# was wrong.
#   packaging/installed-size.sh PACKAGE.deb
#   packaging/installed-size.sh --count FOLDER   (prints the count of an unpacked package's files)
set -euo pipefail

count() {
  find "$1" -path "$1/DEBIAN" -prune -o -printf '%y %s %i %n\n' |
    awk '$1 == "f" { if ($4 > 1 && seen[$3]++) next; total += int(($2 + 1023) / 1024); next } { total += 1 }
         END { print total + 0 }'
}

if [ "${1:-}" = --count ]; then
  count "${2:?usage: installed-size.sh --count FOLDER}"
  exit 0
fi
deb=${1:?usage: installed-size.sh PACKAGE.deb | --count FOLDER}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -R "$deb" "$work/root"
size=$(count "$work/root")
declared=$(awk -F': ' '$1 == "Installed-Size" { print $2 }' "$work/root/DEBIAN/control")
[ "$declared" = "$size" ] && exit 0
if grep -q '^Installed-Size:' "$work/root/DEBIAN/control"; then
  sed -i "s/^Installed-Size: .*/Installed-Size: $size/" "$work/root/DEBIAN/control"
else
  echo "Installed-Size: $size" >>"$work/root/DEBIAN/control"
fi
# Built again with the compression it came with.
case $(ar t "$deb" | grep '^data\.tar') in
  data.tar.gz) compression=gzip ;;
  data.tar.xz) compression=xz ;;
  data.tar.zst) compression=zstd ;;
  *) compression=none ;;
esac
dpkg-deb --root-owner-group -Z"$compression" -b "$work/root" "$work/fixed.deb" >/dev/null
mv "$work/fixed.deb" "$deb"
echo "installed-size.sh: $(basename "$deb"): Installed-Size $declared -> $size"
