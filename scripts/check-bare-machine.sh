#!/usr/bin/env bash
# The README's first lines say what a bare Debian 12 lacks before `make run` and `make test` can
# install the rest themselves: the packages of the tools these reach for before
# scripts/install-deps.sh has installed anything, and git, which fetches the sources; less those
# that every Debian system has (Priority: required), as this machine's package lists say.
#   scripts/check-bare-machine.sh
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "FAILED: $*"; exit 1; }

# git fetches the sources; make reads the Makefile, whose shell is bash and which asks nproc;
# install-deps.sh then asks id, dpkg-query, grep and sort what is missing, and apt-get installs it.
lacking=()
for tool in git make bash nproc id dpkg-query grep sort apt-get; do
  package=
  for dir in /usr/bin /bin /usr/sbin /sbin; do
    package=$(dpkg -S "$dir/$tool" 2>/dev/null | head -1 | cut -d: -f1) || true
    [ -z "$package" ] || break
  done
  # A tool this machine lacks (git, where the sources came another way) a bare one lacks too;
  # its package is named as it is.
  if [ -z "$package" ]; then
    lacking+=("$tool")
  elif [ "$(dpkg-query -W -f='${Priority}' "$package")" != required ]; then
    lacking+=("$package")
  fi
done
lacking=$(printf '%s\n' "${lacking[@]}" | sort -u)

# The README's apt-get line before its first make command.
start=$(awk '/make (run|test)/ { exit } { print }' "$source_dir/README.md")
line=$(grep -m1 -E '^(sudo )?apt-get install ' <<<"$start" || true)
[ -n "$line" ] || fail "the README has no apt-get install line before its first make command"
named=$(sed -E 's/^(sudo )?apt-get install +//' <<<"$line" | tr -s ' ' '\n' | sort -u)
[ "$named" = "$lacking" ] ||
  fail "the README's first lines install $(echo $named); a bare Debian 12 lacks $(echo $lacking)"
echo "the README's first lines install $(echo $named), what a bare Debian 12 lacks"
