#!/usr/bin/env bash
# Prints, after CTest's summary, each skipped test with the reason it gave: a GoogleTest skip's
# message, or the text of a script's "[  SKIPPED ]" line. Reads CTest's LastTest.log.
#   scripts/skip-reasons.sh build/test/Testing/Temporary/LastTest.log
set -euo pipefail
log=${1:?usage: skip-reasons.sh LastTest.log}
[ -f "$log" ] || exit 0
awk '
  function flush() {
    if (name != "" && skipped) {
      if (reason == "") reason = "(no reason given)"
      lines[++n] = "  " name ": " reason
    }
    name = ""; skipped = 0; reason = ""; inreason = 0
  }
  /^[0-9]+\/[0-9]+ Test: / { flush(); name = $3; next }
  name == "" { next }
  # A GoogleTest skip: its message follows "file:line: Skipped" up to the "[  SKIPPED ]" line.
  / Skipped$/ && !inreason { inreason = 1; next }
  inreason && (/^\[  SKIPPED \]/ || /^Google Test trace:/) { inreason = 0; next }
  inreason { sub(/^[ \t]+/, ""); if ($0 != "") reason = reason (reason == "" ? "" : " ") $0; next }
  # A script skip: the reason is the rest of its "[  SKIPPED ]" line.
  /^\[  SKIPPED \] / {
    text = substr($0, 14)
    if (text !~ /^[0-9]+ tests?,/ && text !~ /^[A-Za-z0-9_]+\.[A-Za-z0-9_\/]+( \([0-9]+ ms\))?$/ && reason == "") reason = text
    next
  }
  /^Skip regular expression found in output/ || /^Test Skipped/ { skipped = 1; next }
  /^Test Pass Reason:/ { next }
  /^"[^"]*" end time:/ { flush() }
  END {
    flush()
    if (n == 0) exit
    print ""
    print "Skipped, and why:"
    for (i = 1; i <= n; i++) print lines[i]
  }
' "$log"
