#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the program within a second at any moment (during the pause
# after an answer, while a fact picture builds itself, idle after a sound), and the options
# file stays as it was.
source "$(dirname "$0")/lib.sh"
need Xvfb xdotool
stage=$1
start_screen

# Sends signal $1 to the program and expects it gone within a second, ended by that signal,
# with its options file untouched.
end_by() {
  local signal=$1 number=$2 t0 t1 code=0
  t0=$(date +%s%N)
  kill -s "$signal" "$app"
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.01; done
  t1=$(date +%s%N)
  kill -0 "$app" 2>/dev/null && fail "SIGNAL $signal did not end the program within a second"
  wait "$app" || code=$?
  app=
  [ "$code" = $((128 + number)) ] || fail "the program ended with $code after SIG$signal"
  cmp -s "$work/program/vordan.ini" "$work/options" || fail "SIG$signal changed vordan.ini"
  echo "SIG$signal ended the program in $(((t1 - t0) / 1000000)) ms"
}

run_with() {
  rm -rf "$work/program"
  copy_program "$stage" "$1"
  cp "$work/program/vordan.ini" "$work/options"
  start_program
  ok_to_main_window
  xdotool windowfocus --sync "$main"
}

# During the five-second pause after an answer (factor 0: every answer is 0).
run_with '1\r\n3,4\r\n0,0,1,0,0\r\n0,4,5000\r\n'
xdotool key Return
sleep 0.3
xdotool key 0
sleep 0.5
end_by TERM 15

# While the fact 9 x 9 builds itself (about seven seconds of sounds and a pause).
run_with '0\r\n3,9\r\n0,0,1,0,1\r\n0,4,1000\r\n'
geometry "$main"
xdotool mousemove --sync $((X + 144 + 4 * 97 + 40)) $((Y + 48 + 240)) click 1
picture=$(picture_window "$main") || fail "no picture window"
sleep 1
end_by INT 2

# Idle, after a sound has played.
run_with '1\r\n3,4\r\n0,0,1,0,0\r\n0,4,0\r\n'
xdotool key Return
sleep 0.3
xdotool key 0 Escape
sleep 0.5
end_by HUP 1
