#!/usr/bin/env bash
# The Debian package in a clean Debian 12 root: debootstrap makes a minimal system in a folder of
# the build, `apt-get install ./quillbee_*.deb` installs the package and what it depends on, and
# an ordinary user of that system starts the program on a virtual screen of this machine, opens
# the main window, plays a sound, chooses Practice and leaves with Exit. Then the options must be
# in that user's configuration folder, every file of the package as installed (dpkg --verify),
# and the libraries the program opens while it runs present. Needs root and Debian's mirror.
#   packaging/installcheck.sh PACKAGE_BUILD WORK_FOLDER
source "$(dirname "$0")/../tests/e2e/lib.sh"
package_build=$1
place=$(mkdir -p "$2" && cd "$2" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || fail "this check needs root: debootstrap and chroot"
for tool in debootstrap chroot Xvfb xdotool xprop import; do
  command -v "$tool" >/dev/null || fail "no $tool (scripts/install-deps.sh installcheck)"
done
debs=("$package_build"/quillbee_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no package (or more than one) in $package_build: make package"
deb=${debs[0]}

root=$place/root
mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true; done
  mounted=()
}
trap 'cleanup; unmount_all' EXIT
mount_into() {
  mkdir -p "$root$2"
  mount "${@:3}" "$1" "$root$2"
  mounted+=("$root$2")
}
# Removes the root, once nothing of this machine is mounted in it any more.
remove_root() {
  awk -v r="$root/" 'index($2 "/", r) == 1 { found = 1 } END { exit !found }' /proc/mounts &&
    fail "something is still mounted under $root"
  rm -rf "$root"
}
# A root left by an earlier run that failed (kept to be looked at) goes first.
[ -e "$root" ] && remove_root

echo "--- debootstrap bookworm from $mirror (downloads kept in $place/cache)"
mkdir -p "$place/cache"
debootstrap --variant=minbase --cache-dir="$place/cache" bookworm "$root" "$mirror" >"$place/debootstrap.log" 2>&1 ||
  { tail -20 "$place/debootstrap.log"; fail "debootstrap could not make a Debian 12 root"; }
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_into proc /proc -t proc
mount_into /dev /dev --bind
mount_into tmpfs /dev/shm -t tmpfs
mount_into tmpfs /tmp -t tmpfs -o mode=1777
in_root() { chroot "$root" "$@"; }

echo "--- apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root env DEBIAN_FRONTEND=noninteractive apt-get update -q >"$place/apt.log" 2>&1 ||
  { tail -20 "$place/apt.log"; fail "apt-get update failed in the clean root"; }
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "./tmp/$(basename "$deb")" >>"$place/apt.log" 2>&1 ||
  { tail -30 "$place/apt.log"; fail "apt-get could not install the package in a clean Debian 12 root"; }
echo "packages set up: $(grep -c '^Setting up ' "$place/apt.log")"
in_root dpkg-query -W -f='${Status} ${Version}\n' quillbee | grep -q '^install ok installed ' ||
  fail "quillbee is not installed"

# The libraries the program opens only while it runs are there, through what the package depends on.
for soname in $(grep -rhoE 'dlopen\("[^"]+"' "$source_dir/src" | sed -E 's/dlopen\("([^"]+)"/\1/' | sort -u); do
  in_root /sbin/ldconfig -p | grep -qE "^\s+$soname " || fail "$soname, which the program opens, is not in the clean root"
  echo "present: $soname"
done
[ -f "$root/usr/share/icons/hicolor/index.theme" ] || fail "no icon theme for the program's icon"

# An ordinary user of that system, and a virtual screen of this machine that it can reach.
in_root useradd --create-home --shell /bin/sh pupil
uid=$(in_root id -u pupil)
gid=$(in_root id -g pupil)
start_screen
mount_into /tmp/.X11-unix /tmp/.X11-unix --bind
install -d -m 700 -o "$uid" -g "$gid" "$root/tmp/runtime-pupil"
as_pupil=(chroot --userspec="$uid:$gid" --groups="$gid" "$root" env -i PATH=/usr/bin:/bin HOME=/home/pupil
  USER=pupil DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime-pupil)
in_root runuser -u pupil -- test -w /usr/lib/quillbee && fail "pupil may write the program folder"

echo "--- quillbee as pupil"
start_program "${as_pupil[@]}" quillbee
about=$(window_named 'About Quillbee' 20) || fail "no start-up window"
xdotool windowfocus --sync "$about"
xdotool key --clearmodifiers alt+o
main=$(window_named Quillbee 10) || fail "no main window after Alt+O"
echo "window class: $(xprop -id "$main" WM_CLASS)"
geometry "$main"
shot "$X" "$Y" "$WIDTH" "$HEIGHT" "$place/main-window.png"
# Practice mode, then a run: a digit plays a sound, which loads the sound library.
xdotool mousemove --sync $((X + 34)) $((Y + 106)) click 1
wait_pixel $((X + 150)) $((Y + 250)) 50 FFFFFF || fail "no Practice mode after a click on Practice"
xdotool mousemove --sync $((X + 604)) $((Y + 84)) click 1
wait_pixel $((X + 146)) $((Y + 298)) 30 0000FF || { shot "$X" "$Y" "$WIDTH" "$HEIGHT" "$place/no-run.png"; fail "no keypad after GO"; }
sleep 0.5  # the first problem comes with the keypad
# Two digits answer the problem, whether its answer has one digit or two.
xdotool type --delay 0 1
sleep 0.3
xdotool type --delay 0 1
sleep 3  # the sounds of the digits and the answer, and the pause after it
maps=$(cat "/proc/$app/maps")
# (The sound player's library: CUPS's is opened only when a worksheet is printed.)
for soname in $(grep -hoE 'dlopen\("[^"]+"' "$source_dir/src/ui/desktop/WavePlayer.cpp" | sed -E 's/dlopen\("([^"]+)"/\1/' | sort -u); do
  grep -q "/$soname" <<<"$maps" || fail "the program did not load $soname for its sounds"
  echo "loaded by the program for its sounds: $soname"
done
# Esc stops the run and shows the results; Enter reviews the wrong answer, Esc ends the review.
xdotool key --clearmodifiers Escape
wait_pixel $((X + 380)) $((Y + 165)) 30 000000 || { shot "$X" "$Y" "$WIDTH" "$HEIGHT" "$place/no-results.png"; fail "no results after the run"; }
shot "$X" "$Y" "$WIDTH" "$HEIGHT" "$place/results.png"
xdotool key --clearmodifiers Return
sleep 0.5
xdotool key --clearmodifiers Escape
wait_pixel $((X + 197)) $((Y + 381)) 30 0000FF || { shot "$X" "$Y" "$WIDTH" "$HEIGHT" "$place/no-idle.png"; fail "the idle view did not come back after the review"; }
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+x
expect_end

saved=$root/home/pupil/.config/Quillbee/vordan.ini
[ -f "$saved" ] || fail "no options saved in pupil's folder: $(find "$root/home/pupil" | tr '\n' ' ')"
echo "saved in /home/pupil/.config/Quillbee/vordan.ini: $(tr '\r\n' ' |' <"$saved")"
[ "$(head -c 1 "$saved")" = 1 ] || fail "the saved options are not in Practice mode"
[ "$(stat -c %u "$saved")" = "$uid" ] || fail "the saved options do not belong to pupil"
verify=$(in_root dpkg --verify quillbee) || true
[ -z "$verify" ] || fail "dpkg --verify quillbee: $verify"
echo "dpkg --verify quillbee: every file as installed"
unmount_all
remove_root
echo "1 passed, 0 failed"
