#!/usr/bin/env bash
# The manual page as the package installs it, read as man shows it: under FILES every help file
# the program comes with, and no other; and each times sign the translations write (the context
# Writing's "x") written as they write it, "7 · 8" in German and Polish, "7 × 8" in the others.
#   tests/package/manpage.sh BUILD/packaging/quillbee.6.gz
set -euo pipefail
page=${1:?usage: manpage.sh quillbee.6.gz}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAILED: $*"; exit 1; }
command -v groff >/dev/null || { echo "[  SKIPPED ] no groff"; exit 0; }

shown=$(zcat "$page" | groff -man -Tutf8 -P-cbou 2>&1) || fail "groff cannot set the manual page: $shown"
files=$(awk '/^[A-Z]/ { inside = ($0 == "FILES") } inside' <<<"$shown")
[ -n "$files" ] || fail "the manual page has no FILES"
named=$(grep -oE '/usr/lib/quillbee/vordan[^ ]*\.hlp' <<<"$files" | sort -u || true)
helps=$(cd "$source_dir/resources" && ls vordan*.hlp | sed 's|^|/usr/lib/quillbee/|' | sort)
[ "$named" = "$helps" ] || fail "FILES names the help files $(echo $named), where they are $(echo $helps)"

signs=$(awk '/<name>/ { writing = /<name>Writing<\/name>/ }
  writing && /<source>x<\/source>/ { sign = 1; next }
  sign && /<translation/ { sub(/.*<translation[^>]*>/, ""); sub(/<\/translation>.*/, ""); print; sign = 0 }' \
  "$source_dir"/translations/quillbee_*.ts | sort -u)
[ -n "$signs" ] || fail "no times sign found in the translations"
for sign in $signs; do
  grep -qF "7 $sign 8" <<<"$shown" || fail "the manual page never writes 7 $sign 8"
done
others=$(grep -oE '7 [^ 0-9] 8' <<<"$shown" | cut -d' ' -f2 | sort -u | grep -vxF -f <(echo "$signs") || true)
[ -z "$others" ] || fail "the manual page writes the times sign $others, which no translation does"
echo "the manual page names $(wc -l <<<"$helps") help files and writes the times signs $(echo $signs)"
