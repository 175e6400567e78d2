# Shared steps of the end-to-end tests: a virtual screen, a copy of the staged program folder
# with options of its own, and what a person sees of the screen. Source it; it sets -euo.
set -euo pipefail

# The program in its own English, whatever language this machine is set to.
export LC_ALL=C.UTF-8
unset LANGUAGE

# Without a session bus address, D-Bus would start a bus through the X server (autolaunch): a
# fork of the threaded program whose child can hang for good in the sanitizers' allocator, and
# the program with it. An address that leads nowhere makes the program go on without a bus at
# once, as it does on a desktop that has none. A test that needs a bus starts its own.
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/quillbee-test-no-bus

fail() { echo "FAILED: $*"; exit 1; }

need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "[  SKIPPED ] no $tool"; exit 0; }
  done
}

work=$(mktemp -d)
chmod 755 "$work"
app=
xvfb=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A virtual screen of 1024 x 768 on a free display; DISPLAY points at it.
start_screen() {
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  local display
  read -r -t 10 display <&3 || fail "Xvfb did not start"
  export DISPLAY=:$display
  unset QT_QPA_PLATFORM
  export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp:print_suppressions=0"
}

# The program folder copied to $work/program with `options` as its vordan.ini.
copy_program() {
  local stage=$1 options=$2
  mkdir -p "$work/program"
  cp -r "$stage"/. "$work/program/"
  printf '%b' "$options" > "$work/program/vordan.ini"
}

# Starts a program (the copied one unless given) in the background; $app is its process.
start_program() {
  "${@:-$work/program/quillbee}" &
  app=$!
}

# The first visible window whose title is exactly $1.
window_named() {
  timeout "${2:-15}" xdotool search --sync --onlyvisible --name "^$1\$" | head -1
}

# OK on the start-up window of the program just started; the main window it brings up in $main.
ok_to_main_window() {
  local about
  about=$(window_named 'About Quillbee') || fail "no start-up window"
  xdotool windowfocus --sync "$about"
  xdotool key --clearmodifiers alt+o
  main=$(window_named Quillbee 10) || fail "no main window after OK"
}

# The fact picture window (394 x 307) once it is there, other than the window $1; waits up to
# five seconds, or $2 tries of 0.05 s.
picture_window() {
  local w
  for _ in $(seq "${2:-100}"); do
    for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
      [ "$w" = "$1" ] && continue
      if xdotool getwindowgeometry "$w" 2>/dev/null | grep -q 'Geometry: 394x307'; then echo "$w"; return 0; fi
    done
    sleep 0.05
  done
  return 1
}

# X and Y of a window's top-left corner, WIDTH and HEIGHT, as shell variables.
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }

# The colour of the screen at (x, y) as RRGGBB.
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-Fa-f]\{6\}' | tr -d '#' |
    tr 'a-f' 'A-F'
}

# Waits (up to $3 tenths of a second, 100 by default) until the screen at (x, y) is RRGGBB $4.
wait_pixel() {
  local x=$1 y=$2 tries=${3:-100} colour=$4
  for _ in $(seq "$tries"); do
    [ "$(pixel "$x" "$y")" = "$colour" ] && return 0
    sleep 0.1
  done
  return 1
}

# A screenshot of an area of the screen, for comparing two moments.
shot() { import -window root -crop "$3x$4+$1+$2" "$5" 2>/dev/null; }

# Ends with the program: it must be gone within five seconds and have ended without error.
expect_end() {
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "the program did not end"
  wait "$app" || fail "the program ended with an error"
  app=
}
