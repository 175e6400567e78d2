#include "ui/desktop/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "ui/widgets/BuiltPictures.h"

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
}

}  // namespace

bool useLanguage(const QLocale& locale) {
  unload();
  if (locale.textDirection() == Qt::RightToLeft) return false;
  auto ours = std::make_unique<QTranslator>();
  // quillbee_de_DE.qm, then quillbee_de.qm, for each of the desktop's languages in turn.
  if (!ours->load(locale, QStringLiteral("quillbee"), QStringLiteral("_"), QStringLiteral(":/i18n"))) return false;
  Loaded& l = loaded();
  l.language = ours->language().section(u'_', 0, 0);
  QCoreApplication::installTranslator(ours.get());
  l.ours = std::move(ours);
  // The pictures are built for each translation file, named as it is (quillbee_<language>.qm).
  setPictureLanguage(QFileInfo(l.ours->filePath()).completeBaseName().section(u'_', 1).toStdString());
  // Qt's own texts (a message box's buttons, the file dialog) in the same language, where Qt has
  // them.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QLocale(l.language), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    l.qt = std::move(qt);
  }
  return true;
}

QStringList translatedLanguages() {
  QStringList languages;
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("quillbee_*.qm")}))
    languages << file.mid(9).chopped(3);  // quillbee_<language>.qm
  return languages;
}

QString programLanguage() { return loaded().language; }

}  // namespace quillbee
