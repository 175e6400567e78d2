#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace quillbee {

// The faces the windows are laid out in, each with the installed free face of similar shape
// and metrics that stands in for it.
const std::vector<std::pair<QString, QString>>& fontStandIns();

// The installed face that shows text laid out in `face`: its stand-in, or `face` itself when it
// has none. The windows' fonts name it directly, so Qt finds the face at once instead of first
// looking for one that is not installed.
QString installedFace(const QString& face);

// Maps every layout face to its stand-in, for any font that still names a layout face; run once
// at start-up, before any window exists. A face is loaded the first time text is drawn in it, so
// the start-up window loads the three it shows (Liberation Sans Bold, Liberation Serif Bold,
// Comic Neue Italic) before its first paint, and the main window's other faces come with the main
// window.
void installFontSubstitutions();

// Reads the list of installed fonts into Qt's font database on a thread of its own, which ends
// when it is done: the program builds and shows its start-up window meanwhile, and the window's
// first paint finds the fonts read. Run once, after the application object is made; the
// application object waits for the thread as it ends.
void readInstalledFontsMeanwhile();

// Returns when the installed fonts have been read. A process that forks must call it first: a
// child forked while the reader holds a lock (the heap's, fontconfig's) would wait on it for ever.
void waitForInstalledFonts();

}  // namespace quillbee
