// Checks the program's translations as a translator needs them checked, language by language:
//   check-translations [--source FOLDER] [--lupdate LUPDATE] [--screenshots FOLDER] [LANGUAGE...]
// For each language of FOLDER/translations/ (or those named; "en" is the program's English) it
// reports the texts that are not translated or out of step with the sources; the texts that do
// not fit their control in a window or view, or hold a letter their face lacks; the pictures'
// words that do not fit or split a word; the language's typography; the help file against the
// program (its names, Alt keys, times sign, percent and decimal mark); and, for English, the
// texts whose translators get no note. It exits with 1 when anything is to be changed.
//
// Each language is checked in a process of its own, started in that language, as the program is.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "core/base/Format.h"
#include "core/base/Operation.h"
#include "translations/HelpCheck.h"
#include "translations/TextFit.h"
#include "translations/TsFile.h"
#include "translations/Typography.h"
#include "translations/Views.h"
#include "ui/desktop/Startup.h"
#include "ui/desktop/Translations.h"
#include "ui/widgets/BuiltPictures.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/PictureWords.h"

using namespace quillbee;
using namespace quillbee::check;

namespace {

struct Options {
  QString source = QStringLiteral(QUILLBEE_SOURCE_DIR);
  QString lupdate = QStringLiteral(QUILLBEE_LUPDATE);
  QString screenshots;
  QStringList languages;
  QString one;  // the language this process checks
};

QString tsPath(const Options& o, const QString& language) {
  return o.source + QStringLiteral("/translations/quillbee_%1.ts").arg(language);
}

QString helpPath(const Options& o, const QString& language) {
  return o.source + (language == u"en" ? QStringLiteral("/resources/vordan.hlp")
                                       : QStringLiteral("/resources/vordan.%1.hlp").arg(language));
}

QString readText(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString quoted(const QString& text) { return QStringLiteral("\u201c%1\u201d").arg(text); }

QString named(const TsMessage& m) {
  QString source = m.source;
  source.replace(u'\n', QStringLiteral("\\n"));
  if (source.size() > 60) source = source.left(57) + QStringLiteral("...");
  return QStringLiteral("%1 %2").arg(m.context, quoted(source));
}

// The languages of the translations folder, by their files' names.
QStringList languagesOf(const Options& o) {
  QStringList out;
  for (const QString& file :
       QDir(o.source + QStringLiteral("/translations")).entryList({QStringLiteral("quillbee_*.ts")}, QDir::Files))
    if (const QString language = languageOfTsFile(file); !language.isEmpty()) out << language;
  return out;
}

// The file, brought up to date with the sources by lupdate in a scratch copy: what it lacks.
QStringList outOfStep(const Options& o, const QString& ts) {
  if (o.lupdate.isEmpty() || !QFileInfo(o.lupdate).isExecutable()) return {};
  QTemporaryDir scratch;
  const QString copy = scratch.filePath(QFileInfo(ts).fileName());
  if (!QFile::copy(ts, copy)) return {QStringLiteral("cannot copy the file to check it")};
  QProcess lupdate;
  // As make translations runs it.
  const QStringList arguments = QStringList{QStringLiteral("-silent")} +
                                QStringLiteral(QUILLBEE_LUPDATE_OPTIONS).split(u' ', Qt::SkipEmptyParts) +
                                QStringList{o.source + QStringLiteral("/src"), QStringLiteral("-ts"), copy};
  lupdate.start(o.lupdate, arguments);
  if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
    return {QStringLiteral("lupdate could not read it: ") + QString::fromLocal8Bit(lupdate.readAllStandardError())};
  if (readText(copy) == readText(ts)) return {};
  const TsFile updated = readTsFile(copy);
  const TsFile now = readTsFile(ts);
  QStringList out;
  int added = 0, changed = 0;
  for (const TsMessage& m : updated.messages) {
    bool found = false, same = false;
    for (const TsMessage& n : now.messages)
      if (n.context == m.context && n.source == m.source && n.comment == m.comment) {
        found = true;
        same = n.note == m.note;
      }
    added += !found;
    changed += found && !same;
  }
  const int removed = int(now.messages.size() + added - updated.messages.size());
  if (added == 0 && removed == 0 && changed == 0)
    return {QStringLiteral(
        "written otherwise than lupdate writes it (after an editor or lconvert): make translations rewrites it, "
        "and nothing is lost")};
  out << QStringLiteral(
             "not up to date with the sources (%1 new, %2 gone, %3 with another note): run make translations, "
             "then translate what is new")
             .arg(added)
             .arg(removed)
             .arg(changed);
  return out;
}

// Qt's own buttons, in English and in the language loaded now.
QList<ShownText> qtButtons() {
  QList<ShownText> out;
  const QList<std::pair<QMessageBox::StandardButton, const char*>> buttons{
      {QMessageBox::Ok, "OK"}, {QMessageBox::Cancel, "Cancel"}, {QMessageBox::Yes, "Yes"}, {QMessageBox::No, "No"}};
  QMessageBox box;
  for (const auto& [button, english] : buttons) {
    box.setStandardButtons(button);
    out << ShownText{QStringLiteral("Qt"), QString::fromLatin1(english), box.button(button)->text()};
  }
  return out;
}

// Everything this process's language gets wrong, by section.
QStringList checkOne(const Options& o, const QString& language) {
  QStringList out;
  auto add = [&out](const QString& section, const QStringList& problems) {
    for (const QString& p : problems) out << section + QStringLiteral(": ") + p;
  };
  const bool english = language == u"en";

  // The translation file: every text translated, and up to date with the sources.
  QList<TsMessage> messages;
  if (english) {
    const QStringList languages = languagesOf(o);
    if (!languages.isEmpty()) messages = readTsFile(tsPath(o, languages.first())).messages;
    for (TsMessage& m : messages) m.translation = m.source, m.type.clear();
    QStringList bare;
    for (const TsMessage& m : messages)
      if (m.note.isEmpty() && m.comment.isEmpty()) bare << named(m);
    if (!bare.isEmpty())
      add(QStringLiteral("notes"),
          {QStringLiteral("%1 texts of the sources carry no note for translators (a //: comment before the text "
                          "that says where it appears): %2")
               .arg(bare.size())
               .arg(bare.join(QStringLiteral(", ")))});
  } else {
    const QString ts = tsPath(o, language);
    const TsFile file = readTsFile(ts);
    if (!file.error.isEmpty()) return {QStringLiteral("translations/quillbee_%1.ts %2").arg(language, file.error)};
    QString tsLanguage = file.language;
    if (tsLanguage.replace(u'-', u'_') != language)
      add(QStringLiteral("file"), {QStringLiteral("its TS element says language=\"%1\"; the file's name says %2")
                                       .arg(file.language, language)});
    messages = file.messages;
    QStringList untranslated, left;
    for (const TsMessage& m : messages) {
      if (m.type == u"obsolete" || m.type == u"vanished")
        left << named(m);
      else if (m.type == u"unfinished" || m.translation.isEmpty())
        untranslated << named(m);
    }
    if (!untranslated.isEmpty()) {
      add(QStringLiteral("untranslated"),
          {QStringLiteral("%1 of %2 texts%3")
               .arg(untranslated.size())
               .arg(messages.size() - left.size())
               .arg(untranslated.size() > 12 ? QStringLiteral(", the first of them below") : QString())});
      add(QStringLiteral("untranslated"), untranslated.mid(0, 12));
    }
    if (!left.isEmpty())
      add(QStringLiteral("file"),
          {QStringLiteral("%1 texts the sources no longer have: run make translations").arg(left.size())});
    add(QStringLiteral("file"), outOfStep(o, ts));
    for (TsMessage& m : messages)
      if (m.type == u"unfinished" || m.translation.isEmpty()) m.translation = m.source;
  }

  // The program in that language, from its first window on.
  if (english) {
    useLanguage(QLocale(QLocale::English));
  } else if (!useLanguage(QLocale(language)) || programLanguage() != language) {
    add(QStringLiteral("program"),
        {QStringLiteral("the program does not load its translation for %1 (is it built? make check-translations "
                        "builds it first)")
             .arg(language)});
    return out;
  }
  QStringList stale;
  for (const TsMessage& m : messages) {
    if (m.type == u"obsolete" || m.type == u"vanished") continue;
    const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(), comment = m.comment.toUtf8();
    if (QCoreApplication::translate(context.constData(), source.constData(),
                                    comment.isEmpty() ? nullptr : comment.constData()) != m.translation)
      stale << named(m);
  }
  if (!stale.isEmpty())
    add(QStringLiteral("program"),
        {QStringLiteral("built from another copy of the file (%1 texts differ, as %2): run make check-translations, "
                        "which builds the program first")
             .arg(stale.size())
             .arg(stale.first())});

  // Every window and view.
  walkEveryView([&](QWidget& window, const QString& where) {
    if (!o.screenshots.isEmpty()) {
      QDir().mkpath(o.screenshots);
      window.grab().save(o.screenshots +
                         QStringLiteral("/%1-%2.png").arg(language, QString(where).replace(u' ', u'-')));
    }
    for (const QString& p : textsThatDoNotFit(window)) out << QStringLiteral("%1: does not fit: %2").arg(where, p);
    for (const QString& p : charactersMissingFromTheirFace(window))
      out << QStringLiteral("%1: a letter the face lacks: %2").arg(where, p);
    for (const QString& p : sharedAccessKeys(window))
      out << QStringLiteral("%1: two buttons share the access key %2").arg(where, p);
  });
  add(QStringLiteral("pictures"), pictureWordsThatDoNotFit());

  // The language's typography, text by text.
  QString times, division, multiplicationCaption, divisionCaption, quotes = QStringLiteral("\"%1\"");
  for (const TsMessage& m : messages)
    if (m.context == u"Writing" && m.source == u"\"%1\"") quotes = m.translation;
  for (const TsMessage& m : messages) {
    if (m.type == u"obsolete" || m.type == u"vanished") continue;
    if (m.context == u"Pictures")
      for (const QString& p : pictureWordsProblems(m.translation)) out << QStringLiteral("pictures: ") + p;
    for (const QString& p : typographyProblems(language, m.translation))
      out << QStringLiteral("typography: %1: %2").arg(named(m), p);
    for (const QString& p : quotationProblems(m.source, m.translation, quotes))
      out << QStringLiteral("typography: %1: %2").arg(named(m), p);
    // The menu entry and the software centre take a translation only where it is not the English
    // (msgfmt leaves out the others), save the names the notes say to keep.
    if (!english && m.type.isEmpty() && m.context == u"DesktopEntry" && m.translation == m.source &&
        !m.note.contains(QStringLiteral("keep ") + m.source))
      out << QStringLiteral(
                 "untranslated: %1 is the English text, which the menu entry and the software centre "
                 "leave out: translate it")
                 .arg(named(m));
    if (m.context == u"Writing" && m.source == u"x") times = m.translation;
    if (m.context == u"Writing" && m.source == u"/") division = m.translation;
    if (m.context == u"frmTable" && m.source == u"Multiplication (x)") multiplicationCaption = m.translation;
    if (m.context == u"frmTable" && m.source == u"Division (/)") divisionCaption = m.translation;
  }
  if (const QString school = schoolDivisionSign(language); !school.isEmpty() && division != school)
    add(QStringLiteral("typography"), {QStringLiteral("Writing %1: the division sign is %2, where the schools write %3")
                                           .arg(quoted(QStringLiteral("/")), quoted(division), quoted(school))});
  if (!multiplicationCaption.contains(QStringLiteral("(%1)").arg(times)))
    add(QStringLiteral("typography"),
        {QStringLiteral("frmTable %1 is %2, without the times sign %3 of Writing")
             .arg(quoted(QStringLiteral("Multiplication (x)")), quoted(multiplicationCaption), quoted(times))});
  if (!divisionCaption.contains(QStringLiteral("(%1)").arg(division)))
    add(QStringLiteral("typography"),
        {QStringLiteral("frmTable %1 is %2, without the division sign %3 of Writing")
             .arg(quoted(QStringLiteral("Division (/)")), quoted(divisionCaption), quoted(division))});

  // The help file, against the English one and the program.
  const QString help = readText(helpPath(o, language));
  if (help.isEmpty()) {
    add(QStringLiteral("help"), {QStringLiteral("no resources/vordan.%1.hlp (make new-language writes one to "
                                                "translate)")
                                     .arg(language)});
  } else {
    HelpLanguage h;
    h.language = language;
    for (const TsMessage& m : messages) h.texts << ShownText{m.context, m.source, m.translation};
    h.texts << qtButtons();
    h.title = QCoreApplication::translate("quillbee::HelpViewer", "Quillbee Help");
    h.timesSign = operationSign(Operation::Multiplication);
    h.percent = percentText(QStringLiteral("%1"));
    h.decimalMark = decimalMark();
    for (const PictureWords& words : kPictureWords)
      if (QLatin1String(words.drawing).startsWith(QLatin1String("ribbon"))) h.ribbons << QString::fromUtf8(words.text);
    add(QStringLiteral("help"), helpProblems(readText(helpPath(o, QStringLiteral("en"))), help, h));
    for (const HelpBlock& b : helpBlocks(help))
      for (const QString& p : typographyProblems(language, b.text))
        out << QStringLiteral("help: line %1: %2").arg(b.line).arg(p);
  }
  return out;
}

int usage() {
  std::fprintf(stderr,
               "usage: check-translations [--source FOLDER] [--lupdate LUPDATE] [--screenshots FOLDER] "
               "[LANGUAGE...]\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Options o;
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == u"--source" && hasValue)
      o.source = args[++i];
    else if (a == u"--lupdate" && hasValue)
      o.lupdate = args[++i];
    else if (a == u"--screenshots" && hasValue)
      o.screenshots = args[++i];
    else if (a == u"--one" && hasValue)
      o.one = args[++i];
    else if (a.startsWith(u'-'))
      return usage();
    else
      o.languages << a;
  }
  // A language is named as its translation file is: "sv", "pt_BR".
  for (const QString& language : o.languages + (o.one.isEmpty() ? QStringList() : QStringList{o.one})) {
    static const QRegularExpression name(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    if (!name.match(language).hasMatch()) {
      std::fprintf(stderr, "check-translations: %s is not a language's name (sv, pt_BR)\n", qPrintable(language));
      return usage();
    }
  }

  if (!o.one.isEmpty()) {
    QApplication app(argc, argv);
    prepareProgram();
    // The pictures' file of the same build, in its staged program folder.
    setPicturesFolder(QStringLiteral(QUILLBEE_STAGE_DIR));
    waitForInstalledFonts();
    QTextStream(stdout) << checkOne(o, o.one).join(u'\n') << Qt::endl;
    return 0;
  }

  QCoreApplication app(argc, argv);
  QStringList languages = o.languages;
  if (languages.isEmpty()) languages = QStringList{QStringLiteral("en")} + languagesOf(o);
  // One process for each language, all at once.
  std::vector<std::unique_ptr<QProcess>> runs;
  for (const QString& language : languages) {
    auto run = std::make_unique<QProcess>();
    run->setProcessChannelMode(QProcess::SeparateChannels);
    QStringList a{QStringLiteral("--one"),     language, QStringLiteral("--source"), o.source,
                  QStringLiteral("--lupdate"), o.lupdate};
    if (!o.screenshots.isEmpty()) a << QStringLiteral("--screenshots") << o.screenshots;
    run->start(QCoreApplication::applicationFilePath(), a);
    runs.push_back(std::move(run));
  }
  QTextStream report(stdout);
  QStringList failing;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    QProcess& run = *runs[i];
    const QString& language = languages[qsizetype(i)];
    const bool finished = run.waitForFinished(300000);
    QStringList problems = QString::fromUtf8(run.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // What Qt and the libraries said on the way is shown only when the check itself failed.
    if (!finished || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
      problems << QStringLiteral("the check itself failed (exit %1)").arg(run.exitCode());
      for (const QString& line : QString::fromLocal8Bit(run.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts))
        problems << QStringLiteral("  ") + line;
    }
    if (problems.isEmpty()) {
      report << language << QStringLiteral(": nothing to change") << Qt::endl;
      continue;
    }
    failing << language;
    report << language << QStringLiteral(": %1 to change").arg(problems.size()) << Qt::endl;
    for (const QString& p : problems) report << QStringLiteral("  ") << p << Qt::endl;
  }
  report << (failing.isEmpty() ? QStringLiteral("ready: %1").arg(languages.join(u' '))
                               : QStringLiteral("something to change in %1").arg(failing.join(u' ')))
         << Qt::endl;
  return failing.isEmpty() ? 0 : 1;
}
