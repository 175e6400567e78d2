#!/usr/bin/env bash
# Every figure of the program in one table: the benchmarks, then start-up and memory beside a
# bare Qt Widgets window built by the same compiler, both on a virtual screen.
#   bench/figures.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-21}
bench=$build/bench
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

rows=()
row() { rows+=("$(printf '| %-46s | %-32s | %-22s |' "$1" "$2" "$3")"); }

# Google Benchmark's rows: the time of one iteration, or the counters a benchmark reports.
goal_of() {
  case $1 in
    BM_FirstDigitKeyToScreen*) echo "under 2 ms" ;;
    BM_LastDigitKeyToNextProblem*) echo "under 2 ms" ;;
    BM_WorksheetPageToPdf*) echo "under 50 ms" ;;
    BM_WaitSecondsCpuShare*) echo "under 1 % of a core" ;;
    *) echo "" ;;
  esac
}
for program in quillbee_bench; do
  "$bench/$program" --benchmark_format=json 2>/dev/null >"$work/$program.json"
  # One line a result: the name, then the time of one iteration or the counters it reports.
  while IFS=$'\t' read -r name value; do
    row "$name" "$value" "$(goal_of "$name")"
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
      if (key == "name") { name = value; sub(/\/.*/, "", name) }
      else if (key == "real_time") t = value
      else if (key == "time_unit") unit = value
      else if (key == "error_message") extra = " error: " value
      else if (key !~ /^(family_index|per_family_instance_index|run_name|run_type|repetitions|repetition_index|threads|iterations|cpu_time|error_occurred|aggregate_name|aggregate_unit|label)$/)
        extra = extra sprintf(" %s=%.2f", key, value)
    }' "$work/$program.json")
done

# A virtual screen for the yardstick and the program.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 display <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display
unset QT_QPA_PLATFORM

# The program from a copy of its folder, so the options in the build stay as they are.
cp -r "$build/stage" "$work/program"
printf '1\r\n3,7\r\n0,0,1,0,-1\r\n1,4,0\r\n' >"$work/program/vordan.ini"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Start-up: process start to the first window mapped, the two programs taking turns.
for _ in $(seq "$runs"); do
  "$bench/map_timer" 0 "$bench/bare_window" | cut -d' ' -f1 >>"$work/bare.ms"
  "$bench/map_timer" 0 "$work/program/quillbee" | cut -d' ' -f1 >>"$work/quillbee.ms"
done
bare_ms=$(median <"$work/bare.ms")
ours_ms=$(median <"$work/quillbee.ms")
ratio=$(awk -v a="$ours_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", a / b }')
row "start-up to window mapped, bare Qt window" "$bare_ms ms" "median of $runs"
row "start-up to window mapped, Quillbee" "$ours_ms ms" "median of $runs"
row "start-up, Quillbee over bare window" "${ratio}x" "within 1.15x"

# Memory: each program 3 s after start, and Quillbee after a whole practice run.
read -r _ bare_peak _ bare_anon _ < <("$bench/map_timer" 3000 "$bench/bare_window")
read -r _ idle_peak _ idle_anon _ < <("$bench/map_timer" 3000 "$work/program/quillbee")
read -r run_peak _ run_anon _ < <(QT_QPA_PLATFORM=xcb "$bench/practice_probe" "$build/stage")
mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }
times() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }
row "peak resident, bare window after 3 s" "$(mb "$bare_peak")" "anonymous $(mb "$bare_anon")"
row "peak resident, Quillbee after 3 s" "$(mb "$idle_peak")" "anonymous $(mb "$idle_anon")"
row "peak resident, Quillbee after a practice run" "$(mb "$run_peak")" "under 40 MB"
row "  over the bare window" "$(times "$run_peak" "$bare_peak")" "within 1.4x"
row "anonymous resident, Quillbee after the run" "$(mb "$run_anon")" ""
row "  over the bare window" "$(times "$run_anon" "$bare_anon")" "within 2x"

printf '\nQuillbee figures on %s (%s cores), %s\n\n' "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')" \
  "$(nproc)" "$(date -u +%Y-%m-%d)"
printf '| %-46s | %-32s | %-22s |\n' figure value goal
printf '|%s|%s|%s|\n' "$(printf -- '-%.0s' $(seq 48))" "$(printf -- '-%.0s' $(seq 34))" "$(printf -- '-%.0s' $(seq 24))"
printf '%s\n' "${rows[@]}"
