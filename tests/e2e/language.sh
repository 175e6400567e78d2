#!/usr/bin/env bash
# The staged program speaks the desktop's language from its first window on: German, French,
# Spanish, Italian, Dutch, Brazilian Portuguese, Polish, Japanese, Simplified Chinese or Korean when
# the desktop is set to it (Brazilian Portuguese in Portugal too), English for any other.
source "$(dirname "$0")/lib.sh"
need Xvfb xdotool
stage=$1
copy_program "$stage" '0\r\n3,4\r\n0,0,1,0,7\r\n0,4,1000\r\n'
start_screen

# The visible window whose title is exactly $1 (matched here, not by xdotool's pattern, which
# does not take letters outside ASCII).
titled() {
  local w
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --name 'Quillbee' 2>/dev/null); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && return 0
    done
    sleep 0.1
  done
  return 1
}

for case in "de_DE.UTF-8|Über Quillbee" "fr_FR.UTF-8|À propos de Quillbee" "es_ES.UTF-8|Acerca de Quillbee" \
  "it_IT.UTF-8|Informazioni su Quillbee" "nl_NL.UTF-8|Over Quillbee" "pt_BR.UTF-8|Sobre o Quillbee" \
  "pl_PL.UTF-8|O programie Quillbee" "pt_PT.UTF-8|Sobre o Quillbee" "ja_JP.UTF-8|Quillbee について" \
  "zh_CN.UTF-8|关于 Quillbee" "ko_KR.UTF-8|Quillbee 정보" "sv_SE.UTF-8|About Quillbee" \
  "C.UTF-8|About Quillbee"; do
  locale=${case%%|*}
  title=${case#*|}
  LC_ALL=$locale start_program
  titled "$title" || fail "with LC_ALL=$locale no window \"$title\""
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=
  echo "LC_ALL=$locale: \"$title\""
done
