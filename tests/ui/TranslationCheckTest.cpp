// The translations' check (tools/translations/): each rule sees the fault it is for and passes
// the right text, and a new language starts as a translator needs it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include "translations/HelpCheck.h"
#include "translations/TextFit.h"
#include "translations/TsFile.h"
#include "translations/Typography.h"
#include "ui/widgets/Label.h"

using namespace quillbee;
using namespace quillbee::check;

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Each school's typography: the text that breaks a rule is seen, the one that keeps it passes.
TEST(TranslationCheckTest, TheTypographyOfEachSchoolIsChecked) {
  const struct {
    const char* language;
    const char* text;
    int problems;
  } cases[] = {
      // French: a no-break space before : ; ? ! and inside « », never an ordinary one.
      {"fr", "Faits : %1", 1},
      {"fr", "Faits: %1", 1},
      {"fr", "Faits\u00a0: %1", 0},
      {"fr", "&Infos ?", 1},
      {"fr", "&Infos\u202f?", 0},
      {"fr", "Prends ton temps ; puis", 1},
      {"fr", "«\u00a0bon effort\u00a0»", 0},
      {"fr", "« bon effort »", 2},
      {"fr", "calcul;multiplication;école;", 0},  // a list of search words
      {"fr", "Division (:)", 0},                  // a sign
      {"fr", "de 0:30 à 30:00", 0},               // times
      {"fr_CA", "Faits : %1", 1},                 // the language's rules in every country
      // French ordinals, in lower case.
      {"fr", "1RE|PLACE", 1},
      {"fr", "2E", 1},
      {"fr", "1re|PLACE", 0},
      {"fr", "2e", 0},
      {"fr", "1er prix", 0},
      // Spanish: 1.er before a masculine noun, an ordinal with its full stop.
      {"es", "1.\u00ba|PUESTO", 1},
      {"es", "1.er|PUESTO", 0},
      {"es", "3.\u00ba puesto", 1},
      {"es", "2.\u00ba puesto", 0},
      {"es", "3.\u00ba", 0},
      {"es", "1\u00ba", 1},
      // Every language: an ordinal indicator, never the degree sign.
      {"it", "1\u00b0|POSTO", 1},
      {"it", "1\u00ba|POSTO", 0},
      {"de", "2\u00b0", 1},
      // Polish: no one-letter word at a line's end.
      {"pl", "Kliknij działanie i zobacz obrazek", 1},
      {"pl", "Kliknij działanie i\u00a0zobacz obrazek", 0},
      {"pl", "jako %1 w folderze %2", 1},
      {"pl", "W trybie", 1},
      {"pl", "Alt+O zamyka", 0},
      {"de", "Ende a b", 0},  // the rule is Polish
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + ": " + c.text);
    EXPECT_EQ(typographyProblems(QLatin1String(c.language), u8(c.text)).size(), c.problems)
        << typographyProblems(QLatin1String(c.language), u8(c.text)).join(u'\n').toStdString();
  }
  // A picture's line never ends with a hyphen that splits a word.
  EXPECT_EQ(pictureWordsProblems(QStringLiteral("ENCOURA-|GEMENTS")).size(), 1);
  EXPECT_EQ(pictureWordsProblems(u8("WYRÓŻ-|NIENIE")).size(), 1);
  EXPECT_EQ(pictureWordsProblems(QStringLiteral("BON|EFFORT")), QStringList());
  EXPECT_EQ(pictureWordsProblems(QStringLiteral("E-MAIL")), QStringList());
  // A name quoted in a message is quoted with the context Writing's marks.
  EXPECT_EQ(quotationProblems(u8("the file \"%1\"."), u8("der Datei „%1“."), u8("„%1“")), QStringList());
  EXPECT_EQ(quotationProblems(u8("the file \"%1\"."), u8("der Datei \"%1\"."), u8("„%1“")).size(), 1);
  EXPECT_EQ(quotationProblems(u8("the file %1."), u8("der Datei %1."), u8("„%1“")), QStringList());
  // The division sign of the schools that write ":", of those that write "÷", and none for a
  // language whose schools the check does not know.
  for (const char* colon : {"de", "fr", "es", "nl", "pl", "de_AT", "ru", "he"})
    EXPECT_EQ(schoolDivisionSign(QLatin1String(colon)), ":");
  for (const char* obelus : {"pt_BR", "ja", "zh_CN", "tr"})
    EXPECT_EQ(schoolDivisionSign(QLatin1String(obelus)), u8("\u00f7"));
  EXPECT_EQ(schoolDivisionSign(QStringLiteral("qaa")), QString());
}

