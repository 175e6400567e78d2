#!/usr/bin/env bash
# The Debian package as a user gets it: built from this build's program, its files and control
# fields checked, lintian's verdict, its metainfo and desktop entry; then unpacked into a scratch
# root and run from there by an ordinary user with a home of its own, and by root. The package
# marks the program as an installed copy, so the options must be saved in the user's
# configuration folder, start from a lab's system-wide defaults where the user has none, and
# leave the program's folder alone, even when the program could write it.
source "$(dirname "$0")/lib.sh"
need Xvfb xdotool xprop import dpkg-deb dpkg-shlibdeps appstreamcli desktop-file-validate lintian file fc-list
# Root also runs the program as nobody, with runuser, which Debian keeps where only root's PATH
# goes; an ordinary user runs it as themselves, on their own PATH.
if [ "$(id -u)" -eq 0 ]; then
  PATH=$PATH:/usr/sbin:/sbin
  need runuser
fi
build=$1
cpack=${2:-cpack}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
id=example.brightleaf.Quillbee

# --- The package ------------------------------------------------------------------------------
"$cpack" -G DEB -B "$work/cpack" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/cpack/quillbee_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no package (or more than one): ${debs[*]}"
deb=${debs[0]}

# Every file in it, and nothing else: the program folder with the marker of an installed copy and
# the help of every language of translations/, the command and its manual page, the changelog and
# copyright, the desktop entry, the icon (scalable and at each size of the icon theme) and the
# metainfo, all owned by root.
help_files=$(for ts in "$source_dir"/translations/quillbee_*.ts; do
  language=$(basename "$ts" .ts)
  echo "./usr/lib/quillbee/vordan.${language#quillbee_}.hlp"
done)
expected_files=$(sort <<EOF
$help_files
./usr/bin/quillbee -> ../lib/quillbee/quillbee
./usr/lib/quillbee/boing.wav
./usr/lib/quillbee/ding.wav
./usr/lib/quillbee/installed
./usr/lib/quillbee/quillbee
./usr/lib/quillbee/pictures.dat
./usr/lib/quillbee/single.wav
./usr/lib/quillbee/tada.wav
./usr/lib/quillbee/uhoh.wav
./usr/lib/quillbee/vordan.hlp
./usr/lib/quillbee/vordan.ini
./usr/share/applications/$id.desktop
./usr/share/doc/quillbee/changelog.Debian.gz
./usr/share/doc/quillbee/copyright
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/22x22/apps/$id.png
./usr/share/icons/hicolor/24x24/apps/$id.png
./usr/share/icons/hicolor/256x256/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/lintian/overrides/quillbee
./usr/share/man/man6/quillbee.6.gz
./usr/share/metainfo/$id.metainfo.xml
EOF
)
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' <<<"$listing" | sort)
[ "$files" = "$expected_files" ] || fail "the package's files differ: $(diff <(echo "$expected_files") <(echo "$files"))"
awk '$2 != "root/root" { bad = 1 } END { exit bad }' <<<"$listing" || fail "files not owned by root: $listing"
grep -q '^-rwxr-xr-x .* ./usr/lib/quillbee/quillbee$' <<<"$listing" || fail "the program is not executable"

# Installed-Size is what the files take as dpkg counts them (each file's KiB rounded up, one for each
# folder and link), not the program counted again through the link that makes the command.
installed=$(awk '{ if ($1 ~ /^-/) total += int(($3 + 1023) / 1024); else total += 1 } END { print total }' <<<"$listing")
[ "$(dpkg-deb -f "$deb" Installed-Size)" = "$installed" ] ||
  fail "Installed-Size is $(dpkg-deb -f "$deb" Installed-Size) where the files take $installed KiB"

# The control fields: the name, version and this machine's architecture, and the dependencies:
# those found from the program's libraries, and those named by hand, among them every library
# that the program opens only while it runs.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quillbee ] || fail "package name $(field Package)"
[ "$(field Version)" = "$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Version)" ] ||
  fail "version $(field Version) is not the changelog's"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
