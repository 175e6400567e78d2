#!/usr/bin/env bash
# A child who listens follows a whole run with a real screen reader: the staged program on a
# virtual screen with a window manager, the accessibility bus and Orca, whose speech goes to
# speech-dispatcher's silent output. The child answers five problems as Orca says them (four
# right, one wrong; one digit pressed on the keypad through its accessible action), stops,
# hears the results and the ribbon, reviews the wrong answer, opens a fact picture from the study
# table by the keyboard and comes back to it, and reads the help by line, by paragraph and by its
# links. Each of these must be in what Orca said: the SPEECH OUTPUT lines of its debug file,
# printed at the end.

# Everything runs on a session bus of its own.
if [ -z "${QUILLBEE_ORCA_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "[  SKIPPED ] no dbus-run-session"; exit 0; }
  QUILLBEE_ORCA_SESSION=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v '^dbus-daemon\[' >&2)
fi

source "$(dirname "$0")/lib.sh"
need Xvfb xdotool xwininfo openbox orca speech-dispatcher dbus-send script
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "[  SKIPPED ] no accessibility bus ($launcher)"; exit 0; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "[  SKIPPED ] no python3-pyatspi"; exit 0; }
stage=$1

# A home of its own: Orca's settings, and speech-dispatcher sent to its dummy output module.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# Practice with the factor 7 and half a second's pause; the study table of 4.
copy_program "$stage" '1\r\n3,4\r\n0,0,1,0,7\r\n0,4,500\r\n'
start_screen
# Qt 6.4's accessibility bridge keeps a copy of each key until the screen reader has seen it,
# and never frees a copy whose window has gone meanwhile (OK closes the start-up window and the
# fact picture): a system library's leak, like those in lsan.supp.
{ cat "$(dirname "$0")/lsan.supp"; echo 'leak:libQt6Gui'; } > "$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp:print_suppressions=0"

