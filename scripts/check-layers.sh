#!/usr/bin/env bash
# Fails, naming each one, when a source of src/ includes the program's own header from its own
# layer's side or from above: the layers run core < ui/widgets < ui/accessibility < ui/desktop <
# the windows (ui/about and ui/picture, neither of which includes the other, < ui/main) < ui/app
# < main.cpp, and a folder includes only from the layers below it and from itself.
set -uo pipefail
cd "$(dirname "$0")/../src"

# A path's layer: its rank, and its name (the folder that makes it up).
layer() {
  case $1 in
    core/*) echo "0 core" ;;
    ui/widgets/*) echo "1 ui/widgets" ;;
    ui/accessibility/*) echo "2 ui/accessibility" ;;
    ui/desktop/*) echo "3 ui/desktop" ;;
    ui/about/*) echo "4 ui/about" ;;
    ui/picture/*) echo "4 ui/picture" ;;
    ui/main/*) echo "5 ui/main" ;;
    ui/app/*) echo "6 ui/app" ;;
    main.cpp) echo "7 main.cpp" ;;
    *) echo "- $1" ;;
  esac
}

status=0
count=0
while IFS= read -r file; do
  read -r rank name < <(layer "$file")
  while IFS= read -r included; do
    [ -e "$included" ] || continue  # a header of Qt's or of the system's
    count=$((count + 1))
    read -r to toName < <(layer "$included")
    if [ "$rank" = - ] || [ "$to" = - ]; then
      echo "$file includes $included: a folder outside the layers"
      status=1
    elif [ "$toName" != "$name" ] && [ "$to" -ge "$rank" ]; then
      echo "$file ($name) includes $included ($toName), which is not below it"
      status=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find core ui main.cpp -name '*.cpp' -o -name '*.h' | sort)
[ $status = 0 ] && echo "$count includes of the program's own headers, each from a layer below or the same folder"
exit $status