namespace {

// A small English help and the program's texts in a language, as the help's checks see them.
const char* const kEnglishHelp = R"(<html><head><title>Quillbee Help</title></head><body>
<h1><a name="contents"></a>Quillbee Help</h1>
<p>Press the green <b>GO</b> button. The <b>Exit</b> button closes Quillbee; its options are in
<b>vordan.ini</b>. For example 3&nbsp;x&nbsp;4, and a pause of 0.25 seconds.</p>
<table><tr><td>90% or more</td><td>1st place</td></tr>
<tr><td>below 70%</td><td>Honorable mention</td></tr>
<tr><td>Alt+X</td><td>Exit Quillbee</td></tr></table>
</body></html>)";

const char* const kGermanHelp = R"(<html lang="de"><head><title>Quillbee-Hilfe</title></head><body>
<h1><a name="contents"></a>Quillbee-Hilfe</h1>
<p>Drück auf den grünen Knopf <b>LOS</b>. Der Knopf <b>Beenden</b> beendet Quillbee; die
Einstellungen stehen in <b>vordan.ini</b>. Zum Beispiel 3&nbsp;·&nbsp;4, und eine Pause von 0,25
Sekunden.</p>
<table><tr><td>90&nbsp;% oder mehr</td><td>1. Platz</td></tr>
<tr><td>unter 70&nbsp;%</td><td>Lobende Erwähnung</td></tr>
<tr><td>Alt+B</td><td>Beenden: Quillbee beenden</td></tr></table>
</body></html>)";

HelpLanguage german() {
  HelpLanguage h;
  h.language = QStringLiteral("de");
  h.texts = {{QStringLiteral("frmTable"), QStringLiteral("E&xit"), QStringLiteral("&Beenden")},
             {QStringLiteral("Pictures"), QStringLiteral("GO"), QStringLiteral("LOS")},
             {QStringLiteral("Pictures"), QStringLiteral("1ST|PLACE"), QStringLiteral("1.|PLATZ")},
             {QStringLiteral("Pictures"), QStringLiteral("HONORABLE|MENTION"), u8("LOBENDE|ERWÄHNUNG")}};
  h.title = QStringLiteral("Quillbee-Hilfe");
  h.timesSign = u8("\u00b7");
  h.percent = u8("%1\u00a0%");
  h.decimalMark = QStringLiteral(",");
  h.ribbons = {QStringLiteral("1ST|PLACE"), QStringLiteral("HONORABLE|MENTION")};
  return h;
}

}  // namespace

