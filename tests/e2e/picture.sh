#!/usr/bin/env bash
# Starts the staged program on a virtual screen, opens the picture of 1 x 4 from the study
# table and clicks its OK at once, as an impatient child would. The picture window must come up
# centred over the main window with a blank title bar, build the whole fact with its real sounds
# and pause (about 3.3 s) before the click takes effect, sleep rather than spin meanwhile, and
# then be gone, with the main window still there. Then the desktop takes a picture window away
# (destroys it, then unmaps another): each time the main window must come back and take clicks.
# Info shows the about window over the main window too.
source "$(dirname "$0")/lib.sh"
need Xvfb xdotool xwininfo xprop
stage=$1
copy_program "$stage" '0\r\n3,4\r\n0,0,1,0,-1\r\n0,4,1000\r\n'
start_screen

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
now() { date +%s.%N; }
# The window a window stands over (its WM_TRANSIENT_FOR), as a decimal id.
transient_for() { printf '%d' "$(xprop -id "$1" WM_TRANSIENT_FOR | grep -o '0x[0-9a-fA-F]*')" 2>/dev/null; }
# Waits up to five seconds for a window to leave the screen (destroyed or unmapped).
gone() {
  for _ in $(seq 100); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.05
  done
  return 1
}
# Clicks the fact 1 of the study table (second cell of the top row; picFactor at 144, 48) and
# gives the picture window that opens. A picture taken away while it builds goes on building out
# of sight (the program handles no input meanwhile, as during any picture) and the main window is
# blocked until then, so the click is made again each second, for up to ten seconds.
open_fact() {
  for _ in $(seq 10); do
    geometry "$main"
    # (no --sync: it waits for the pointer to move, and it may be there already)
    xdotool mousemove $((X + 144 + 98 + 49)) $((Y + 48 + 80)) sleep 0.1 click 1
    picture_window "$main" 20 && return 0
  done
  return 1
}

start_program
ok_to_main_window
geometry "$main"

# The fact 1 is the second cell of the top row of the study table (picFactor at 144, 48).
xdotool mousemove --sync $((X + 144 + 98 + 49)) $((Y + 48 + 80)) click 1
picture=$(picture_window "$main") || fail "no picture window after a click on the study table"
opened=$(now)
ticks0=$(cpu_ticks)
geometry "$picture"
# 394 x 307 centred on 1024 x 768
[ "$X" = 315 ] && [ "$Y" = 230 ] || fail "picture window at $X,$Y, not centred"
[ "$(transient_for "$picture")" = "$main" ] || fail "the picture window does not stand over the main window"
title=$(xprop -id "$picture" _NET_WM_NAME WM_NAME)
echo "$title" | grep -qi quillbee && fail "the picture window's title bar reads: $title"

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

# The desktop destroys the picture window while it builds, then unmaps the next one: each time
# the picture ends and the main window takes the next click.
for how in windowclose windowunmap; do
  picture=$(open_fact) || fail "no picture window after a click on the study table (before $how)"
  sleep 0.5
  xdotool "$how" "$picture"
  gone "$picture" || fail "the picture window is still there after xdotool $how"
  kill -0 "$app" 2>/dev/null || fail "the program ended after xdotool $how"
  sleep 0.3
done
picture=$(open_fact) || fail "the main window took no click after the picture window was unmapped"
geometry "$picture"
xdotool mousemove --sync $((X + 268)) $((Y + 272)) click 1
for _ in $(seq 300); do xwininfo -id "$picture" >/dev/null 2>&1 || break; sleep 0.05; done
xwininfo -id "$picture" >/dev/null 2>&1 && fail "OK did not close the picture window"
echo "the main window came back after xdotool windowclose and windowunmap"

# Info shows the about window over the main window, until OK.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+i
about=$(window_named 'About Quillbee' 10) || fail "Info did not show the about window"
[ "$(transient_for "$about")" = "$main" ] || fail "the about window does not stand over the main window"
xdotool windowfocus --sync "$about"
xdotool key --clearmodifiers alt+o
gone "$about" || fail "OK did not close the about window"

# The main window works again: Exit ends the program cleanly.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+x
expect_end
echo "1 passed, 0 failed"
