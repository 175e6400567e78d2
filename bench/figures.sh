#!/usr/bin/env bash
# Every figure of the program in one table, each beside its floor and its goal: the benchmarks,
# then what a child sees and feels of the real program, driven through an X server as a child
# would (bench/xdrive), beside windows built by the same compiler that do the least the program
# does: a bare Qt Widgets window (never draws text) and a text floor (a line edit).
#   bench/figures.sh BUILD_DIR [RUNS] [--display :N]
# Without --display (or QUILLBEE_BENCH_DISPLAY) a virtual screen of its own on a free display.
# A given display must have no window manager (windows stand where the program puts them). The
# sound path is the machine's own: no driver is forced. Where `pulseaudio` is installed, the
# sound figures are measured a second time through a private PulseAudio with a null sink.
set -euo pipefail

display=${QUILLBEE_BENCH_DISPLAY:-}
args=()
while [ $# -gt 0 ]; do
  case $1 in
    --display) display=$2; shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
build=${args[0]:?usage: figures.sh BUILD_DIR [RUNS] [--display :N]}
runs=${args[1]:-41}          # start-up: runs of each program, taking turns
key_runs=${KEY_RUNS:-7}      # fresh starts of the program and its floor for the keys
later=${LATER_DIGITS:-10}    # later digits after each fresh start
exit_runs=${EXIT_RUNS:-5}
idle_window=${IDLE_WINDOW:-30}
bench=$build/bench
xdrive=$bench/xdrive
work=$(mktemp -d)
log=$build/figures.log
: >"$log"
xvfb=
pulse=
cleanup() {
  if [ -n "$pulse" ]; then kill "$pulse" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

rows=()
# figure, Quillbee, floor, ratio, goal, met
row() { rows+=("$(printf '| %-66s | %-14s | %-36s | %-8s | %-22s | %-4s |' "$@")"); }

num() { awk -v v="$1" 'BEGIN { printf (v == "" ? "-" : "%.1f"), v }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print ""; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b <= 0) print "-"; else printf "%.2fx", a / b }'; }
# Whether a figure is at most its limit: "yes", "no", or "-" when it failed.
at_most() { awk -v v="${1%x}" -v g="$2" 'BEGIN { if (v == "" || v == "-") print "-"; else print (v + 0 <= g + 0 ? "yes" : "no") }'; }
mb() { awk -v k="$1" 'BEGIN { if (k == "") print "-"; else printf "%.1f MB", k / 1024 }'; }

# --- The benchmarks: the time of one iteration, or the counters a benchmark reports ----------
bench_goal() {
  case $1 in
    BM_WorksheetPageToPdf*) echo "under 50 ms" ;;
    BM_WaitSecondsCpuShare*) echo "under 1 % of a core" ;;
    BM_FirstShow*) echo "under 2 ms" ;;
    *) echo "" ;;
  esac
}
bench_met() {
  case $2 in error:*) echo no; return ;; esac
  case $1 in
    BM_WorksheetPageToPdf*) at_most "${2% ms}" 50 ;;
    BM_WaitSecondsCpuShare*) at_most "${2#cpu_percent=}" 1 ;;
    BM_FirstShow*) case $2 in *" us") at_most "${2% us}" 2000 ;; *" ms") at_most "${2% ms}" 2 ;; *) echo no ;; esac ;;
    *) echo "" ;;
  esac
}
SDL_AUDIODRIVER=dummy "$bench/quillbee_bench" --benchmark_format=json 2>>"$log" >"$work/bench.json"
while IFS=$'\t' read -r name value; do
  row "$name" "$value" "" "" "$(bench_goal "$name")" "$(bench_met "$name" "$value")"
