#!/usr/bin/env bash
# The Debian package as a user gets it: built from this build's program, its files and control
# fields, its metainfo and desktop entry checked; then unpacked into a scratch root and run from
# there by an ordinary user with a home of its own. The program's folder cannot be written by that
# user, so the options must be saved in the user's configuration folder, leave the program's own
# file alone, and come back from there at the next start.
source "$(dirname "$0")/lib.sh"
need Xvfb xdotool import dpkg-deb dpkg-shlibdeps appstreamcli desktop-file-validate runuser
build=$1
cpack=${2:-cpack}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
id=example.brightleaf.Quillbee
user=nobody

# --- The package ------------------------------------------------------------------------------
"$cpack" -G DEB -B "$work/cpack" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/cpack/quillbee_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no package (or more than one): ${debs[*]}"
deb=${debs[0]}

# Every file in it, and nothing else: the program folder, the command, the desktop entry, the icon
# and the metainfo, all owned by root.
expected_files=$(sort <<EOF
./usr/bin/quillbee -> ../lib/quillbee/quillbee
./usr/lib/quillbee/boing.wav
./usr/lib/quillbee/ding.wav
./usr/lib/quillbee/installed
./usr/lib/quillbee/quillbee
./usr/lib/quillbee/single.wav
./usr/lib/quillbee/tada.wav
./usr/lib/quillbee/uhoh.wav
./usr/lib/quillbee/vordan.hlp
./usr/lib/quillbee/vordan.ini
./usr/share/applications/$id.desktop
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/metainfo/$id.metainfo.xml
EOF
)
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' <<<"$listing" | sort)
[ "$files" = "$expected_files" ] || fail "the package's files differ: $(diff <(echo "$expected_files") <(echo "$files"))"
awk '$2 != "root/root" { bad = 1 } END { exit bad }' <<<"$listing" || fail "files not owned by root: $listing"
grep -q '^-rwxr-xr-x .* ./usr/lib/quillbee/quillbee$' <<<"$listing" || fail "the program is not executable"

# The control fields: the name, version and this machine's architecture, and the dependencies,
# both those found from the program's libraries and those named by hand.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quillbee ] || fail "package name $(field Package)"
[ -n "$(field Version)" ] || fail "no version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
[ "$(field Section)" = education ] || fail "section $(field Section)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no maintainer or no description"
depends=$(field Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libsdl2-2.0-0 \
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core; do
  grep -qxF "$dep" <<<"$names" || fail "Depends lacks $dep: $depends"
done

# --- Unpacked into a scratch root ---------------------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root"
chmod 755 "$root"
program_dir=$root/usr/lib/quillbee
share=$root/usr/share
cmp -s "$program_dir/vordan.ini" "$source_dir/resources/vordan.ini" || fail "the package's vordan.ini is not the shipped one"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli does not accept the metainfo"; }
desktop-file-validate "$share/applications/$id.desktop" >"$work/desktop.log" 2>&1 ||
  { cat "$work/desktop.log"; fail "desktop-file-validate does not accept the desktop entry"; }
grep -qx "Exec=quillbee" "$share/applications/$id.desktop" || fail "the desktop entry does not run the quillbee command"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "the desktop entry does not name the icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch the desktop entry"
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" || fail "the icon is not an SVG picture"

if [ "$(id -u)" -ne 0 ]; then
  echo "The package's files, fields, metainfo and desktop entry are as they should be."
  echo "[  SKIPPED ] running it needs root: the unpacked program must run as another user ($user) who cannot" \
    "write its folder"
  exit 0
fi

# An ordinary user with a scratch home and the system's default configuration folder.
home=$work/home
runtime=$work/runtime
mkdir "$home" "$runtime"
chown "$user:$(id -gn "$user")" "$home" "$runtime"
chmod 700 "$runtime"
cp "$(dirname "$0")/lsan.supp" "$work/lsan.supp"  # where that user can read it
chmod 644 "$work/lsan.supp"
as_user=(runuser -u "$user" -- env -u XDG_CONFIG_HOME -u XAUTHORITY HOME="$home" XDG_RUNTIME_DIR="$runtime"
  LSAN_OPTIONS="suppressions=$work/lsan.supp:print_suppressions=0")
"${as_user[@]}" test -r "$program_dir/vordan.ini" || fail "$user cannot read the program folder"
"${as_user[@]}" test -w "$program_dir" && fail "$user may write the program folder"
"${as_user[@]}" test -w "$program_dir/vordan.ini" && fail "$user may write the program's vordan.ini"
find "$program_dir" -exec stat -c '%n %s %Y %a' {} + | sort >"$work/program-before"
saved=$home/.config/Quillbee/vordan.ini

start_screen
cd "$work"

# Starts the unpacked program through its command as that user, passes the start-up window with
# Alt+O and leaves mx, my at the main window's corner.
start_and_open() {
  start_program "${as_user[@]}" "$root/usr/bin/quillbee"
  about=$(window_named 'About Quillbee') || fail "no start-up window"
  xdotool windowfocus --sync "$about"
  xdotool key --clearmodifiers alt+o
  main=$(window_named Quillbee 10) || fail "no main window after Alt+O"
  geometry "$main"
  mx=$X
  my=$Y
}
study=FFFFC0  # the study table, where Practice mode shows its white picture
practice=FFFFFF

# First run: the shipped options (Study mode), then Practice with the factor 0, and Exit.
start_and_open
wait_pixel $((mx + 150)) $((my + 250)) 50 $study || fail "the first run does not start in Study mode"
xdotool mousemove --sync $((mx + 34)) $((my + 106)) click 1
wait_pixel $((mx + 150)) $((my + 250)) 50 $practice || fail "no Practice mode after a click on Practice"
xdotool mousemove --sync $((mx + 32)) $((my + 192)) click 1
sleep 0.3
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+x
expect_end
printf '1\r\n3,1\r\n0,0,1,0,0\r\n0,4,1000\r\n' >"$work/chosen"
[ -f "$saved" ] || fail "no options in $saved; the home holds: $(find "$home" | tr '\n' ' ')"
cmp -s "$saved" "$work/chosen" || fail "saved options: $(od -c "$saved" | head -3)"
[ "$(stat -c %U "$saved")" = "$user" ] || fail "the saved options do not belong to $user"
find "$program_dir" -exec stat -c '%n %s %Y %a' {} + | sort | cmp -s - "$work/program-before" ||
  fail "the program folder changed"

# Second run: the options come back from the user's folder (Practice mode on the screen), and an
# Exit without changes saves them as they were.
start_and_open
wait_pixel $((mx + 150)) $((my + 250)) 50 $practice || fail "the second run does not come back in Practice mode"
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+x
expect_end
cmp -s "$saved" "$work/chosen" || fail "options after the second run: $(od -c "$saved" | head -3)"
find "$program_dir" -exec stat -c '%n %s %Y %a' {} + | sort | cmp -s - "$work/program-before" ||
  fail "the program folder changed"
echo "1 passed, 0 failed"
