#!/usr/bin/env bash
# Starts the staged program on a virtual screen, opens the picture of 1 x 4 from the study
# table and clicks its OK at once, as an impatient child would. The picture window must come up
# centred, build the whole fact with its real sounds and pause (about 3.3 s) before the click
# takes effect, sleep rather than spin meanwhile, and then be gone, with the main window still
# there.
source "$(dirname "$0")/lib.sh"
need Xvfb xdotool xwininfo
stage=$1
copy_program "$stage" '0\r\n3,4\r\n0,0,1,0,-1\r\n0,4,1000\r\n'
start_screen

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
now() { date +%s.%N; }

start_program
about=$(window_named 'About Quillbee') || fail "no start-up window"
xdotool windowfocus --sync "$about"
xdotool key --clearmodifiers alt+o
main=$(window_named Quillbee 10) || fail "no main window after OK"
eval "$(xdotool getwindowgeometry --shell "$main")"

# The fact 1 is the second cell of the top row of the study table (picFactor at 144, 48).
xdotool mousemove --sync $((X + 144 + 98 + 49)) $((Y + 48 + 80)) click 1
picture=$(picture_window "$main") || fail "no picture window after a click on the study table"
opened=$(now)
ticks0=$(cpu_ticks)
eval "$(xdotool getwindowgeometry --shell "$picture")"
# 394 x 307 centred on 1024 x 768
[ "$X" = 315 ] && [ "$Y" = 230 ] || fail "picture window at $X,$Y, not centred"

# OK stands at 248, 256 and is 41 x 33.
xdotool mousemove --sync $((X + 268)) $((Y + 272)) click 1
for _ in $(seq 300); do
  xwininfo -id "$picture" >/dev/null 2>&1 || break
  sleep 0.05
done
closed=$(now)
ticks1=$(cpu_ticks)
xwininfo -id "$picture" >/dev/null 2>&1 && fail "the picture window is still there after 15 s"
took=$(awk -v a="$opened" -v b="$closed" 'BEGIN { printf "%.2f", b - a }')
used=$(awk -v a="$ticks0" -v b="$ticks1" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", (b - a) / hz }')
# One single.wav (0.11 s), the one-second pause and four boing.wav (0.54 s each).
awk -v t="$took" 'BEGIN { exit !(t >= 2.5) }' || fail "OK closed the picture after $took s, before it was built"
awk -v t="$took" -v u="$used" 'BEGIN { exit !(u < t / 2) }' || fail "the program used $used s of processor time in $took s"
xwininfo -id "$main" 2>/dev/null | grep -q 'IsViewable' || fail "the main window went away"
kill -0 "$app" 2>/dev/null || fail "the program ended"
echo "built and closed in $took s, using $used s of processor time"

# The main window works again: Exit ends the program cleanly.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+x
expect_end
echo "1 passed, 0 failed"