helpers=()
stop_helpers() {
  local pidfile=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
  [ -f "$pidfile" ] && helpers+=("$(cat "$pidfile")")
  for p in "${helpers[@]}"; do kill "$p" 2>/dev/null || true; done
  # Orca takes a moment to close; it is gone before the test is.
  for p in "${helpers[@]}"; do
    for _ in $(seq 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
  done
  cleanup
}
trap stop_helpers EXIT

"$launcher" --launch-immediately >/dev/null 2>&1 &
helpers+=($!)
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
openbox >/dev/null 2>&1 &
helpers+=($!)

# Orca writes its debug lines to a terminal (script's) line by line, where a file would get them
# in blocks, long after they were said. Orca starts only where no process named orca runs for
# the same user, whichever session it belongs to; this one runs under the name of its
# interpreter, so that it stands in the way of no other.
pgrep -u "$(id -u)" -x orca >/dev/null && { echo "[  SKIPPED ] another Orca runs for this user"; exit 0; }
log=$work/orca.out
script -qfec "exec /usr/bin/python3 /usr/bin/orca --debug-file=/dev/stdout" "$log" >/dev/null 2>&1 &
helpers+=($!)
for _ in $(seq 50); do
  orca=$(pgrep -P "${helpers[-1]}" || true)
  [ -n "$orca" ] && break
  sleep 0.1
done
[ -n "$orca" ] && helpers+=("$orca")

# What Orca has said, one utterance a line (an utterance of several lines is cut to its first).
speech() {
  grep -a "SPEECH OUTPUT: '" "$log" 2>/dev/null | tr -d '\r' | sed -E -e "s/^.*SPEECH OUTPUT: '//" -e "s/' ?\{[^}]*\}$//"
}
heard=0
said_so_far() {
  echo "What Orca said:"
  speech | sed 's/^/  /'
}
fail() {
  echo "FAILED: $*"
  said_so_far
  exit 1
}
# Waits up to $2 seconds (10 unless given) for Orca to say something matching the regular
# expression $1 after what it said up to now; prints it.
hear() {
  local found
  for _ in $(seq $((${2:-10} * 10))); do
    found=$(speech | awk -v from="$heard" -v re="$1" 'NR > from && $0 ~ re { print NR "\t" $0; exit }')
    if [ -n "$found" ]; then
      heard=${found%%$'\t'*}
      echo "${found#*$'\t'}"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

if ! hear '^Screen reader on' 20 >/dev/null; then
  grep -q 'Another screen reader process is already running' "$log" &&
    { echo "[  SKIPPED ] another Orca runs for this user"; exit 0; }
  fail "Orca did not start"
fi

# A window by its title, once it is there: a search can stumble over a window that goes meanwhile.
find_window() {
  local w
  for _ in $(seq 50); do
    w=$(window_named "$1" 1 2>/dev/null) && [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.2
  done
  return 1
}

start_program
about=$(find_window 'About Quillbee') || fail "no start-up window"
hear '^About Quillbee' >/dev/null || fail "Orca did not say the about window"
xdotool windowactivate --sync "$about" 2>/dev/null || xdotool windowfocus --sync "$about"
xdotool key --clearmodifiers alt+o
main=$(find_window Quillbee) || fail "no main window after OK"
hear '^Quillbee frame' >/dev/null || fail "Orca did not say the main window"

# A screen reader's hands: `at press ROLE NAME` presses the object of that role and name through
# its accessible action; `at enabled ROLE NAME` tells whether it takes input.
cat > "$work/at.py" <<'EOF'
import sys
import pyatspi

def find(obj, role, name):
    if obj.getRoleName() == role and obj.name == name:
        return obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        found = child and find(child, role, name)
        if found:
            return found
    return None

def control(role, name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        found = app and app.name == "Quillbee" and find(app, role, name)
        if found:
            return found
    sys.exit("no %s %s" % (role, name))

command = sys.argv[1]
obj = control(sys.argv[2], sys.argv[3])
if command == "press":
    action = obj.queryAction()
    names = [action.getName(j) for j in range(action.nActions)]
    sys.exit(0 if "Press" in names and action.doAction(names.index("Press")) else 1)
if command == "enabled":
    sys.exit(0 if obj.getState().contains(pyatspi.STATE_SENSITIVE) else 1)
EOF
at() { /usr/bin/python3 "$work/at.py" "$@"; }

# Enter starts a run; each problem is answered as it is heard, the third one wrong.
xdotool key --clearmodifiers Return
wrong=
for n in 1 2 3 4 5; do
  problem=$(hear "^Problem $n: [0-9]+ times [0-9]+") || fail "Orca did not say problem $n"
  read -r a b <<< "$(sed -E 's/^Problem [0-9]+: ([0-9]+) times ([0-9]+).*/\1 \2/' <<< "$problem")"
  answer=$((a * b))
  if [ "$n" = 3 ]; then
    answer=$((answer / 10 * 10 + (answer % 10 + 1) % 10))  # the last digit one off
    wrong="$a $b $answer $((a * b))"
  fi
  typed=
  for ((i = 0; i < ${#answer}; i++)); do
    digit=${answer:i:1}
    typed+=$digit
    if [ "$n" = 2 ] && [ "$i" = 0 ]; then
      at press 'push button' "Type $digit" || fail "the keypad's $digit could not be pressed"
    else
      xdotool type --delay 0 "$digit"
    fi
    hear "^$a times $b equals $typed(, (right|wrong))?([ .]|$)" 5 >/dev/null || fail "Orca did not say the digit $digit of $a x $b"
  done
done
hear '^Problem 6: ' >/dev/null || fail "Orca did not say the problem after the fifth answer"

# Esc stops: the results and the ribbon (four of five right: second place).
xdotool key --clearmodifiers Escape
hear '^Results\. Problems Tried: 5\. Problems Correct: 4 \(80%\)\. Timer Off\. Second place ribbon' >/dev/null ||
  fail "Orca did not say the results and the ribbon"

# Enter reviews: the one wrong answer is the last entry, with Stop.
read -r a b given correct <<< "$wrong"
xdotool key --clearmodifiers Return
hear "^1 of 1: $a times $b\. Your Answer: $given\. Correct: $correct" >/dev/null ||
  fail "Orca did not say the reviewed entry"
# Esc ends the review: the empty practice picture says what Enter does there.
xdotool key --clearmodifiers Escape
hear '^Enter starts a practice run' >/dev/null || fail "Orca did not say what the idle practice picture is for"

# Study mode, and the fact 1 x 4 from the study table of 4, all from the keyboard, as a child
# who listens does: Shift+Tab from the practice picture goes to the selected mode, the arrow up
# to Study, Tab to the table, which says the fact the keyboard is on; the arrow right to the
# next fact, Enter opens its picture, said once it is built; Enter on OK closes it, and the
# table says the same fact again.
for _ in $(seq 50); do at enabled 'radio button' Study && break; sleep 0.1; done
xdotool key --clearmodifiers shift+Tab
sleep 0.3
xdotool key --clearmodifiers Up
hear '^Study' >/dev/null || fail "Orca did not say Study mode"
xdotool key --clearmodifiers Tab
hear '^0 times 4 equals 0\.?$' >/dev/null || fail "Orca did not say the study table's first fact"
xdotool key --clearmodifiers Right
hear '^1 times 4 equals 4\.?$' >/dev/null || fail "Orca did not say the fact the arrow went to"
xdotool key --clearmodifiers Return
picture=$(picture_window "$main") || fail "no picture window after Enter on the study table"
hear '^1 times 4 equals 4, 4 rows of 1' 15 >/dev/null || fail "Orca did not say the fact"
xdotool key --clearmodifiers Return
for _ in $(seq 50); do xwininfo -id "$picture" >/dev/null 2>&1 || break; sleep 0.1; done
hear '^1 times 4 equals 4\.?$' >/dev/null || fail "Orca did not say the fact the table is back on"

# The help, read as a child who listens reads it: F1 opens it with the caret at its start, on
# the first heading; the arrow down reads the next line; Ctrl+Down goes on to the next paragraph,
# the contents' heading (Orca 43 says nothing of a move by paragraph in a text: the arrow up reads
# the last line of the paragraph before, the arrow down the heading); Tab goes to the first link,
# Enter follows it to its topic, whose heading is said, and the arrow down reads on there.
xdotool key --clearmodifiers F1
help=$(find_window 'Quillbee Help') || fail "no help window after F1"
hear '^Help text read only text' >/dev/null || fail "Orca did not say the help's text"
hear '^Quillbee Help ?\.?$' >/dev/null || fail "Orca did not say the help's first heading"
xdotool key --clearmodifiers Down
hear '^Quillbee helps children learn the times tables' >/dev/null || fail "Orca did not read the help's first line"
xdotool key --clearmodifiers ctrl+Down
sleep 0.3
xdotool key --clearmodifiers Up
hear 'who like to read it themselves' >/dev/null || fail "Orca did not read the paragraph's last line"
xdotool key --clearmodifiers Down
hear '^Contents' >/dev/null || fail "Orca did not read the next paragraph"
xdotool key --clearmodifiers Tab
hear '^Getting started' >/dev/null || fail "Orca did not say the first link"
xdotool key --clearmodifiers Return
hear '^Getting started\.?$' >/dev/null || fail "Orca did not say the topic the link led to"
xdotool key --clearmodifiers Down
hear 'When Quillbee starts, a small window' >/dev/null || fail "Orca did not read on in the topic the link led to"
xdotool key --clearmodifiers Escape
for _ in $(seq 50); do xwininfo -id "$help" -stats 2>/dev/null | grep -q IsViewable || break; sleep 0.1; done
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+x
expect_end

said_so_far
echo "1 passed, 0 failed"
