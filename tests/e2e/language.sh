#!/usr/bin/env bash
# The staged program speaks the desktop's language from its first window on: each language of
# translations/ when the desktop is set to it (its About window's title is that translation's;
# Brazilian Portuguese in Portugal too), English for any other (a code kept for private use).
#   language.sh STAGE LCONVERT
source "$(dirname "$0")/lib.sh"
need Xvfb xdotool
stage=$1
lconvert=${2:-lconvert}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
copy_program "$stage" '0\r\n3,4\r\n0,0,1,0,7\r\n0,4,1000\r\n'
start_screen

# The visible window whose title is exactly $1 (matched here, not by xdotool's pattern, which
# does not take letters outside ASCII).
titled() {
  local w
  for _ in $(seq 300); do
    for w in $(xdotool search --onlyvisible --name 'Quillbee' 2>/dev/null); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && return 0
    done
    sleep 0.1
  done
  return 1
}

# The About window's title in each translation, as the translation file has it.
cases=()
declare -A titles
for ts in "$source_dir"/translations/quillbee_*.ts; do
  language=$(basename "$ts" .ts)
  language=${language#quillbee_}
  title=$("$lconvert" -of po "$ts" | awk '
    /^msgctxt / { context = $0 } /^msgid / { id = $0 }
    /^msgstr / && context == "msgctxt \"frmAbout|\"" && id == "msgid \"About Quillbee\"" {
      sub(/^msgstr "/, ""); sub(/"$/, ""); print }')
  [ -n "$title" ] || fail "no translation of the About window's title in $ts"
  titles[$language]=$title
  cases+=("$language.UTF-8|$title")
done
[ ${#cases[@]} -gt 0 ] || fail "no translation in $source_dir/translations"
# Portugal, while Portuguese has Brazil's translation alone, gets that one.
if [ -n "${titles[pt_BR]:-}" ] && [ -z "${titles[pt]:-}" ] && [ -z "${titles[pt_PT]:-}" ]; then
  cases+=("pt_PT.UTF-8|${titles[pt_BR]}")
fi

for case in "${cases[@]}" "qaa_QM.UTF-8|About Quillbee" "C.UTF-8|About Quillbee"; do
  locale=${case%%|*}
  title=${case#*|}
  LC_ALL=$locale start_program
  titled "$title" || fail "with LC_ALL=$locale no window \"$title\""
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=
  echo "LC_ALL=$locale: \"$title\""
done