// The help names what the program shows, presses what the program's keys press, and writes
// problems, percentages and numbers as the program does; each fault is told on its line.
TEST(TranslationCheckTest, TheHelpIsCheckedAgainstTheProgram) {
  const QString english = u8(kEnglishHelp);
  const QString right = u8(kGermanHelp);
  EXPECT_EQ(helpProblems(english, right, german()), QStringList());
  // English against its own texts.
  HelpLanguage en = german();
  for (ShownText& t : en.texts) t.shown = t.english;
  en.title = QStringLiteral("Quillbee Help");
  en.timesSign = QStringLiteral("x");
  en.percent = QStringLiteral("%1%");
  en.decimalMark = QStringLiteral(".");
  EXPECT_EQ(helpProblems(english, english, en), QStringList());

  const struct {
    const char* right;
    const char* wrong;
    const char* told;  // what the one problem says
  } faults[] = {
      {"Knopf <b>LOS</b>", "Knopf <b>GO</b>", "line 3: \u201cGO\u201d, where the program shows \u201cLOS\u201d"},
      {"Knopf <b>Beenden</b>", "Knopf <b>Ende</b>",
       "line 3: \u201cEnde\u201d, where the program shows \u201cBeenden\u201d"},
      {"<td>Alt+B</td>", "<td>Alt+E</td>", "line 8: Alt+E presses no button"},
      {"<td>90&nbsp;% oder mehr", "<td>90% oder mehr", "line 6: \u201c90%\u201d is written with no space before %"},
      {"3&nbsp;·&nbsp;4", "3&nbsp;x&nbsp;4", "line 3: \u201c3\u00a0x\u00a04\u201d is written with \u201cx\u201d"},
      {"3&nbsp;·&nbsp;4", "3 · 4", "line 3: \u201c3 \u00b7 4\u201d has an ordinary space"},
      {"von 0,25", "von 0.25", "line 3: \u201c0.25\u201d is written with \u201c.\u201d"},
      {"<td>Lobende Erwähnung</td>", "<td>Anerkennung</td>",
       "line 7: \u201cAnerkennung\u201d, where the ribbon reads \u201cLOBENDE ERW\u00c4HNUNG\u201d"},
      {"<title>Quillbee-Hilfe</title>", "<title>Quillbee Help</title>", "line 1: the title is"},
      {"<p>Drück", "<p><!-- translate -->Drück", "1 parts still marked <!-- translate -->"},
      {"<table>", "<p>more</p><table>", "not laid out as the English help"},
  };
  for (const auto& f : faults) {
    SCOPED_TRACE(f.wrong);
    QString html = right;
    ASSERT_TRUE(html.contains(u8(f.right)));
    html.replace(u8(f.right), u8(f.wrong));
    QStringList problems = helpProblems(english, html, german());
    if (QByteArray(f.told).startsWith("line 8: Alt+E")) {  // and the row's key is not the button's
      EXPECT_TRUE(problems.removeOne(
          QStringLiteral("line 8: the English help's Alt+X is the key of \u201cBeenden\u201d (Alt+B) here")));
    }
    if (QByteArray(f.told).startsWith("not laid out")) problems = problems.mid(0, 1);
    ASSERT_EQ(problems.size(), 1) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith(u8(f.told))) << problems[0].toStdString();
  }
}

// An Alt key in the help is read in any script: Cyrillic "&Выход" is Alt+В.
TEST(TranslationCheckTest, TheHelpsAltKeysAreLettersOfAnyScript) {
  const QString english = u8(R"(<html><head><title>Quillbee Help</title></head><body>
<table><tr><td>Alt+X</td><td>Exit Quillbee</td></tr></table></body></html>)");
  const auto russian = [](const char* key) {
    return u8(R"(<html lang="ru"><head><title>Помощь по Quillbee</title></head><body>
<table><tr><td>Alt+)") +
           u8(key) + u8(R"(</td><td>Выход: закрывает Quillbee</td></tr></table></body></html>)");
  };
  HelpLanguage h;
  h.language = QStringLiteral("ru");
  h.texts = {{QStringLiteral("frmTable"), QStringLiteral("E&xit"), u8("&Выход")}};
  h.title = u8("Помощь по Quillbee");
  h.timesSign = u8("\u00b7");
  h.percent = u8("%1\u00a0%");
  h.decimalMark = QStringLiteral(",");
  EXPECT_EQ(helpProblems(english, russian("В"), h), QStringList());
  EXPECT_EQ(helpProblems(english, russian("Х"), h),
            QStringList({u8("line 2: Alt+Х presses no button"),
                         u8("line 2: the English help's Alt+X is the key of \u201cВыход\u201d (Alt+В) here")}));
}

// A ribbon's words are matched in the language's own case: Turkish writes the capitals of ı and i
// as I and İ, so the ribbon SIRA is the help's "sıra" and AFERİN its "Aferin".
TEST(TranslationCheckTest, ARibbonsCapitalsAreReadAsItsLanguageWritesThem) {
  HelpLanguage turkish = german();
  turkish.language = QStringLiteral("tr");
  for (ShownText& t : turkish.texts) {
    if (t.english == u"1ST|PLACE") t.shown = QStringLiteral("1.|SIRA");
    if (t.english == u"HONORABLE|MENTION") t.shown = u8("AFERİN|SANA");
  }
  QString html = u8(kGermanHelp);
  html.replace(QStringLiteral("1. Platz"), u8("1. sıra")).replace(u8("Lobende Erwähnung"), u8("Aferin sana"));
  EXPECT_EQ(helpProblems(u8(kEnglishHelp), html, turkish), QStringList());
  // In another language's case, neither cell reads as its ribbon.
  turkish.language = QStringLiteral("de");
  EXPECT_EQ(helpProblems(u8(kEnglishHelp), html, turkish).size(), 2);
}

