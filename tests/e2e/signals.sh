#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the program within a second at any moment (during the pause
# after an answer, while a fact picture builds itself, idle after a sound, while the box that
# says the options could not be saved is up at Exit, while it waits for a print server that never
# answers or that stopped after saying which printer is the default), with 128 + the signal, and
# the options file stays as it was. A limit on the size of files does not end it as it starts.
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

# The program with the options $1, started by the command that follows (the program itself
# when none), up to its main window.
run_with() {
  rm -rf "$work/program"
  copy_program "$stage" "$1"
  cp "$work/program/vordan.ini" "$work/options"
  start_program "${@:2}"
  ok_to_main_window
  xdotool windowfocus --sync "$main"
}

# Started with its output going to a file, as a desktop session's log does, and without
# XDG_RUNTIME_DIR, Qt writes a warning while the program starts. Under a limit that lets no file
# grow (ulimit -f 0) that write fails, and the program comes up all the same.
run_with '0\r\n3,4\r\n0,0,1,0,1\r\n0,4,0\r\n' \
  env -u XDG_RUNTIME_DIR bash -c 'exec "$0" > "$1" 2>&1' "$work/program/quillbee" "$work/output"
grep -q XDG_RUNTIME_DIR "$work/output" || fail "Qt wrote no warning at the start: $(cat "$work/output")"
end_by TERM 15
run_with '0\r\n3,4\r\n0,0,1,0,1\r\n0,4,0\r\n' \
  env -u XDG_RUNTIME_DIR bash -c 'ulimit -f 0; exec "$0" > "$1" 2>&1' "$work/program/quillbee" "$work/output"
end_by TERM 15

# While the box at Exit says the options could not be saved (no file may grow): the box and the
# main window both have the title Quillbee.
for signal in "INT 2" "TERM 15" "HUP 1"; do
  run_with '1\r\n3,4\r\n0,0,1,0,0\r\n0,4,0\r\n' bash -c 'ulimit -f 0; exec "$0"' "$work/program/quillbee"
  xdotool key --clearmodifiers alt+x
  for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --name '^Quillbee$' 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.05
  done
  [ "$(xdotool search --onlyvisible --name '^Quillbee$' 2>/dev/null | wc -l)" -ge 2 ] || fail "no box at Exit"
  # shellcheck disable=SC2086
  end_by $signal
done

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

# Practice mode with the factor Random; the worksheet button, then OK in its confirmation box.
print_worksheet() {
  run_with '1\r\n3,1\r\n0,0,1,0,-1\r\n0,4,1000\r\n'
  geometry "$main"
  xdotool mousemove --sync $((X + (7440 + 1320 + 307) / 15)) $((Y + (720 + 960 + 307) / 15)) click 1
  local box
  box=$(window_named 'Print Worksheet' 10) || fail "no confirmation box"
  xdotool windowfocus --sync "$box"
  xdotool key Return
}

# During the print wait on a print server that takes the connection and never answers.
perl -MIO::Socket::UNIX -e '$s = IO::Socket::UNIX->new(Type => SOCK_STREAM(), Local => $ARGV[0], Listen => 16)
  or die; open(my $ready, ">", $ARGV[1]); close($ready); sleep 600' "$work/silent.sock" "$work/silent.ready" &
silent=$!
for _ in $(seq 100); do [ -e "$work/silent.ready" ] && break; sleep 0.05; done
export CUPS_SERVER=$work/silent.sock
print_worksheet
sleep 1.5
end_by TERM 15
kill "$silent"

# During the print wait on a print server that stopped right after it said which printer is
# the default: the program's worker is then stuck in the print server's library.
if [ "$(id -u)" != 0 ] || [ ! -x /usr/sbin/cupsd ] || [ ! -e /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ]; then
  # Every other moment has been checked by now: only this last one is left out, and the test
  # still counts as run.
  echo "not checked here: a print server that stops (cupsd with a queue of its own needs root and cups-pdf)"
  exit 0
fi
cups=$(mktemp -d /tmp/quillbee-signals-XXXXXX)
chmod 755 "$cups"
mkdir -p "$cups/log"
printf 'ServerRoot %s\nRequestRoot %s/spool\nCacheDir %s/cache\nStateDir %s/run\nAccessLog %s/log/access_log
ErrorLog %s/log/error_log\nPageLog %s/log/page_log\nPrintcap %s/printcap\nSystemGroup root\nFileDevice No\n' \
  "$cups" "$cups" "$cups" "$cups" "$cups" "$cups" "$cups" "$cups" > "$cups/cups-files.conf"
printf 'Listen %s/cups.sock\nAccessLogLevel all\nBrowsing No\nBrowseLocalProtocols none\nDefaultAuthType None\nWebInterface No
<Location />\n  Order allow,deny\n  Allow localhost\n</Location>
<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n' "$cups" > "$cups/cupsd.conf"
env -u TMPDIR /usr/sbin/cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" &
cupsd=$!
stop_cups() {
  kill -CONT "$cupsd" 2>/dev/null || true
  kill "$cupsd" 2>/dev/null || true
  wait "$cupsd" 2>/dev/null || true
  rm -rf "$cups" || true
}
trap 'stop_cups; cleanup' EXIT
export CUPS_SERVER=$cups/cups.sock
for _ in $(seq 100); do lpstat -r 2>/dev/null | grep -q 'is running' && break; sleep 0.1; done
lpadmin -p PDF -v cups-pdf:/quillbee-signals -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
lpadmin -d PDF
: > "$cups/log/access_log"
print_worksheet
# The lookup ends with the printer's attributes (its state, then its paper); the job comes after.
for _ in $(seq 2000); do
  [ "$(grep -c 'Get-Printer-Attributes' "$cups/log/access_log")" -ge 2 ] && break
done
kill -STOP "$cupsd"
grep -q 'Create-Job' "$cups/log/access_log" && fail "the print server stopped only after the job was made"
sleep 1.5
end_by TERM 15
