#!/usr/bin/env bash
# lintian on a Debian package: prints all it says (errors, warnings and information), and fails on
# any error or warning. With --hardened BUILD it also fails when lintian finds a hardening flag
# missing from the program built in BUILD (the package build's Debian flags; the sanitizer build of
# the tests lacks some).
#   packaging/lintian.sh [--hardened BUILD] PACKAGE.deb
set -euo pipefail
build=
if [ "${1:-}" = --hardened ]; then
  build=${2:?usage: lintian.sh [--hardened BUILD] PACKAGE.deb}
  shift 2
fi
deb=${1:?usage: lintian.sh [--hardened BUILD] PACKAGE.deb}
command -v lintian >/dev/null || { echo "lintian is not installed (scripts/install-deps.sh package)"; exit 1; }

status=0
said=$(lintian --display-info --fail-on none "$deb" 2>&1) || status=$?
said=$(grep -vx 'running with root privileges is not recommended!' <<<"$said" || true)
[ -n "$said" ] && echo "$said"
[ "$status" -eq 0 ] || { echo "lintian could not check $deb (exit $status)"; exit 1; }
bad=$(grep -E '^[EW]: ' <<<"$said" || true)
if [ -n "$build" ]; then
  # hardening-no-fortify-functions also appears when the program was built with fortification
  # but calls no checkable function with a size the compiler can know (here the one read() of a
  # buffer whose size only the running program knows). So the flag is checked where it is given:
  # every compile command of the build has it.
  bad+=$(grep -E '^[A-Z]: [^ ]+ hardening-' <<<"$said" | grep -v ' hardening-no-fortify-functions ' || true)
  commands=$build/compile_commands.json
  [ -f "$commands" ] || { echo "no $commands"; exit 1; }
  all=$(grep -c '"command":' "$commands")
  fortified=$(grep '"command":' "$commands" | grep -c -- '-D_FORTIFY_SOURCE=[1-3]' || true)
  [ "$all" -gt 0 ] && [ "$fortified" -eq "$all" ] ||
    bad+=$'\n'"only $fortified of the build's $all compile commands have -D_FORTIFY_SOURCE"
fi
if [ -n "$bad" ]; then
  echo "lintian does not accept $(basename "$deb"):"
  echo "$bad"
  exit 1
fi
echo "lintian: no error or warning for $(basename "$deb")$([ -n "$build" ] &&
  echo ", and no hardening flag missing (every compile command fortified)")"
