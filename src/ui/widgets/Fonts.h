#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace quillbee {

struct FontSpec;

// The faces the windows are laid out in, each with the installed free face of similar shape
// and metrics that stands in for it.
const std::vector<std::pair<QString, QString>>& fontStandIns();

// The installed face that shows text laid out in `face`: its stand-in, or `face` itself when it
// has none. The windows' fonts name it directly, so Qt finds the face at once instead of first
// looking for one that is not installed.
QString installedFace(const QString& face);

// The faces that draw the letters of `language` (a translation's name: "ja", "zh_CN") that the
// stand-ins lack, best first (ui/widgets/ScriptFaces.h); none for a language whose letters the
// stand-ins all have.
QStringList scriptFacesOf(const QString& language);

// Makes every font the program makes from now on fall back, for a letter its face lacks, to the
// faces of `language` in their order, before any face fontconfig would find: the windows' fonts
// (toQFont) and the application's font, which Qt's own boxes and the help text are set in. Run
// when the program's language is chosen, before the windows are made. A language whose letters
// the stand-ins all have leaves every font as it was, so an English start never opens a CJK face.
void useScriptFaces(const QString& language);

// The faces the fonts fall back to now, and the first of them that is installed: the face that
// draws what the stand-ins lack (empty when there is none).
const QStringList& scriptFaces();
QString scriptFace();

// The font of one face that shows `text` laid out in `font`, for a text that does not change: the
// stand-in where it has every letter of the text; a text mostly in letters of the language's faces
// (Han, kana, Hangul) in the first of them, upright, its other letters with them, and one with a
// few such words among more Latin ones in the stand-in with the language's faces (toQFont);
// otherwise the
// stand-in of wider coverage where the face has one (Comic Neue's letters stop at Latin: Cyrillic,
// Hebrew, Turkish "ğ" and Catalan "ŀ" are Liberation Sans's), upright where the text is in a script
// that is not slanted (Hebrew, Arabic). One face is cheaper than the fonts of toQFont, which name
// the language's faces after their own: Qt sorts fontconfig's whole list of faces for such a font,
// once for each script it shows, when it first draws it.
QFont fontForText(const FontSpec& font, const QString& text);

// Maps every layout face to its stand-in, for any font that still names a layout face; run once
// at start-up, before any window exists. A face is loaded the first time text is drawn in it, so
// the start-up window loads the three it shows (Liberation Sans Bold, Liberation Serif Bold,
// Comic Neue Italic; in Japanese, Chinese and Korean the language's face too) before its first
// paint, and the main window's other faces come with the main window.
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
