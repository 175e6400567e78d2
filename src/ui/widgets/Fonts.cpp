#include "ui/widgets/Fonts.h"

#include <pthread.h>
#include <signal.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <optional>
#include <thread>

#include "ui/widgets/PainterSurface.h"
#include "ui/widgets/ScriptFaces.h"

namespace quillbee {

const std::vector<std::pair<QString, QString>>& fontStandIns() {
  static const std::vector<std::pair<QString, QString>> faces{
      {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
      {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
      {QStringLiteral("Britannic Bold"), QStringLiteral("DejaVu Sans Condensed")},
  };
  return faces;
}

QString installedFace(const QString& face) {
  for (const auto& [layout, standIn] : fontStandIns())
    if (layout == face) return standIn;
  return face;
}

QStringList scriptFacesOf(const QString& language) {
  QStringList faces;
  for (const ScriptFaces& script : kScriptFaces) {
    if (language != QLatin1String(script.language)) continue;
    for (const char* face : script.faces)
      if (face) faces << QString::fromUtf8(face);
  }
  return faces;
}

namespace {

struct ScriptFaceState {
  QStringList faces;
  // The application's font as the platform gave it, while the language's faces are added to it.
  std::optional<QFont> platformFont;
};

ScriptFaceState& scriptFaceState() {
  static ScriptFaceState state;
  return state;
}

// The scripts of the letters the language's own faces draw (ui/widgets/ScriptFaces.h).
bool drawnByScriptFaces(char32_t c) {
  switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
      return true;
    default:
      return false;
  }
}

// Scripts whose letters are not slanted for emphasis: an italic face would only lean them.
bool upright(char32_t c) {
  switch (QChar::script(c)) {
    case QChar::Script_Hebrew:
    case QChar::Script_Arabic:
    case QChar::Script_Syriac:
    case QChar::Script_Thaana:
      return true;
    default:
      return drawnByScriptFaces(c);
  }
}

// The stand-ins whose letters stop short of what the program's languages write, each with the
// face of the same use that has them.
QString widerStandIn(const QString& standIn) {
  if (standIn == QLatin1String("Comic Neue")) return QStringLiteral("Liberation Sans");
  return {};
}

}  // namespace

void useScriptFaces(const QString& language) {
  ScriptFaceState& state = scriptFaceState();
  const QStringList faces = scriptFacesOf(language);
  if (faces == state.faces) return;
  state.faces = faces;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  if (faces.isEmpty()) {
    if (state.platformFont) QGuiApplication::setFont(*state.platformFont);
    state.platformFont.reset();
    return;
  }
  if (!state.platformFont) state.platformFont = QGuiApplication::font();
  // The platform's font names a generic face ("Sans Serif"), which fontconfig takes, for a desktop
  // in one of these languages, to a face that draws their letters too, and not always in the
  // language's shapes (a Chinese face for Japanese); it is set in the face it takes in English,
  // and the language's faces draw the rest.
  QFont font = *state.platformFont;
  font.setFamilies(QStringList{QStringLiteral("DejaVu Sans")} + faces);
  QGuiApplication::setFont(font);
}

const QStringList& scriptFaces() { return scriptFaceState().faces; }

QString scriptFace() {
  const QStringList installed = QFontDatabase::families();
  for (const QString& face : scriptFaces())
    if (installed.contains(face)) return face;
  return {};
}

QFont fontForText(const FontSpec& font, const QString& text) {
  // A font of one face: it is sorted no list of faces for the letters it might lack, which a font
  // that names several does for each script when it is first used.
  auto alone = [](const FontSpec& spec) {
    QFont f = toQFont(spec);
    f.setFamilies(f.families().mid(0, 1));
    return f;
  };
  // Latin-1 letters every stand-in has; Han, kana and Hangul none has, and the language's face
  // draws them, the text's other letters with them; other letters only the face itself can tell of.
  const auto letters = text.toUcs4();
  bool anyUpright = false, unsure = false;
  int theirs = 0, others = 0;
  for (const char32_t c : letters) {
    anyUpright = anyUpright || upright(c);
    unsure = unsure || (c > 0xFF && !upright(c));
    if (QChar::isLetter(c)) ++(drawnByScriptFaces(c) ? theirs : others);
  }
  if (theirs > 0 && !scriptFaces().isEmpty()) {
    // A text mostly in the language's letters is set in its face; one mostly in Latin keeps its
    // own, and the language's face draws the few words of its letters.
    if (theirs < others) return toQFont(font);
    FontSpec instead = font;
    instead.face = scriptFaces().first();
    instead.italic = false;
    return alone(instead);
  }
  bool lacking = anyUpright;
  if (!lacking && unsure) {
    const QRawFont face = QRawFont::fromFont(alone(font));
    for (const char32_t c : letters)
      if (c > 0xFF && !QChar::isSpace(c) && !face.supportsCharacter(c)) lacking = true;
  }
  const QString wider = widerStandIn(installedFace(font.face));
  if (!lacking || wider.isEmpty()) return alone(font);
  FontSpec instead = font;
  instead.face = wider;
  instead.italic = font.italic && !anyUpright;
  return alone(instead);
}

void installFontSubstitutions() {
  for (const auto& [face, standIn] : fontStandIns()) QFont::insertSubstitution(face, standIn);
}

namespace {

// A reader still running when the process ends is waited for, never left to end the process.
struct FontReader {
  std::thread thread;
  ~FontReader() {
    if (thread.joinable()) thread.join();
  }
};

std::thread& fontReader() {
  static FontReader reader;
  return reader.thread;
}

}  // namespace

void waitForInstalledFonts() {
  if (fontReader().joinable()) fontReader().join();
}

void readInstalledFontsMeanwhile() {
  if (fontReader().joinable()) return;
  // Every signal blocked, so that the program's own handling of signals sees them all.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  fontReader() = std::thread([] { QFontDatabase::families(); });
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  // Before the application object takes its font database away.
  qAddPostRoutine(waitForInstalledFonts);
}

}  // namespace quillbee
