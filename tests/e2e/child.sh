#!/usr/bin/env bash
# The whole path a child takes, on a virtual screen with the staged program and its real
# sounds and pauses: the start-up window, OK, a study table, a fact's picture, a practice run
# answered right and wrong, its results, the review to its end, and Exit. Checks what a person
# sees (windows, their places, colours on the screen) and what the program saved.
source "$(dirname "$0")/lib.sh"
need Xvfb xdotool import xwininfo
stage=$1

copy_program "$stage" '0\r\n3,4\r\n0,0,1,0,7\r\n1,4,1000\r\n'
start_screen
start_program

about=$(window_named 'About Quillbee') || fail "no start-up window"
geometry "$about"
[ "$X,$Y,$WIDTH,$HEIGHT" = "278,216,469,337" ] || fail "start-up window at $X,$Y ($WIDTH x $HEIGHT), not centred"
wait_pixel $((X + 202)) $((Y + 84)) 50 C00000 || fail "the publisher's panel is not dark red"

xdotool windowfocus --sync "$about"
xdotool key --clearmodifiers alt+o
main=$(window_named Quillbee 10) || fail "no main window after Alt+O"
geometry "$main"
[ "$X,$Y,$WIDTH,$HEIGHT" = "193,164,638,439" ] || fail "main window at $X,$Y ($WIDTH x $HEIGHT), not centred"
xwininfo -id "$about" 2>/dev/null | grep -q IsViewable && fail "the start-up window is still shown"
mx=$X
my=$Y
# Info shows the start-up window again, where it stood, until OK.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+i
again=$(window_named 'About Quillbee' 10) || fail "Info did not show the about window"
geometry "$again"
[ "$X,$Y" = "278,216" ] || fail "the about window came back at $X,$Y"
xdotool windowfocus --sync "$again"
xdotool key --clearmodifiers alt+o
for _ in $(seq 50); do xwininfo -id "$again" 2>/dev/null | grep -q IsViewable || break; sleep 0.1; done
xwininfo -id "$again" 2>/dev/null | grep -q IsViewable && fail "OK did not close the about window"
xdotool windowfocus --sync "$main"
wait_pixel $((mx + 150)) $((my + 60)) 50 FFFFC0 || fail "no study table"

# Study mode: the factor 2 redraws the table.
shot $((mx + 144)) $((my + 48)) 489 321 "$work/fours.png"
xdotool mousemove --sync $((mx + 32)) $((my + 240)) click 1
sleep 0.3
shot $((mx + 144)) $((my + 48)) 489 321 "$work/twos.png"
if cmp -s <(convert "$work/fours.png" rgb:-) <(convert "$work/twos.png" rgb:-); then fail "the table did not change"; fi

# The fact 1 x 2 (second cell of the top row) opens its picture, which builds itself.
xdotool mousemove --sync $((mx + 291)) $((my + 128)) click 1
picture=$(picture_window "$main") || fail "no picture window after a click on a fact"
geometry "$picture"
[ "$X,$Y" = "315,230" ] || fail "picture window at $X,$Y, not centred"
# One object a row, two rows: the second row's cell fills after the one-second pause and the
# first row's sound; the second row's sound ends the picture.
built=
for _ in $(seq 80); do
  c=$(pixel $((X + 172)) $((Y + 68)))
  [ "$c" != FFFFFF ] && [ "$c" != 000000 ] && { built=1; break; }
  sleep 0.1
done
[ -n "$built" ] || fail "the picture did not build its second row"
sleep 1
xdotool mousemove --sync $((X + 268)) $((Y + 272)) click 1
for _ in $(seq 100); do xwininfo -id "$picture" 2>/dev/null | grep -q IsViewable || break; sleep 0.05; done
xwininfo -id "$picture" 2>/dev/null | grep -q IsViewable && fail "OK did not close the picture"

# Practice, with the factor 0 and no pause.
xdotool mousemove --sync $((mx + 34)) $((my + 106)) click 1
wait_pixel $((mx + 150)) $((my + 250)) 50 FFFFFF || fail "no practice picture in Practice mode"
xdotool mousemove --sync $((mx + 32)) $((my + 192)) click 1
xdotool mousemove --sync $((mx + 512)) $((my + 400)) click --repeat 20 --delay 40 1
sleep 0.3

# Enter starts a run: the command buttons go away and the keypad comes.
xdotool key --clearmodifiers Return
wait_pixel $((mx + 197)) $((my + 381)) 30 FFFF80 || fail "the command buttons are still there during a run"
# (inside the practice picture's focus mark, which lies over what the picture holds)
wait_pixel $((mx + 144 + 6)) $((my + 48 + 250)) 30 0000FF || fail "no keypad during a run"
# Five right answers (0) and three wrong ones (5), typed as a child does.
for key in 0 0 0 0 0 5 5 5; do xdotool type --delay 0 "$key"; sleep 0.05; done
sleep 3.5  # the three wrong answers' sounds

# Esc stops the run: the results, with a ribbon for 62 %.
xdotool key --clearmodifiers Escape
wait_pixel $((mx + 144 + 20)) $((my + 48 + 290)) 30 000000 || fail "no results"
shot $((mx + 144 + 96)) $((my + 48 + 120)) 162 177 "$work/ribbon.png"
orange=$(convert "$work/ribbon.png" -depth 8 txt:- | grep -o ' ([0-9]*,[0-9]*,[0-9]*' | tr -d ' (' |
  awk -F, '$1 > 200 && $2 > 90 && $2 < 200 && $3 < 90 { n++ } END { print n + 0 }')
[ "$orange" -gt 100 ] || fail "no honorable mention ribbon on the results ($orange orange points)"

# Enter reviews the three wrong answers; Enter steps through them, Esc stops at the last.
xdotool key --clearmodifiers Return
wait_pixel $((mx + 144 + 93)) $((my + 48 + 245)) 30 FF8080 || fail "no review"
xdotool key --clearmodifiers Return
sleep 0.2
xdotool key --clearmodifiers Return
sleep 0.2
xdotool key --clearmodifiers Escape
wait_pixel $((mx + 197)) $((my + 381)) 30 0000FF || fail "the idle view did not come back after the review"
[ "$(pixel $((mx + 144 + 93)) $((my + 48 + 245)))" = FFFFFF ] || fail "the review frame is still shown"

# Exit saves the options chosen and ends the program.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+x
expect_end
expected=$(printf '1\r\n3,2\r\n0,0,1,0,0\r\n1,4,0\r\n')
[ "$(cat "$work/program/vordan.ini")" = "$expected" ] || fail "saved options: $(od -c "$work/program/vordan.ini" | head -3)"
echo "1 passed, 0 failed"
