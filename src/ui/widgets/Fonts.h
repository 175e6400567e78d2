#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace quillbee {

// The faces the windows are laid out in, each with the installed free face of similar shape
// and metrics that stands in for it.
const std::vector<std::pair<QString, QString>>& fontStandIns();

// Maps every layout face to its stand-in; run once at start-up, before any window exists.
// A substitution only names the face to use, and costs nothing until a widget draws with it:
// a face is loaded the first time text is drawn in it, so the start-up window loads the three
// it shows (Liberation Sans Bold, Liberation Serif Bold, Comic Neue Italic) before its first
// paint, and the main window's other faces come with the main window.
void installFontSubstitutions();

}  // namespace quillbee