done < <(awk '
  function flush() { if (name != "") print name "\t" (extra != "" ? substr(extra, 2) : sprintf("%.3g %s", t, unit)) }
  /"benchmarks"/ { on = 1; next }
  !on { next }
  /^ *\{/ { name = ""; extra = ""; next }
  /^ *\}/ { flush(); name = ""; next }
  {
    line = $0; gsub(/^ *"|",?$|,$/, "", line)
    key = line; sub(/".*/, "", key)
    value = line; sub(/^[^:]*: *"?/, "", value)
    if (key == "name") { name = value; gsub(/\/(iterations|real_time|threads|min_time|repeats)[^\/]*/, "", name) }
    else if (key == "real_time") t = value
    else if (key == "time_unit") unit = value
    else if (key == "error_message") extra = " error: " value
    else if (key !~ /^(family_index|per_family_instance_index|run_name|run_type|repetitions|repetition_index|threads|iterations|cpu_time|error_occurred|aggregate_name|aggregate_unit|label)$/)
      extra = extra sprintf(" %s=%.2f", key, value)
  }' "$work/bench.json")

# --- The screen -------------------------------------------------------------------------------
if [ -n "$display" ]; then
  export DISPLAY=$display
  screen="the X display $display"
else
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 10 number <&3 || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$number
  screen="Xvfb $(dpkg-query -W -f='${Version}' xvfb 2>/dev/null), 1024x768x24, no window manager"
fi
unset QT_QPA_PLATFORM SDL_AUDIODRIVER

# The program from a scratch folder; every run starts from the same options: Study mode (the
# child picks Practice), factor 0 (every answer is one digit), no clock, a pause of 0.2 s.
cp -r "$build/stage" "$work/program"
quillbee=$work/program/quillbee
fresh() { printf '0\r\n3,7\r\n0,0,1,0,0\r\n0,4,200\r\n' >"$work/program/vordan.ini"; }
# One run of xdrive: its answer on standard output, its words and the program's in the log.
drive() {
  fresh
  echo "== xdrive $*" >>"$log"
  "$xdrive" "$@" 2>>"$log" || echo "   (failed)" >>"$log"
}

# --- The program's file: its size, and what one language adds to it -------------------------
# A language adds the words of its pictures (their compressed sizes, from the pictures' table) and
# its translation, which rcc compresses into the program as the build does.
rcc=$(cat "$build/bench/rcc-path" 2>/dev/null || true)
language_bytes() {
  local language=$1 list=$work/language.qrc words qm=0
  words=$(awk -v l="\"$language/" 'index($0, l) { sub(/},?$/, ""); n = split($0, f, ", "); total += f[n] } END { print total + 0 }' \
    "$build/pictures/BuiltPictures_data.cpp")
  if [ -n "$rcc" ] && [ -e "$build/src/quillbee_$language.qm" ]; then
    # rcc finds a file relative to the list's own folder: the translation by its whole path.
    printf '<RCC><qresource prefix="/l"><file>%s</file></qresource></RCC>\n' "$(realpath "$build/src/quillbee_$language.qm")" >"$list"
    "$rcc" --binary "$list" -o "$work/language.rcc" 2>>"$log" && qm=$(wc -c <"$work/language.rcc")
  fi
  echo $((words + qm))
}
program_bytes=$(stat -c %s "$build/stage/quillbee")
pictures_bytes=$(stat -c %s "$build/stage/pictures.dat" 2>/dev/null || echo 0)
file_bytes=$((program_bytes + pictures_bytes))
megabytes() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1048576 }'; }
row "the program's files, $(ls "$build"/src/quillbee_*.qm 2>/dev/null | wc -l) languages besides English" \
  "$(megabytes "$file_bytes")" "" "" "at most 6 MB" \
  "$(awk -v b="$file_bytes" 'BEGIN { print b <= 6 * 1048576 ? "yes" : "no" }')"
row "  the program" "$(megabytes "$program_bytes")" "" "" "" ""
row "  the pictures' file beside it" "$(megabytes "$pictures_bytes")" "" "" "" ""
most=0; most_language=
for qm in "$build"/src/quillbee_*.qm; do
  [ -e "$qm" ] || continue
  language=${qm##*/quillbee_}; language=${language%.qm}
  bytes=$(language_bytes "$language" || echo 0)
  echo "one language's pictures and translation, compressed: $language $bytes bytes" >>"$log"
  if [ "$bytes" -gt "$most" ]; then most=$bytes; most_language=$language; fi
done
if [ "$most" -gt 0 ]; then
  row "  what one more language adds to it (the largest, $most_language)" "$(awk -v b="$most" 'BEGIN { printf "%.0f KB", b / 1024 }')" "" "" \
    "at most 100 KB" "$(awk -v b="$most" 'BEGIN { print b <= 100 * 1024 ? "yes" : "no" }')"
fi

# --- Start-up: the first pixel of the first window painted, the programs taking turns ---------
# (each line: first pixel, window mapped, resident and anonymous kB, font files at the first
# pixel, and how much of the program's files is in the page cache then). A cold start drops the
# program's files (the program and its pictures' file) from the page cache first, as on the first
# start of the day.
for _ in $(seq "$runs"); do
  for p in bare_window text_window text_window_print; do drive paint -- "$bench/$p" >>"$work/paint.$p"; done
  drive paint -- "$quillbee" >>"$work/paint.quillbee"
  drive paint --cold -- "$quillbee" >>"$work/paint.cold"
done
column() { awk -v c="$1" '{ print $c }' "$2" | median; }
paint_ours=$(column 1 "$work/paint.quillbee")
paint_cold=$(column 1 "$work/paint.cold")
paint_text=$(column 1 "$work/paint.text_window")
paint_bare=$(column 1 "$work/paint.bare_window")
paint_print=$(column 1 "$work/paint.text_window_print")
map_ours=$(column 2 "$work/paint.quillbee")
r=$(ratio "$paint_ours" "$paint_text")
row "start-up window's first pixel painted (median of $runs)" "$(num "$paint_ours") ms" "$(num "$paint_text") ms, text floor" "$r" "at most 1.05x" "$(at_most "$r" 1.05)"
r=$(ratio "$paint_cold" "$paint_ours")
row "  the same from a cold start (the program's files not cached)" "$(num "$paint_cold") ms" "$(num "$paint_ours") ms, a warm start" "$r" "at most 1.05x" "$(at_most "$r" 1.05)"
row "  the program's files read by a cold start" "$(mb "$(column 6 "$work/paint.cold")")" "$(mb "$((file_bytes / 1024))"), the whole files" "" "" ""
row "  the same beside the bare window" "$(num "$paint_ours") ms" "$(num "$paint_bare") ms, bare window" "$(ratio "$paint_ours" "$paint_bare")" "" ""
row "  Quillbee's window mapped (before it paints)" "$(num "$map_ours") ms" "" "" "" ""
row "  QtPrintSupport loaded: text floor linked with it" "$(num "$paint_print") ms" "$(num "$paint_text") ms, text floor" "$(ratio "$paint_print" "$paint_text")" "" ""
rss_ours=$(column 3 "$work/paint.quillbee"); rss_text=$(column 3 "$work/paint.text_window")
anon_ours=$(column 4 "$work/paint.quillbee"); anon_text=$(column 4 "$work/paint.text_window")
row "  resident at the first pixel" "$(mb "$rss_ours")" "$(mb "$rss_text"), text floor" "$(ratio "$rss_ours" "$rss_text")" "" ""
row "  its anonymous part" "$(mb "$anon_ours")" "$(mb "$anon_text"), text floor" "$(ratio "$anon_ours" "$anon_text")" "" ""
row "  font files loaded by the first pixel" "$(column 5 "$work/paint.quillbee")" "$(column 5 "$work/paint.text_window"), text floor" "" \
  "the faces it shows (3)" "$(awk -v n="$(column 5 "$work/paint.quillbee")" 'BEGIN { print n == "" ? "-" : (n <= 3 ? "yes" : "no") }')"
row "  QtPrintSupport loaded: resident at the first pixel" "$(mb "$(column 3 "$work/paint.text_window_print")")" "$(mb "$rss_text"), text floor" \
  "$(ratio "$(column 3 "$work/paint.text_window_print")" "$rss_text")" "" ""

# --- The start in another language, beside the start in English ------------------------------
# The same first pixel with the desktop in a language (LC_ALL=LOCALE), the program in English and
# in that language taking turns: start_in NAME LOCALE FACES, where FACES is the number of font
# files the start-up window shows in that language (English shows three).
start_in() {
  local name=$1 locale=$2 faces=$3 tag ours english r files
  tag=paint.$(tr -c 'A-Za-z0-9\n' _ <<<"$locale")
  for _ in $(seq "$runs"); do
    # In a subshell, whose complaint that the machine has not made the locale goes to the log:
    # the program reads the variables itself.
    (export LANGUAGE= LC_ALL=C.UTF-8; drive paint -- "$quillbee") >>"$work/$tag.english" 2>>"$log"
    (export LANGUAGE= LC_ALL="$locale"; drive paint -- "$quillbee") >>"$work/$tag" 2>>"$log"
  done
  ours=$(column 1 "$work/$tag"); english=$(column 1 "$work/$tag.english")
  r=$(ratio "$ours" "$english")
  row "the start in $name, first pixel painted (median of $runs)" "$(num "$ours") ms" "$(num "$english") ms, in English" "$r" \
    "at most 1.1x" "$(at_most "$r" 1.1)"
  row "  resident at the first pixel in $name" "$(mb "$(column 3 "$work/$tag")")" "$(mb "$(column 3 "$work/$tag.english")"), in English" \
    "$(ratio "$(column 3 "$work/$tag")" "$(column 3 "$work/$tag.english")")" "" ""
  files=$(column 5 "$work/$tag")
  row "  font files loaded by the first pixel in $name" "$files" "$(column 5 "$work/$tag.english"), in English" "" \
    "the faces it shows ($faces)" "$(awk -v n="$files" -v f="$faces" 'BEGIN { print n == "" ? "-" : (n <= f ? "yes" : "no") }')"
}
# Japanese: Liberation Sans Bold (OK), Liberation Serif Bold (the contact block), Comic Neue Italic
# (the program's name) and IPAex Gothic (the publisher's words).
start_in Japanese ja_JP.UTF-8 4
# Hebrew: the same faces, but Liberation Sans for the publisher's words, which Comic Neue lacks.
start_in Hebrew he_IL.UTF-8 4

# --- Keys, Exit, memory and idle, on one sound path -------------------------------------------
# The first line of `xdrive keys`: the first digit's time to one file, the later ones to another.
split_keys() {
  awk -v first="$1" -v later="$2" 'NR == 1 { print $1 >>first; for (i = 2; i <= NF; ++i) print $i >>later }'
}
# The resident and anonymous kB of each file (or kind of memory) a process maps, largest first.
smaps_summary() {
  awk -v tag="$1" '
    /^[0-9a-f]+-[0-9a-f]+ / { name = $6 == "" ? "[anonymous]" : $6; sub(/.*\//, "", name); next }
    /^Rss:/ { rss[name] += $2 }
    /^Anonymous:/ { anon[name] += $2 }
    END {
      for (n in rss) { total += rss[n]; anonymous += anon[n] }
      printf "memory %s: %d kB resident, %d kB anonymous; by mapping (resident, anonymous kB):\n", tag, total, anonymous
      for (n in rss) if (rss[n] > 0) printf "  %6d %6d %s\n", rss[n], anon[n], n | "sort -rn | head -40"
    }'
}

sound_figures() {
  local path=$1 tag=$2 also=${3:-}
  : >"$work/first.q"; : >"$work/later.q"; : >"$work/first.f"; : >"$work/later.f"
  : >"$work/mem.f"; : >"$work/exit.s"; : >"$work/exit.0"; : >"$work/run"
  for _ in $(seq "$key_runs"); do
    drive keys floor "$later" -- "$bench/text_window" >"$work/out"
    split_keys "$work/first.f" "$work/later.f" <"$work/out"
    sed -n 2p "$work/out" >>"$work/mem.f"
    drive keys quillbee "$later" -- "$quillbee" >"$work/out"
    split_keys "$work/first.q" "$work/later.q" <"$work/out"
  done
  for _ in $(seq "$exit_runs"); do
    drive exit sounds -- "$quillbee" >>"$work/exit.s"
    [ -n "$tag" ] || drive exit silent -- "$quillbee" >>"$work/exit.0"
  done
  for _ in 1 2 3; do drive run -- "$quillbee" >>"$work/run"; done
  # What the process held after the last of them, mapping by mapping, to the log.
  : >"$work/smaps"
  QUILLBEE_BENCH_SMAPS=$work/smaps drive run -- "$quillbee" >/dev/null
  smaps_summary "after a whole run$tag" <"$work/smaps" >>"$log"
  if [ -z "$tag" ]; then
    : >"$work/smaps"
    QUILLBEE_BENCH_SMAPS=$work/smaps drive keys floor "$later" -- "$bench/text_window" >/dev/null
    smaps_summary "of the text floor after its keys" <"$work/smaps" >>"$log"
  fi

  local first_q first_f later_q later_f r
  first_q=$(median <"$work/first.q"); first_f=$(median <"$work/first.f")
  later_q=$(median <"$work/later.q"); later_f=$(median <"$work/later.f")
  r=$(ratio "$first_q" "$first_f")
  row "first digit after a fresh start, key to screen$tag" "$(num "$first_q") ms" "$(num "$first_f") ms, text floor" "$r" "at most 2x" "$(at_most "$r" 2)"
  r=$(ratio "$later_q" "$later_f")
  row "later digits, key to screen$tag" "$(num "$later_q") ms" "$(num "$later_f") ms, text floor" "$r" "at most 1.5x" "$(at_most "$r" 1.5)"

  local exit_s exit_0 floor_cell
  exit_s=$(median <"$work/exit.s")
  if [ -z "$tag" ]; then
    exit_0=$(median <"$work/exit.0")
    floor_cell="$(num "$exit_0") ms, Exit with no sound"
    exit_silent=$exit_0
  else
    floor_cell="$(num "$exit_silent") ms, Exit with no sound"
  fi
  row "Exit 0.5 s after sounds, Alt+X to process gone$tag" "$(num "$exit_s") ms" "$floor_cell" "$(ratio "$exit_s" "$exit_silent")" "at most 30 ms" "$(at_most "$exit_s" 30)"

  # The whole run: memory, and the waits it holds.
  local peak anon peak_f anon_f right wrong uhoh touched
  peak=$(awk '{ print $1 }' "$work/run" | median); anon=$(awk '{ print $2 }' "$work/run" | median)
  peak_f=$(awk '{ print $1 }' "$work/mem.f" | median); anon_f=$(awk '{ print $2 }' "$work/mem.f" | median)
  r=$(ratio "$peak" "$peak_f")
  row "peak resident after a whole run$tag" "$(mb "$peak")" "$(mb "$peak_f"), text floor" "$r" "at most 1.2x" "$(at_most "$r" 1.2)"
  r=$(ratio "$anon" "$anon_f")
  row "  its anonymous part$tag" "$(mb "$anon")" "$(mb "$anon_f"), text floor" "$r" "at most 1.5x" "$(at_most "$r" 1.5)"
  right=$(awk '{ print $4 }' "$work/run" | median); wrong=$(awk '{ print $5 }' "$work/run" | median)
  uhoh=$(awk 'NR == 1 { print $6 }' "$work/run")
  touched=$(awk '{ print $7 }' "$work/run" | sort -n | tail -1)
  local waited
  waited=$(awk -v u="$uhoh" 'BEGIN { if (u != "") print u + 200 }')
  r=$(ratio "$wrong" "$waited")
  row "a waited sound: wrong answer's key to next problem$tag" "$(num "$wrong") ms" "$(num "$waited") ms, its sound + pause" "$r" "its length (1-1.1x)" \
    "$(awk -v v="${r%x}" 'BEGIN { if (v == "-" || v == "") print "-"; else print (v >= 1 && v <= 1.1 ? "yes" : "no") }')"
  row "  a right answer's key to next problem (the pause)$tag" "$(num "$right") ms" "200.0 ms, the pause" "$(ratio "$right" 200)" "" ""
  row "files of the program folder touched from Start to review$tag" "${touched:--}" "0" "" "none" \
    "$(awk -v t="$touched" 'BEGIN { print t == "" ? "-" : (t == 0 ? "yes" : "no") }')"

  # Idle: wake-ups of every thread, from 6 s after the last sound ends.
  local a b c cpu
  fresh
  echo "== xdrive idle 6 $idle_window $also" >>"$log"
  read -r a b c cpu < <("$xdrive" idle 6 "$idle_window" ${also:+--also "$also"} -- "$quillbee" "$bench/text_window" 2>>"$log" || echo "- - - -")
  row "wake-ups in ${idle_window} s of idle from 6 s after one sound$tag" "$a" "$c, text floor; $b, no sound yet" "" "none" "$( [ "$a" = 0 ] && echo yes || { [ "$a" = - ] && echo - || echo no; })"
  if [ -n "$also" ]; then
    row "  the sound server's CPU meanwhile$tag" "${cpu:--} ms" "" "" "" ""
  fi
}

cards=$(grep -c '^ *[0-9]' /proc/asound/cards 2>/dev/null || true)
sound_path="no sound card: the failing-device path"
[ "${cards:-0}" -gt 0 ] && sound_path="$cards sound card(s)"
sound_figures "$sound_path" ""

# --- The worksheet saved as a PDF file, where no printer is set up ---------------------------
# As a parent does it: Print Worksheet, OK, Save as PDF... in the box that says it was not
# printed, OK in the save dialog on the name it suggests. In a home folder of its own, with a
# print server that is not there, so that no printer of this machine takes the page. The text
# floor is the one measured after its keys above. Median of PDF_RUNS runs (5); the steps' figures
# are those of the last run that came through.
# What each step added, mapping by mapping (resident kB), for the log.
smaps_steps() {
  awk '
    /^== / { step++; title[step] = substr($0, 4); next }
    /^[0-9a-f]+-[0-9a-f]+ / { name = $6 == "" ? "[anonymous]" : $6; sub(/.*\//, "", name); next }
    /^Rss:/ { rss[step, name] += $2; seen[name] = 1; total[step] += $2 }
    END {
      for (s = 2; s <= step; ++s) {
        printf "memory of the PDF save, from \"%s\" to \"%s\": %+d kB resident; by mapping:\n", title[s - 1], title[s], total[s] - total[s - 1]
        for (n in seen) { d = rss[s, n] - rss[s - 1, n]; if (d >= 16 || d <= -16) printf "  %+6d %s\n", d, n | "sort -rn" }
        close("sort -rn")
      }
    }'
}
: >"$work/pdf"
pdf_runs=${PDF_RUNS:-5}
: >"$work/smaps"; : >"$work/pdf.steps"
for i in $(seq "$pdf_runs"); do
  rm -rf "$work/home"; mkdir "$work/home"
  # The last run also copies what the process holds at each step to the log.
  last=; [ "$i" = "$pdf_runs" ] && last=$work/smaps
  HOME=$work/home CUPS_SERVER=$work/no-print-server QUILLBEE_BENCH_SMAPS=$last drive pdf "$work/home" -- "$quillbee" >"$work/out"
  if [ -s "$work/out" ]; then
    head -1 "$work/out" >>"$work/pdf"
    sed -n 2,4p "$work/out" >"$work/pdf.steps"
  fi
done
smaps_steps <"$work/smaps" >>"$log"
save=$(awk '{ print $1 }' "$work/pdf" | median)
peak=$(awk '{ print $2 }' "$work/pdf" | median); anon=$(awk '{ print $3 }' "$work/pdf" | median)
peak_f=$(awk '{ print $1 }' "$work/mem.f" | median); anon_f=$(awk '{ print $2 }' "$work/mem.f" | median)
row "worksheet saved as PDF, OK in the save dialog to the file on disk" "$(num "$save") ms" "" "" "" ""
row "  peak resident after the PDF save" "$(mb "$peak")" "$(mb "$peak_f"), text floor" "$(ratio "$peak" "$peak_f")" "" ""
row "  its anonymous part" "$(mb "$anon")" "$(mb "$anon_f"), text floor" "$(ratio "$anon" "$anon_f")" "" ""
step_rss() { awk -v n="$1" 'NR == n { print $1 }' "$work/pdf.steps"; }
row "  resident on the main window, before the print" "$(mb "$(step_rss 1)")" "" "" "" ""
row "  when the box offers the PDF (the printer looked up)" "$(mb "$(step_rss 2)")" "" "" "" ""
row "  with the save dialog open" "$(mb "$(step_rss 3)")" "" "" "" ""

# The same through a private PulseAudio with a null sink, found where a desktop session has it.
if command -v pulseaudio >/dev/null; then
  pulse_runtime=$work/pulse
  mkdir -m 700 "$pulse_runtime" "$work/pulse-home"
  env -u DISPLAY HOME="$work/pulse-home" XDG_RUNTIME_DIR="$pulse_runtime" pulseaudio -n --daemonize=no \
    --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    --load="module-native-protocol-unix auth-anonymous=1" --load="module-null-sink sink_name=quiet" \
    2>>"$work/pulse.log" &
  pulse=$!
  for _ in $(seq 50); do [ -S "$pulse_runtime/pulse/native" ] && break; sleep 0.1; done
  if [ -S "$pulse_runtime/pulse/native" ]; then
    XDG_RUNTIME_DIR=$pulse_runtime
    sound_figures "PulseAudio null sink" " (PulseAudio)" "$pulse"
    # A null sink with nothing to play sleeps in blocks of 2 s and starts a new stream only when
    # its block ends; ALSA's pulse plugin makes a new stream for every sound. The same wait with
    # the sink kept awake by another client playing silence, as a sound card's sink starts a new
    # stream at once.
    if command -v pacat >/dev/null; then
      pacat --playback --latency-msec=20 /dev/zero 2>>"$log" &
      awake=$!
      sleep 0.5
      : >"$work/run.awake"
      for _ in 1 2 3; do drive run -- "$quillbee" >>"$work/run.awake"; done
      kill "$awake" 2>/dev/null || true
      wait "$awake" 2>/dev/null || true
      wrong=$(awk '{ print $5 }' "$work/run.awake" | median)
      uhoh=$(awk 'NR == 1 { print $6 }' "$work/run.awake")
      waited=$(awk -v u="$uhoh" 'BEGIN { if (u != "") print u + 200 }')
      row "a waited sound, the null sink kept awake by a silent stream (PulseAudio)" "$(num "$wrong") ms" "$(num "$waited") ms, its sound + pause" \
        "$(ratio "$wrong" "$waited")" "" ""
    fi
  else
    row "PulseAudio with a null sink" "did not start" "" "" "" ""
  fi
fi

# The goals measured elsewhere, so that the table names every one.
# The player's own start figures (bench/sound_probe, the program's player in a process of its own):
# from the call to the first samples written, on a device that plays into a file through ALSA's
# file plugin, and on the private PulseAudio where one ran.
sound_start() {
  local tag=$1
  "$bench/sound_probe" alsa >"$work/probe" 2>>"$log" || : >"$work/probe"
  local open max reopen first
  open=$(awk '$1 == "open_latency_ms" { print $2 }' "$work/probe")
  max=$(awk '$1 == "open_latency_max_ms" { print $2 }' "$work/probe")
  reopen=$(awk '$1 == "reopen_latency_ms" { print $2 }' "$work/probe")
  first=$(awk '$1 == "first_latency_ms" { print $2 }' "$work/probe")
  row "sound start while the device is open, call to first samples$tag" "${open:--} ms" "" "" "within 15 ms" \
    "$(at_most "$max" 15)"
  row "  the slowest of 20$tag" "${max:--} ms" "" "" "" ""
  row "  after a silence, the device opened again$tag" "${reopen:--} ms" "" "" "what the device costs" ""
  row "  the first sound, the device opened for the first time$tag" "${first:--} ms" "" "" "" ""
}
printf 'pcm.!default { type file slave.pcm null file "%s" format raw }\n' "$work/alsa.raw" >"$work/asoundrc"
ALSA_CONFIG_PATH=/usr/share/alsa/alsa.conf:$work/asoundrc sound_start " (ALSA file plugin)"
if [ -n "$pulse" ] && [ -S "$work/pulse/pulse/native" ]; then
  XDG_RUNTIME_DIR=$work/pulse sound_start " (PulseAudio)"
fi
row "every sound format that plays today; anything else silent" "not here" "" "" "make test" ""

qt=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null | cut -d+ -f1)
printf '\nQuillbee figures on %s (%s cores, %s), Debian %s, Qt %s, %s; %s; %s\n\n' \
  "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')" "$(nproc)" \
  "$(free -g | awk '/^Mem:/ { print $2 " GB" }')" "$(cat /etc/debian_version)" "$qt" "$(date -u +%Y-%m-%d)" \
  "$screen" "$sound_path"
printf '| %-66s | %-14s | %-36s | %-8s | %-22s | %-4s |\n' figure Quillbee floor ratio goal met
printf '|%s|%s|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' $(seq 68))" "$(printf -- '-%.0s' $(seq 16))" \
  "$(printf -- '-%.0s' $(seq 38))" "$(printf -- '-%.0s' $(seq 10))" "$(printf -- '-%.0s' $(seq 24))" \
  "$(printf -- '-%.0s' $(seq 6))"
printf '%s\n' "${rows[@]}"
printf '\nEvery wait, wake-up by thread and message: %s\n' "$log"