// Japanese as its help writes it: a button named without the access key its caption brackets
// ("終わる(&X)"), a picture's two lines read as one word, and the first-place ribbon by its
// first line, the place, which the next line only cheers. A help written from right to left
// writes each table row from its last cell, and is read in the English order.
TEST(TranslationCheckTest, CaptionsPicturesAndTablesAreReadAsEachScriptWritesThem) {
  HelpLanguage japanese = german();
  japanese.language = QStringLiteral("ja");
  for (ShownText& t : japanese.texts) {
    if (t.english == u"E&xit") t.shown = u8("おわる(&X)");
    if (t.english == u"GO") t.shown = u8("どん");
    if (t.english == u"1ST|PLACE") t.shown = u8("1位|おめでとう");
    if (t.english == u"HONORABLE|MENTION") t.shown = u8("よく|がんばりました");
  }
  japanese.timesSign = u8("×");
  japanese.percent = QStringLiteral("%1%");
  japanese.decimalMark = QStringLiteral(".");
  japanese.title = QStringLiteral("Quillbee ヘルプ");
  const QString help = u8(R"(<html lang="ja"><head><title>Quillbee ヘルプ</title></head><body>
<h1><a name="contents"></a>Quillbee ヘルプ</h1>
<p><b>どん</b> をおす。<b>おわる</b> でおわり。<b>vordan.ini</b>。
3&nbsp;×&nbsp;4、0.25 秒。</p>
<table><tr><td>90% 以上</td><td>1位</td></tr>
<tr><td>70% より下</td><td>よくがんばりました</td></tr>
<tr><td>Alt+X</td><td>おわる</td></tr></table>
</body></html>)");
  EXPECT_EQ(helpProblems(u8(kEnglishHelp), help, japanese), QStringList());
  // The same help from right to left, its rows written from their last cell.
  QString mirrored = help;
  mirrored.replace(QStringLiteral("<html lang=\"ja\">"), QStringLiteral("<html lang=\"ja\" dir=\"rtl\">"))
      .replace(QRegularExpression(QStringLiteral("<tr><td>(.*?)</td><td>(.*?)</td></tr>")),
               QStringLiteral("<tr><td>\\2</td><td>\\1</td></tr>"));
  EXPECT_EQ(helpProblems(u8(kEnglishHelp), mirrored, japanese), QStringList());
  // Written from the left, the same rows are out of step.
  mirrored.replace(QStringLiteral(" dir=\"rtl\""), QString());
  EXPECT_FALSE(helpProblems(u8(kEnglishHelp), mirrored, japanese).isEmpty());
}

// A text set in a face that lacks one of its letters is seen, with the face and the letter:
// Comic Neue has no narrow no-break space, and has the no-break space.
TEST(TranslationCheckTest, TheLettersAFaceLacksAreSeen) {
  QWidget window;
  auto* label = new Label(&window);
  label->setObjectName(QStringLiteral("panel"));
  label->setFont(QFont(QStringLiteral("Comic Neue"), 10));
  label->setCaption(u8("pour les enfants\u202f!"));
  const QStringList missing = charactersMissingFromTheirFace(window);
  ASSERT_EQ(missing.size(), 1);
  EXPECT_TRUE(missing[0].startsWith(QStringLiteral("panel"))) << missing[0].toStdString();
  EXPECT_TRUE(missing[0].endsWith(QStringLiteral("Comic Neue has no U+202F"))) << missing[0].toStdString();
  label->setCaption(u8("pour les enfants\u00a0!"));
  EXPECT_EQ(charactersMissingFromTheirFace(window), QStringList());
}

