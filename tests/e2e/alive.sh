#!/usr/bin/env bash
# The program keeps answering the desktop while it waits: during the five-second pause after an
# answer and while a fact picture builds itself, a window manager's pings are answered within
# 100 ms and a part of the window that was covered is painted again at once.
source "$(dirname "$0")/lib.sh"
need Xvfb xdotool import
stage=$1
ping_tool=$2
start_screen

# Pings window $1 ten times, 150 ms apart; fails when an answer takes 100 ms or more.
pings_answered() {
  local slowest
  slowest=$("$ping_tool" ping "$1" 10 150)
  echo "$2: slowest answer to a ping $slowest ms"
  awk -v s="$slowest" 'BEGIN { exit !(s >= 0 && s < 100) }' || fail "$2: a ping took $slowest ms"
}

# Covers the screen at (x, y) for a moment and expects colour $3 there again within 100 ms.
repainted() {
  local x=$1 y=$2 colour=$3
  "$ping_tool" cover $((x - 20)) $((y - 20)) 40 40 100
  wait_pixel "$x" "$y" 1 "$colour" || { sleep 0.1; wait_pixel "$x" "$y" 1 "$colour"; } ||
    fail "$4: the window was not painted again (the screen shows $(pixel "$x" "$y"))"
}

copy_program "$stage" '1\r\n3,4\r\n0,0,1,0,0\r\n0,4,5000\r\n'
start_program
ok_to_main_window
xdotool windowfocus --sync "$main"
geometry "$main"
mx=$X my=$Y

# The pause after an answer (factor 0: the answer is 0).
xdotool key Return
sleep 0.5
xdotool key 0
sleep 0.3
pings_answered "$main" "during the pause"
repainted $((mx + 560)) $((my + 20)) FFFF80 "during the pause"
xdotool key Escape
sleep 5
xdotool key Return  # OK on the results
sleep 0.3
xdotool key --clearmodifiers alt+x
expect_end

# A fact picture building itself: 9 x 4 takes several seconds of sounds and a pause.
copy_program "$stage" '0\r\n3,4\r\n0,0,1,0,1\r\n0,4,1000\r\n'
start_program
ok_to_main_window
geometry "$main"
xdotool mousemove --sync $((X + 144 + 4 * 97 + 40)) $((Y + 48 + 240)) click 1
picture=$(picture_window "$main") || fail "no picture window"
sleep 0.5
pings_answered "$picture" "while the picture builds"
geometry "$picture"
repainted $((X + 40)) $((Y + 250)) FFFFC0 "while the picture builds"