[ "$(field Section)" = education ] || fail "section $(field Section)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no maintainer or no description"
depends=$(field Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
loaded=$(grep -rhoE 'dlopen\("[^"]+"' "$source_dir/src" | sed -E 's/dlopen\("([^"]+)"/\1/' | sort -u)
[ -n "$loaded" ] || fail "no library opened at run time found in the sources"
for soname in $loaded; do
  owner=$(dpkg -S "*/$soname" 2>/dev/null | head -1 | cut -d: -f1) || true
  [ -n "$owner" ] || fail "no installed package holds $soname, which the program opens"
  grep -qxF "$owner" <<<"$names" || fail "Depends lacks $owner, whose $soname the program opens: $depends"
done
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core hicolor-icon-theme; do
  grep -qxF "$dep" <<<"$names" || fail "Depends lacks $dep: $depends"
done
# Qt's Wayland plugin is recommended, so that a Wayland desktop runs the program natively; and the
# face each script's languages name first (src/ui/widgets/ScriptFaces.h), the one the program is
# built and tested with, as the package that holds it here.
recommends=$(tr ',|' '\n\n' <<<"$(field Recommends)" | awk '{ print $1 }')
grep -qxF qt6-wayland <<<"$recommends" || fail "Recommends lacks qt6-wayland: $(field Recommends)"
faces=$(tr '\n' ' ' <"$source_dir/src/ui/widgets/ScriptFaces.h" | grep -oE '\{"[A-Za-z_]+", *\{"[^"]+"' |
  sed -E 's/.*\{"//; s/"$//')
[ -n "$faces" ] || fail "no face found in src/ui/widgets/ScriptFaces.h"
while read -r face; do
  # The package of the face's file (fontconfig may name it through a link of update-alternatives).
  owner=
  while read -r file; do
    owner=$(dpkg -S "$(readlink -f "$file")" 2>/dev/null | head -1 | cut -d: -f1 || true)
    [ -z "$owner" ] || break
  done < <(fc-list ":family=$face" file | cut -d: -f1)
  [ -n "$owner" ] || fail "no installed package holds the face $face"
  grep -qxF "$owner" <<<"$recommends" || fail "Recommends lacks $owner, which holds the face $face: $(field Recommends)"
done <<<"$faces"

# Debian's own checks: no error and no warning. (This build has the sanitizers, so lintian's notes
# on the hardening flags are checked by make package, whose build has Debian's flags.)
bash "$source_dir/packaging/lintian.sh" "$deb" || fail "lintian"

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
grep -qx "StartupWMClass=Quillbee" "$share/applications/$id.desktop" ||
  fail "the desktop entry does not name the windows' class"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch the desktop entry"
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" || fail "the icon is not an SVG picture"
for png in "$share"/icons/hicolor/*x*/apps/$id.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  file -b "$png" | grep -q "^PNG image data, ${size/x/ x }, 8-bit/color RGBA" ||
    fail "the icon in $size is not a PNG picture of that size: $(file -b "$png")"
done
# In every language the program speaks, the menu entry and the software centre say what it is in
# that language: its kind, its tooltip and its search words, and the metainfo's summary and each
# paragraph and point of its description.
english_points=$(grep -cE '^ *<(p|li)>' "$share/metainfo/$id.metainfo.xml")
for ts in "$source_dir"/translations/quillbee_*.ts; do
  language=$(basename "$ts" .ts)
  language=${language#quillbee_}
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$share/applications/$id.desktop" ||
      fail "the desktop entry has no $key in $language"
  done
  grep -q "<summary xml:lang=\"$language\">" "$share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no summary in $language"
  points=$(grep -cE "<(p|li) xml:lang=\"$language\">" "$share/metainfo/$id.metainfo.xml" || true)
  [ "$points" -eq "$english_points" ] ||
    fail "the metainfo's description has $points of its $english_points paragraphs and points in $language"
done

[ -f "$program_dir/installed" ] || fail "the package does not mark the program as an installed copy"

# An ordinary user with a scratch home: as root, nobody, who cannot write the program's folder;
# otherwise this user, who owns the unpacked folder and so could.
home=$work/home
runtime=$work/runtime
mkdir "$home" "$runtime"
chmod 700 "$runtime"
cp "$(dirname "$0")/lsan.supp" "$work/lsan.supp"  # where that user can read it
chmod 644 "$work/lsan.supp"
env_of_user=(env -u XDG_CONFIG_HOME -u XAUTHORITY HOME="$home" XDG_RUNTIME_DIR="$runtime"
  LSAN_OPTIONS="suppressions=$work/lsan.supp:print_suppressions=0")
if [ "$(id -u)" -eq 0 ]; then
  user=nobody
  chown "$user:$(id -gn "$user")" "$home" "$runtime"
  as_user=(runuser -u "$user" -- "${env_of_user[@]}")
  "${as_user[@]}" test -r "$program_dir/vordan.ini" || fail "$user cannot read the program folder"
  "${as_user[@]}" test -w "$program_dir" && fail "$user may write the program folder"
  "${as_user[@]}" test -w "$program_dir/vordan.ini" && fail "$user may write the program's vordan.ini"
else
  user=$(id -un)
  as_user=("${env_of_user[@]}")
fi
find "$program_dir" -exec stat -c '%n %s %Y %a' {} + | sort >"$work/program-before"
saved=$home/.config/Quillbee/vordan.ini
program_unchanged() {
  find "$program_dir" -exec stat -c '%n %s %Y %a' {} + | sort | cmp -s - "$work/program-before" ||
    fail "the program folder changed: $(find "$program_dir" -newer "$work/program-before")"
}

# Two labs' system-wide defaults: one in Practice mode with the Random factor, one in Study mode.
lab() {
  mkdir -p "$work/$1/Quillbee"
  printf '%b' "$2" >"$work/$1/Quillbee/vordan.ini"
  chmod -R a+rX "$work/$1"
}
lab lab-practice '1\r\n3,1\r\n0,0,1,0,-1\r\n0,4,1000\r\n'
lab lab-study '0\r\n3,2\r\n0,0,1,0,-1\r\n0,4,1000\r\n'
mkdir -m 755 "$work/no-lab"
cp "$work/lab-practice/Quillbee/vordan.ini" "$work/lab-before"

start_screen
cd "$work"

# Starts the unpacked program through its command (as "$@", then the system's configuration
# folders $1), passes the start-up window with Alt+O and leaves mx, my at the main window's corner.
start_and_open() {
  local dirs=$1
  shift
  start_program "$@" env XDG_CONFIG_DIRS="$dirs" "$root/usr/bin/quillbee"
  ok_to_main_window
  geometry "$main"
  mx=$X
  my=$Y
}
study=FFFFC0  # the study table, where Practice mode shows its white picture
practice=FFFFFF
exit_program() {
  xdotool windowfocus --sync "$main"
  xdotool key --clearmodifiers alt+x
  expect_end
}

# First run: no options of the user's own, so the lab's (Practice mode); the factor 0, and Exit.
# The window's class is the one the desktop entry names.
start_and_open "$work/no-lab:$work/lab-practice" "${as_user[@]}"
wait_pixel $((mx + 150)) $((my + 250)) 50 $practice || fail "the first run does not start with the lab's Practice mode"
class=$(xprop -id "$main" WM_CLASS | sed -E 's/.*= "[^"]*", "([^"]*)"$/\1/')
[ "$class" = Quillbee ] || fail "the window's class is $(xprop -id "$main" WM_CLASS), not the desktop entry's Quillbee"
xdotool mousemove --sync $((mx + 32)) $((my + 192)) click 1
sleep 0.3
exit_program
printf '1\r\n3,1\r\n0,0,1,0,0\r\n0,4,1000\r\n' >"$work/chosen"
[ -f "$saved" ] || fail "no options in $saved; the home holds: $(find "$home" | tr '\n' ' ')"
cmp -s "$saved" "$work/chosen" || fail "saved options: $(od -c "$saved" | head -3)"
[ "$(stat -c %U "$saved")" = "$user" ] || fail "the saved options do not belong to $user"
cmp -s "$work/lab-practice/Quillbee/vordan.ini" "$work/lab-before" || fail "the lab's defaults changed"
program_unchanged

# Second run: the user's own options come first (Practice mode on the screen, although this lab
# says Study), and an Exit without changes saves them as they were.
start_and_open "$work/lab-study" "${as_user[@]}"
wait_pixel $((mx + 150)) $((my + 250)) 50 $practice || fail "the second run does not come back in Practice mode"
exit_program
cmp -s "$saved" "$work/chosen" || fail "options after the second run: $(od -c "$saved" | head -3)"
program_unchanged

if [ "$(id -u)" -ne 0 ]; then
  echo "1 passed, 0 failed (run by root, it would also check that root's Exit leaves the program folder alone)"
  exit 0
fi

# Root, who may write anywhere, keeps its options in its own folder too: the shipped options
# (Study mode) are read and saved there, and the program's folder stays as it was.
root_home=$work/root-home
mkdir -m 700 "$root_home"
start_and_open "$work/no-lab" env -u XDG_CONFIG_HOME HOME="$root_home"
wait_pixel $((mx + 150)) $((my + 250)) 50 $study || fail "root's first run does not start in Study mode"
exit_program
cmp -s "$root_home/.config/Quillbee/vordan.ini" "$source_dir/resources/vordan.ini" ||
  fail "root's options: $(find "$root_home" -type f | tr '\n' ' ')"
program_unchanged
echo "1 passed, 0 failed"
