#!/usr/bin/env bash
# A child who listens, with a real screen reader: the staged program on a virtual screen with a
# window manager, the accessibility bus and Orca, whose speech goes to speech-dispatcher's silent
# output. In English and in Polish, the child reads the About box's contact text by its caret;
# hears what the idle practice picture is for, the buttons once each with their captions, and the
# delay bar's value as its label shows it, then makes the pause longer; answers five problems as
# Orca says them (one digit typed ahead during a pause, the picture's whole state heard on coming
# back to it), stops and hears the results and what Enter does, reviews; stops a run with nothing
# answered, and lets the clock run out; opens fact pictures from the study table by the keys
# (said as they open; closed by Enter at once and by Esc) and by a click; and reads the help by
# line, by paragraph and by its links, on to its buttons. Each of these must be in what Orca said:
# the SPEECH OUTPUT lines of its debug file, printed at the end. The expected words are the
# program's own, taken from its translations (said.py).

# Everything runs on a session bus of its own.
if [ -z "${QUILLBEE_ORCA_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "FAILED: no dbus-run-session (make test installs it)"; exit 1; }
  QUILLBEE_ORCA_SESSION=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v '^dbus-daemon\[' >&2)
fi

source "$(dirname "$0")/lib.sh"
# Everything it needs comes with make test (scripts/install-deps.sh): what is missing fails it.
for tool in Xvfb xdotool xwininfo openbox orca speech-dispatcher dbus-send script; do
  command -v "$tool" >/dev/null || fail "no $tool (make test installs it)"
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "no accessibility bus ($launcher)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "no python3-pyatspi"
stage=$1
said_py="$(dirname "$0")/said.py"

# A home of its own: Orca's settings, and speech-dispatcher sent to its dummy output module.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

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
# in blocks, long after they were said. One Orca runs for each user: Orca names its process
# "orca" as it starts and refuses to start while another process of that name runs for the same
# user, whichever session, bus or screen it belongs to. So this one cannot start beside the
# user's own screen reader, nor beside this test run by the same user from another build at the
# same time; it says so and skips there. On CI nothing else runs, and it never skips.
another_orca() {
  if [ -n "${CI:-}" ]; then fail "another Orca runs for this user"; fi
  echo "[  SKIPPED ] another Orca runs for this user (one Orca runs for each user)"
  exit 0
}
pgrep -u "$(id -u)" -x orca >/dev/null && another_orca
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
# How far what Orca said has been heard, kept in a file: a `$(hear ...)` runs in a subshell of its
# own, and what it heard must count for the next one too.
echo 0 >"$work/heard"
heard_so_far() { cat "$work/heard"; }
said_so_far() {
  echo "What Orca said:"
  speech | sed 's/^/  /'
}
fail() {
  echo "FAILED: $*"
  [ -n "${listening_for:-}" ] && echo "(last listened for: $listening_for)"
  said_so_far
  exit 1
}
# Waits up to $3 seconds (10 unless given) for Orca to say something after what it said up to now
# that matches the regular expression $2 (with $1 "match") or does not (with $1 "other", and is not
# empty); prints it.
listen() {
  local found
  listening_for=$2
  for _ in $(seq $((${3:-10} * 10))); do
    found=$(speech | awk -v from="$(heard_so_far)" -v re="$2" -v mode="$1" \
      'NR > from && (mode == "match" ? $0 ~ re : ($0 !~ re && $0 != "")) { print NR "\t" $0; exit }')
    if [ -n "$found" ]; then
      echo "${found%%$'\t'*}" >"$work/heard"
      echo "${found#*$'\t'}"
      return 0
    fi
    sleep 0.1
  done
  return 1
}
# What matches $1, within $2 seconds.
hear() { listen match "$1" "${2:-10}"; }

if ! hear '^Screen reader on' 20 >/dev/null; then
  grep -q 'Another screen reader process is already running' "$log" && another_orca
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

