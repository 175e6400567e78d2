#include "ui/desktop/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "core/base/TranslationChoice.h"
#include "core/base/WritingDirection.h"
#include "ui/widgets/BuiltPictures.h"
#include "ui/widgets/Fonts.h"

namespace quillbee {

namespace {

struct Loaded {
  std::unique_ptr<QTranslator> ours;
  std::unique_ptr<QTranslator> qt;
  QString language = QStringLiteral("en");
};

Loaded& loaded() {
  static Loaded l;
  return l;
}

void unload() {
  Loaded& l = loaded();
  if (l.ours) QCoreApplication::removeTranslator(l.ours.get());
  if (l.qt) QCoreApplication::removeTranslator(l.qt.get());
  l.ours.reset();
  l.qt.reset();
  l.language = QStringLiteral("en");
  setPictureLanguage({});
  useScriptFaces({});
}

// The windows are laid out the way round the program's language is written, as its translation
// says; windows already open turn with it.
void followWritingDirection() {
  QGuiApplication::setLayoutDirection(writtenRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace

bool useLanguage(const QLocale& locale) {
  unload();
  followWritingDirection();
  // A translation named for a language ("de") serves all its countries; one named for a
  // language and its country ("pt_BR") serves that country, and the language's other countries
  // where nothing closer does. The help file and the pictures go by the same name.
  const QString name = translationFor(locale.uiLanguages(), translatedLanguages());
  if (name.isEmpty()) return false;
  auto ours = std::make_unique<QTranslator>();
  if (!ours->load(QStringLiteral(":/i18n/quillbee_%1.qm").arg(name))) return false;
  Loaded& l = loaded();
  l.language = name;
  // Qt's own texts (a message box's buttons, the file dialog) in the same language, where Qt has
  // them: qtbase_pt_BR.qm, else qtbase_pt.qm. Installed first, so that where both translate a
  // text (the direction of the writing), the program's own translation is the one asked first.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    l.qt = std::move(qt);
  }
  QCoreApplication::installTranslator(ours.get());
  l.ours = std::move(ours);
  // The pictures are built for each translation file, under its name.
  setPictureLanguage(name.toStdString());
  // The letters the windows' faces lack (Han, kana, Hangul) in the faces of the language's own.
  useScriptFaces(name);
  followWritingDirection();
  return true;
}

QStringList translatedLanguages() {
  // quillbee_<language>.qm, picked by hand: a name filter would load the regular expression
  // library and compile a pattern at every start.
  const QString prefix = QStringLiteral("quillbee_");
  const QString suffix = QStringLiteral(".qm");
  QStringList languages;
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files, QDir::Name))
    if (file.size() > prefix.size() + suffix.size() && file.startsWith(prefix) && file.endsWith(suffix))
      languages << file.mid(prefix.size()).chopped(suffix.size());
  return languages;
}

QString programLanguage() { return loaded().language; }

}  // namespace quillbee
