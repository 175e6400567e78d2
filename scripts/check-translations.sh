#!/usr/bin/env bash
# Fails when a shipped language's .ts file has an entry that is not translated, or is out of
# step with the sources: every text the sources mark must have its translation, and nothing
# left over. Runs lupdate on copies of the files, so the tree is not changed.
#   check-translations.sh LUPDATE
set -uo pipefail
cd "$(dirname "$0")/.."
lupdate=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in translations/quillbee_*.ts; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent -no-obsolete -locations none src -ts "$copy" >/dev/null 2>&1 || { echo "lupdate failed on $ts"; status=1; }
  for kind in unfinished obsolete vanished; do
    n=$(grep -c "type=\"$kind\"" "$copy")
    [ "$n" = 0 ] || { echo "$ts: $n $kind entries (run make translations, then translate them)"; status=1; }
  done
  cmp -s "$ts" "$copy" || { echo "$ts is not up to date with the sources (run make translations)"; status=1; }
done
[ $status = 0 ] && echo "every text translated in $(ls translations/quillbee_*.ts | wc -l) languages"
exit $status