# ---- What the program says, in the language of the run ----
lang=C
t() { /usr/bin/python3 "$said_py" "$lang" "$@"; }           # a text: t CONTEXT SOURCE [ARG...]
r() { /usr/bin/python3 "$said_py" --regex "$lang" "$@"; }   # the same as a regular expression
key_of() { local c; c=$(t "$@"); c=${c#*&}; c=${c:0:1}; echo "${c,,}"; }  # its access key
# "left control", "tab", "return" ...: what Orca says of a key itself.
echo_re='^(left |right )?(control|shift|alt|tab|return|escape|F1|space|[0-9])[ .]?$'
# The next thing Orca says that is not the name of a key.
hear_text() { listen other "$echo_re" "${1:-10}"; }
# How often Orca said what matches $2 since the utterance numbered $1.
times_said() { speech | awk -v from="$1" -v re="$2" 'NR > from && $0 ~ re { n++ } END { print n + 0 }'; }
k() { xdotool key --clearmodifiers "$@"; }

# One child's whole session in one language (LC_ALL $1, the translation $2: C for English): the
# About box, practice from the keyboard with every way a run ends, the study table and its fact
# pictures by the keys and by the mouse, and the help.
session() {
  local locale=$1
  lang=$2
  echo "---- $locale"
  # Practice with the factor 7, counting down from 1:00, a pause of 1.5 seconds (time enough for a
  # digit typed during it to reach the program through the screen reader on a busy machine); the
  # study table of 4.
  copy_program "$stage" '1\r\n3,4\r\n0,0,1,0,7\r\n2,2,1500\r\n'
  LC_ALL=$locale start_program
  local times right mark
  times=$(t Spoken times)
  right=$(r Spoken '%1, right' '(.*)')

  # The About box: the contact text has the focus, and its caret reads it line by line; Tab goes
  # on to OK.
  local about_title
  about_title=$(t frmAbout 'About Quillbee')
  hear "^$(r frmAbout 'About Quillbee') dialog" 20 >/dev/null || fail "Orca did not say the about window"
  hear "^$(r frmAbout Contact) read only text" >/dev/null || fail "Orca did not say the contact text"
  hear '^Brightleaf Learning Software' >/dev/null || fail "Orca did not read the contact text's first line"
  k Down
  hear '^P\.O\. Box 4127' >/dev/null || fail "the arrow down did not read the contact text's second line"
  k Down
  hear '^Maple Falls, WA 98266' >/dev/null || fail "the arrow down did not read the contact text's third line"
  k Tab
  hear "^$(r --plain frmAbout '&OK') push button" >/dev/null || fail "Tab did not go on to OK"
  k "alt+$(key_of frmAbout '&OK')"
  main=$(find_window Quillbee) || fail "no main window after OK"
  hear '^Quillbee frame' >/dev/null || fail "Orca did not say the main window"
  sleep 0.5

  # The practice picture at idle says what Enter does there.
  k Tab
  sleep 0.3
  k Tab
  hear "^$(r frmTable 'Practice problem') image" >/dev/null || fail "Orca did not say the practice picture"
  hear "^$(r frmTable 'Enter starts a practice run')" >/dev/null || fail "the idle practice picture did not say what Enter does"
  # The captions beside the two buttons are said with them, once each.
  local start_label print_label
  start_label=$(r frmTable 'Start Practice')
  print_label=$(r frmTable 'Print Worksheet')
  mark=$(heard_so_far)
  k Tab
  hear "^$start_label push button" >/dev/null || fail "Orca did not say the Start button"
  k Tab
  hear "^$print_label push button" >/dev/null || fail "Orca did not say the print button"
  sleep 0.5
  [ "$(times_said "$mark" "$print_label")" = 1 ] || fail "the print button's caption was said other than once"
  [ "$(times_said "$mark" "$start_label")" = 1 ] || fail "the Start button's caption was said other than once"
  # The delay bar says its value as its label shows it, and the arrow to the right makes the
  # pause longer, said where the focus goes: the practice picture.
  k Tab
  sleep 0.3
  k Tab
  sleep 0.3
  k Tab
  hear "^$(r frmTable Delay) scroll bar" >/dev/null || fail "Orca did not say the delay bar"
  hear "^$(r Practice '%1 sec' "1$(r Writing .)50")\.?$" >/dev/null || fail "the delay bar did not say its value as its label shows it"
  k Right
  hear "^$(r Spoken 'Pause %1' "$(r Practice '%1 sec' "1$(r Writing .)55")")" >/dev/null ||
    fail "the longer pause was not said"

  # A run from the keyboard: Enter starts it (the focus is on the practice picture), each problem
  # is answered as it is heard. The second answer is followed at once by a digit for the next
  # problem, typed during the pause: that problem is said before the digit.
  k Return
  local n=1 a b problem answer typed tried=0 correct=0 said
  local problem_re
  problem_re() { r Spoken 'Problem %1: %2' "$1" "([0-9]+) $times ([0-9]+)"; }
  while [ "$n" -le 5 ]; do
    if [ "$n" = 3 ]; then
      # The digit typed ahead was taken for problem 3, which was said first.
      problem=$(hear "^$(problem_re 3)\. [0-9]+ $times [0-9]+$(r Spoken '%1 equals %2' '' '1')" 10) ||
        fail "problem 3 was not said before the digit typed during the pause"
      read -r a b <<< "$(sed -E "s/^$(problem_re 3).*/\1 \2/" <<< "$problem")"
      typed=1
    else
      problem=$(hear "^$(problem_re "$n")\.?$" 10) || fail "Orca did not say problem $n"
      read -r a b <<< "$(sed -E "s/^$(problem_re "$n").*/\1 \2/" <<< "$problem")"
      typed=
    fi
    answer=$((a * b))
    if [ "$n" = 4 ]; then
      # Shift+Tab and Tab during problem 4: back on the picture, all it shows is heard.
      k shift+Tab
      sleep 0.5
      k Tab
      hear "^$(r frmTable 'Practice problem') image" >/dev/null || fail "Orca did not say the practice picture again"
      hear "^$(problem_re 4)\. $(r Spoken 'Tried %1, correct %2' $tried $correct)\. $(r Spoken '%1 left' '[0-9]+:[0-9][0-9]')\.$" >/dev/null ||
        fail "back on the practice picture, Orca did not say all it shows"
    fi
    while [ "${#typed}" -lt "${#answer}" ]; do
      typed+=${answer:${#typed}:1}
      xdotool type --delay 0 "${answer:$((${#typed} - 1)):1}"
    done
    if [ "$n" = 2 ]; then xdotool type --delay 0 1; fi
    if [ "$n" = 3 ] && [ "${#answer}" = 1 ]; then
      said=$problem  # judged at the digit typed ahead
    else
      said=$(hear "^$a $times $b$(r Spoken '%1 equals %2' '' '')[0-9]+, " 5) || fail "Orca did not say the answer to problem $n"
    fi
    tried=$((tried + 1))
    [[ $said =~ $right ]] && correct=$((correct + 1))
    n=$((n + 1))
  done
  hear "^$(problem_re 6)" >/dev/null || fail "Orca did not say the problem after the fifth answer"
  # Esc stops: the results, and the button that Enter presses.
  k Escape
  local results_re
  results_re="^$(r Spoken Results)\. $(r Practice 'Problems Tried: %1' $tried)\. $(r Practice 'Problems Correct: %1 (%2)' $correct '[^)]*')\..*"
  if [ "$correct" -lt 5 ]; then
    hear "${results_re}$(r Spoken 'Enter: %1' "$(r --plain frmTable '&Review')")" >/dev/null ||
      fail "Orca did not say the results and that Enter reviews them"
    k Return
    hear "^$(r Spoken '%1 of %2: %3. Your Answer: %4. Correct: %5' 1 "$((tried - correct))" "[0-9]+ $times [0-9]+" '[0-9]+' '[0-9]+')" >/dev/null ||
      fail "Orca did not say the reviewed entry"
  else
    hear "${results_re}$(r Spoken 'Enter: %1' "$(r --plain frmTable '&OK')")" >/dev/null || fail "Orca did not say the results"
    k Return
  fi
  k Escape
  hear "^$(r frmTable 'Enter starts a practice run')" >/dev/null || fail "Orca did not say what the idle practice picture is for"

  # Stopped with nothing answered.
  k Return
  hear "^$(problem_re 1)" >/dev/null || fail "Orca did not say the first problem"
  k Escape
  hear "^$(r Spoken 'Practice stopped')" >/dev/null || fail "Orca did not say that practice stopped"

  # Stopped by the clock: the time is up, then the results; OK says the picture again. The
  # count-down is made as short as it goes first: Tab to its spin button, the arrow down.
  for _ in 1 2 3 4; do
    k Tab
    sleep 0.3
  done
  hear "^$(r frmTable 'Count-down length in minutes') 1:00 spin button" >/dev/null || fail "Orca did not say the count-down length"
  k Down
  hear '^0:30' >/dev/null || fail "Orca did not say the shorter count-down"
  k Return
  problem=$(hear "^$(problem_re 1)" 5) || fail "Orca did not say the first problem"
  read -r a b <<< "$(sed -E "s/^$(problem_re 1).*/\1 \2/" <<< "$problem")"
  xdotool type --delay 0 "$((a * b))"
  hear "^$(r Spoken 'Time is up')\. $(r Spoken Results)\. .*$(r Spoken 'Enter: %1' "$(r --plain frmTable '&OK')")" 40 >/dev/null ||
    fail "Orca did not say that the time was up, then the results"
  k Return
  hear "^$(r frmTable 'Practice problem') image" >/dev/null || fail "after OK, Orca did not say the practice picture"
  hear "^$(r frmTable 'Enter starts a practice run')" >/dev/null || fail "after OK, the idle practice picture did not say what Enter does"

  # Study mode, from the keyboard: Shift+Tab goes to the selected mode, the arrow up to Study, Tab
  # to the table, which says the fact the keyboard is on.
  for _ in $(seq 50); do at enabled 'radio button' "$(t --plain frmTable Study)" && break; sleep 0.1; done
  k shift+Tab
  sleep 0.3
  k Up
  hear "^$(r frmTable Study)" >/dev/null || fail "Orca did not say Study mode"
  k Tab
  local fact1 fact2 fact3
  fact1=$(r Spoken '%1 equals %2' "1 $times 4" 4)
  fact2=$(r Spoken '%1 equals %2' "2 $times 4" 8)
  fact3=$(r Spoken '%1 equals %2' "3 $times 4" 12)
  hear "^$(r Spoken '%1 equals %2' "0 $times 4" 0)\.?$" >/dev/null || fail "Orca did not say the study table's first fact"
  k Right
  hear "^$fact1\.?$" >/dev/null || fail "Orca did not say the fact the arrow went to"
  # Enter opens its picture: the fact is said as the window opens. Enter pressed at once closes it
  # once it is built, and the table says its fact again.
  k Return
  picture=$(picture_window "$main") || fail "no picture window after Enter on the study table"
  hear "^$(r frmHMath 'Fact picture') dialog $(r Spoken '%1, %2 rows of %3' "$fact1" 4 1)" >/dev/null ||
    fail "Orca did not say the fact as its picture opened"
  k Return
  for _ in $(seq 100); do xwininfo -id "$picture" >/dev/null 2>&1 || break; sleep 0.1; done
  hear "^$fact1\.?$" 15 >/dev/null || fail "Orca did not say the fact the table is back on"
  # Esc closes a picture, once it is built, as OK does.
  k Right
  hear "^$fact2\.?$" >/dev/null || fail "Orca did not say the next fact"
  k Return
  picture=$(picture_window "$main") || fail "no picture window for the second fact"
  hear "^$(r Spoken '%1, %2 rows of %3' "$fact2" 4 2)" 15 >/dev/null || fail "Orca did not say the fact once its picture was built"
  k Escape
  for _ in $(seq 50); do xwininfo -id "$picture" >/dev/null 2>&1 || break; sleep 0.1; done
  xwininfo -id "$picture" >/dev/null 2>&1 && fail "Esc did not close the fact picture"
  hear "^$fact2\.?$" >/dev/null || fail "after Esc, Orca did not say the fact the table is back on"
  # A click on a fact opens its picture too; after a click on OK, the table says the fact again.
  xdotool mousemove --window "$main" $((144 + 489 * 7 / 10)) $((48 + 321 / 4)) click 1
  picture=$(picture_window "$main") || fail "no picture window after a click on the study table"
  hear "^$(r Spoken '%1, %2 rows of %3' "$fact3" 4 3)" 15 >/dev/null || fail "Orca did not say the clicked fact once built"
  xdotool mousemove --window "$picture" 268 272 click 1
  for _ in $(seq 50); do xwininfo -id "$picture" >/dev/null 2>&1 || break; sleep 0.1; done
  hear "^$fact3\.?$" >/dev/null || fail "after a click, Orca did not say the fact the table is back on"

  # The help, read as a child who listens reads it: F1 opens it with the caret on its first
  # heading; the arrow down reads the next line; Ctrl+Down moves to the next paragraph, which is
  # said; Tab goes to the first link, said as a link; Enter follows it to its topic, which is said,
  # and the arrow down reads on there without the text being named again; Tab at last reaches the
  # Contents and Close buttons.
  local help_text first_heading contents_heading first_link topic_line
  if [ "$lang" = C ]; then
    first_heading='Quillbee Help'; contents_heading='Contents'; first_link='Getting started'
    topic_line='When Quillbee starts, a small window'
  else
    first_heading='Pomoc programu Quillbee'; contents_heading='Spis treści'; first_link='Na początek'
    topic_line='Kiedy Quillbee się uruchamia'
  fi
  help_text=$(r quillbee::HelpViewer 'Help text')
  k F1
  help=$(find_window "$(t quillbee::HelpViewer 'Quillbee Help')") || fail "no help window after F1"
  hear "^$help_text read only text" >/dev/null || fail "Orca did not say the help's text"
  hear "^$first_heading ?\.?$" >/dev/null || fail "Orca did not say the help's first heading"
  k Down
  hear_text >/dev/null || fail "Orca did not read the help's second line"
  mark=$(heard_so_far)
  k ctrl+Down
  hear_text | grep -q "^$contents_heading" || fail "Orca did not say the paragraph Ctrl+Down went to"
  k Tab
  hear "^$first_link link" >/dev/null || fail "Orca did not say the first link as a link"
  k Return
  hear "^$first_link ?\.?$" >/dev/null || fail "Orca did not say the topic the link led to"
  k Down
  hear "^$topic_line" >/dev/null || fail "Orca did not read on in the topic the link led to"
  [ "$(times_said "$mark" "selected|^$help_text")" = 0 ] || fail "the help said a link as selected text, or named its text again"
  for _ in $(seq 40); do
    k Tab
    sleep 0.15
    [ "$(times_said "$mark" "^$(r --plain quillbee::HelpViewer '&Contents') push button")" = 0 ] || break
  done
  hear "^$(r --plain quillbee::HelpViewer '&Contents') push button" 2 >/dev/null || fail "Tab did not reach the Contents button"
  k Tab
  hear "^$(r --plain quillbee::HelpViewer 'Cl&ose') push button" >/dev/null || fail "Tab did not reach the Close button"
  k Escape
  for _ in $(seq 50); do xwininfo -id "$help" -stats 2>/dev/null | grep -q IsViewable || break; sleep 0.1; done
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  k "alt+$(key_of frmTable 'E&xit')"
  expect_end
}

session C.UTF-8 C
session pl_PL.UTF-8 pl

said_so_far
echo "1 passed, 0 failed"