// make new-language starts a language with only its two files: a translation file that lupdate
// reads, holding every text of the sources untranslated with its note, and the English help marked
// part by part; an existing language or a name that is no language code changes nothing.
TEST(TranslationCheckTest, ANewLanguageStartsWithItsTwoFiles) {
  QTemporaryDir tree;
  ASSERT_TRUE(tree.isValid());
  const QString source = QStringLiteral(QUILLBEE_SOURCE_DIR);
  QProcess copy;
  copy.start(QStringLiteral("cp"),
             {QStringLiteral("-r"), source + QStringLiteral("/src"), source + QStringLiteral("/scripts"),
              source + QStringLiteral("/resources"), source + QStringLiteral("/translations"), tree.path()});
  ASSERT_TRUE(copy.waitForFinished(60000) && copy.exitCode() == 0);
  auto start = [&tree](const QString& language) {
    QProcess run;
    run.start(QStringLiteral("bash"), {tree.filePath(QStringLiteral("scripts/new-language.sh")), language,
                                       QStringLiteral(QUILLBEE_BUILD_DIR "/translation-tools.sh")});
    EXPECT_TRUE(run.waitForFinished(120000));
    return run.exitCode();
  };
  const auto files = [&tree] {
    QStringList all = QDir(tree.filePath(QStringLiteral("translations"))).entryList(QDir::Files);
    all += QDir(tree.filePath(QStringLiteral("resources"))).entryList(QDir::Files);
    return all;
  };
  const QStringList before = files();
  EXPECT_EQ(start(QStringLiteral("qaa")), 0);
  QStringList added = files();
  for (const QString& f : before) added.removeOne(f);
  EXPECT_EQ(added, (QStringList{QStringLiteral("quillbee_qaa.ts"), QStringLiteral("vordan.qaa.hlp")}));

  const TsFile ts = readTsFile(tree.filePath(QStringLiteral("translations/quillbee_qaa.ts")));
  ASSERT_EQ(ts.error, QString());
  EXPECT_EQ(ts.language, QStringLiteral("qaa"));
  const TsFile german = readTsFile(source + QStringLiteral("/translations/quillbee_de.ts"));
  EXPECT_EQ(ts.messages.size(), german.messages.size());
  for (const TsMessage& m : ts.messages) {
    EXPECT_EQ(m.type, QStringLiteral("unfinished")) << m.source.toStdString();
    EXPECT_FALSE(m.note.isEmpty()) << m.source.toStdString();
  }

  // The help: laid out as the English one, every part marked; nothing else to say of it yet.
  QFile english(source + QStringLiteral("/resources/vordan.hlp"));
  QFile started(tree.filePath(QStringLiteral("resources/vordan.qaa.hlp")));
  ASSERT_TRUE(english.open(QIODevice::ReadOnly) && started.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(started.readAll());
  EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"qaa\">")));
  HelpLanguage en;
  en.title = QStringLiteral("Quillbee Help");
  en.timesSign = QStringLiteral("x");
  en.percent = QStringLiteral("%1%");
  en.decimalMark = QStringLiteral(".");
  for (const TsMessage& m : german.messages) en.texts << ShownText{m.context, m.source, m.source};
  en.texts << ShownText{QStringLiteral("Qt"), QStringLiteral("Cancel"), QStringLiteral("Cancel")};
  const QStringList problems = helpProblems(QString::fromUtf8(english.readAll()), html, en);
  ASSERT_EQ(problems.size(), 1) << problems.join(u'\n').toStdString();
  EXPECT_TRUE(problems[0].contains(QStringLiteral("parts still marked <!-- translate -->")))
      << problems[0].toStdString();
  EXPECT_EQ(helpBlocks(html).size(), QString(html).count(QLatin1String(kUntranslatedMark)));

  // Started once only, and only for a language's code.
  EXPECT_NE(start(QStringLiteral("qaa")), 0);
  for (const char* wrong : {"", "english", "QAA", "en", "qaa-QM", "../qaa"})
    EXPECT_NE(start(QLatin1String(wrong)), 0) << wrong;
  EXPECT_EQ(files().size(), before.size() + 2);
}

// A translation file's language comes from its name.
TEST(TranslationCheckTest, ATranslationFilesLanguageIsItsName) {
  EXPECT_EQ(languageOfTsFile(QStringLiteral("translations/quillbee_de.ts")), QStringLiteral("de"));
  EXPECT_EQ(languageOfTsFile(QStringLiteral("quillbee_pt_BR.ts")), QStringLiteral("pt_BR"));
  EXPECT_EQ(languageOfTsFile(QStringLiteral("quillbee_.ts")), QString());
  EXPECT_EQ(languageOfTsFile(QStringLiteral("other_de.ts")), QString());
}
