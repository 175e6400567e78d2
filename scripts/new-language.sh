#!/usr/bin/env bash
# Starts a translation of Quillbee into a new language, for a translator to translate:
#   new-language.sh LANGUAGE TOOLS
# LANGUAGE is a language ("sv") or a language and its country ("pt_PT"); TOOLS is the build's
# translation-tools.sh (lupdate and its options). It writes
#   translations/quillbee_LANGUAGE.ts: every text of the program with its note, none translated;
#   resources/vordan.LANGUAGE.hlp: the English help, each part marked to translate;
# and touches nothing else. A file that is already there is never overwritten.
set -euo pipefail
cd "$(dirname "$0")/.."
language=${1:-}
tools=${2:-}
if ! [[ $language =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]]; then
  echo "new-language: LANGUAGE must be a language code such as sv, or a language and its country such as pt_PT" >&2
  echo "  (make new-language LANGUAGE=sv)" >&2
  exit 2
fi
if [ "$language" = en ] || [[ $language == en_* ]]; then
  echo "new-language: English is the program's own language; it needs no translation" >&2
  exit 2
fi
ts=translations/quillbee_$language.ts
help=resources/vordan.$language.hlp
for file in "$ts" "$help"; do
  if [ -e "$file" ]; then
    echo "new-language: $file is already there; nothing was changed" >&2
    exit 1
  fi
done
# shellcheck source=/dev/null
source "$tools"

# The translation file: lupdate needs a file to fill, so it starts from an empty one of its own
# kind, and then writes every text of the sources into it, each with its note.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/quillbee_$language.ts" <<XML
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="$language">
</TS>
XML
"$lupdate" -silent "${lupdate_options[@]}" src -ts "$work/quillbee_$language.ts"
grep -q '<message>' "$work/quillbee_$language.ts" || { echo "new-language: lupdate wrote no text" >&2; exit 1; }

# The help file: the English one, in the language, each heading, paragraph, list item and table
# cell marked as still to translate.
sed -e "s|^<html>|<html lang=\"${language/_/-}\">|" \
  -e 's#<\(h[1-6]\|p\|li\|th\|td\)>#<\1><!-- translate -->#g' \
  -e '1a\
<!-- The help of Quillbee, to translate: the words only. Keep every heading, paragraph, list,\
     table, anchor and link where it stands. The title is the help window'"'"'s, as the translation\
     file has it (Quillbee Help). Each part still in English is marked by a comment that says\
     translate: remove it with the English words. A name in bold is a button'"'"'s, an option'"'"'s, a\
     box'"'"'s or a picture'"'"'s, written exactly as the program shows it; an Alt key is the letter after\
     the & of that button'"'"'s text; problems are written with the times sign of the context Writing,\
     and percentages and decimal numbers as the results write them. make check-translations says\
     what is left. -->' \
  resources/vordan.hlp >"$work/vordan.$language.hlp"

mv "$work/quillbee_$language.ts" "$ts"
mv "$work/vordan.$language.hlp" "$help"
count=$(grep -c '<message>' "$ts")
cat <<TEXT
Started $language:
  $ts     $count texts to translate (Qt Linguist: linguist $ts)
  $help   the help, each part marked <!-- translate -->
Then make check-translations says what is left to do, language by language.
TEXT
