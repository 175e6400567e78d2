#!/usr/bin/env bash
# Starts the staged program on a virtual screen and uses it as a child would: OK on the
# start-up window, Practice, Exit. Checks where the windows stood and what was saved.
set -euo pipefail
stage=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "[  SKIPPED ] no Xvfb or xdotool"; exit 0; }

work=$(mktemp -d)
trap 'kill "$app" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$stage"/. "$work/"
printf '0\r\n3,7\r\n0,0,1,0,-1\r\n0,4,1000\r\n' > "$work/vordan.ini"

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 display <&3 || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$display
unset QT_QPA_PLATFORM
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp:print_suppressions=0"

fail() { echo "FAILED: $*"; exit 1; }

"$work/quillbee" &
app=$!
about=$(timeout 15 xdotool search --sync --name '^About Quillbee$' | head -1) || fail "no start-up window"
eval "$(xdotool getwindowgeometry --shell "$about")"
# 469 x 337 centred on 1024 x 768
[ "$X" = 278 ] && [ "$Y" = 216 ] || fail "start-up window at $X,$Y, not centred"

xdotool windowfocus --sync "$about"
xdotool key --clearmodifiers alt+o
main=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quillbee$' | head -1) || fail "no main window after OK"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$X" = 193 ] && [ "$Y" = 164 ] || fail "main window at $X,$Y, not centred"

# The option "Practice" in the Mode frame, then Exit.
xdotool mousemove --sync $((X + 8 + 16 + 8)) $((Y + 48 + 48 + 10)) click 1
sleep 0.5
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+x
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after Exit"
wait "$app" || fail "the program ended with an error"

expected=$(printf '1\r\n3,7\r\n0,0,1,0,-1\r\n0,4,1000\r\n')
[ "$(cat "$work/vordan.ini")" = "$expected" ] || fail "saved settings: $(od -c "$work/vordan.ini" | head -3)"
echo "1 passed, 0 failed"
