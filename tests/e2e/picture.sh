#!/usr/bin/env bash
# Starts the staged program on a virtual screen, opens the picture of 1 x 4 from the study
# table and clicks its OK at once, as an impatient child would. The picture window must come up
# centred, build the whole fact with its real sounds and pause (about 3.3 s) before the click
# takes effect, sleep rather than spin meanwhile, and then be gone, with the main window still
# there.
set -euo pipefail
stage=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "[  SKIPPED ] no Xvfb or xdotool"; exit 0; }

work=$(mktemp -d)
trap 'kill "$app" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$stage"/. "$work/"
printf '0\r\n3,4\r\n0,0,1,0,-1\r\n0,4,1000\r\n' > "$work/vordan.ini"

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 display <&3 || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$display
unset QT_QPA_PLATFORM
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp:print_suppressions=0"

fail() { echo "FAILED: $*"; exit 1; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
now() { date +%s.%N; }

"$work/quillbee" &
app=$!
about=$(timeout 15 xdotool search --sync --name '^About Quillbee$' | head -1) || fail "no start-up window"
xdotool windowfocus --sync "$about"
xdotool key --clearmodifiers alt+o
main=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quillbee$' | head -1) || fail "no main window after OK"
eval "$(xdotool getwindowgeometry --shell "$main")"

# The fact 1 is the second cell of the top row of the study table (picFactor at 144, 48).
xdotool mousemove --sync $((X + 144 + 98 + 49)) $((Y + 48 + 80)) click 1
picture=
for _ in $(seq 100); do
  for w in $(xdotool search --name '' 2>/dev/null); do
    [ "$w" = "$main" ] && continue
    if xdotool getwindowgeometry "$w" 2>/dev/null | grep -q 'Geometry: 394x307'; then picture=$w; break; fi
  done
  [ -n "$picture" ] && break
  sleep 0.05
done
[ -n "$picture" ] || fail "no picture window after a click on the study table"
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
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after Exit"
wait "$app" || fail "the program ended with an error"
echo "1 passed, 0 failed"
