#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <array>
#include <tuple>

#include "core/base/Format.h"
#include "core/base/Operation.h"
#include "core/options/Globals.h"
#include "core/options/Settings.h"
#include "core/practice/ProblemDrawing.h"
#include "core/practice/Results.h"
#include "core/practice/Spoken.h"
#include "core/study/StudyTable.h"
#include "core/worksheet/WorksheetPage.h"
#include "support/Practice.h"
#include "support/RecordingSurface.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"
#include "support/Windows.h"
#include "translations/TextFit.h"
#include "translations/TsFile.h"
#include "ui/about/frmAbout.h"
#include "ui/desktop/HelpViewer.h"
#include "ui/desktop/Startup.h"
#include "ui/desktop/Translations.h"
#include "ui/desktop/WorksheetPrinter.h"
#include "ui/main/frmTable.h"
#include "ui/picture/frmHMath.h"
#include "ui/widgets/BuiltPictures.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PainterSurface.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PictureWords.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;
using namespace quillbee::test;
using namespace quillbee::check;

// The program holds a translation for every file of translations/, and no other.
TEST(TranslationTest, TheProgramHoldsATranslationForEveryFileOfTheTranslationsFolder) {
  QStringList files;
  for (const QString& file : QDir(QStringLiteral(QUILLBEE_SOURCE_DIR "/translations")).entryList(QDir::Files))
    if (const QString language = languageOfTsFile(file); !language.isEmpty()) files << language;
  EXPECT_FALSE(files.isEmpty());
  EXPECT_EQ(translatedLanguages(), files);
}

// Each picture with words shows them in the language (check-translations sees that each line fits
// its room), and a language that keeps the English words shows the English picture.
TEST(TranslationTest, EachLanguagesPicturesShowItsWords) {
  for (const QString& language : QStringList{"en"} + translatedLanguages()) {
    SCOPED_TRACE(language.toStdString());
    ScopedLanguage lang(language);
    // Every picture with words, side by side, for people to look at.
    QWidget row;
    row.resize(180 * static_cast<int>(std::size(kPictureWords)), 200);
    row.setStyleSheet(QStringLiteral("background: #808080"));
    int left = 0;
    for (const PictureWords& words : kPictureWords) {
      const BuiltPicture* built = builtPicture(words.drawing);
      auto* shown = new QLabel(&row);
      shown->setGeometry(left, 0, built->drawing->width, built->drawing->height);
      shown->setPixmap(QPixmap::fromImage(preparedBitmap(*built, 0)));
      left += built->drawing->width + 4;
    }
    screenshot(row, language + QStringLiteral("-pictures"));
  }
  // The German ribbon says its own words, the Spanish start sign its own; the stop sign keeps STOP.
  ScopedLanguage german(QStringLiteral("de"));
  EXPECT_STREQ(builtPicture("ribbon4")->lines[1].text, "ERW\u00c4HNUNG");
  EXPECT_EQ(builtPicture("stop"), builtPicture("stop", {}));
}

// The practice picture, the review and the worksheet write a multiplication with the language's
// times sign, and the worksheet's subtitle names the table as the language's school does.
TEST(TranslationTest, ProblemsAreWrittenWithTheLanguagesTimesSign) {
  struct Case {
    const char* language;
    const char* sign;
    const char* subtitle;
  };
  const Case cases[] = {
      {"en", "x", "Multiplication, Factor: 7"},
      {"de", "\u00b7", "Malaufgaben: 7er-Reihe"},
      {"fr", "\u00d7", "Multiplications\u00a0: table de 7"},
      {"es", "\u00d7", "Multiplicaciones, tabla del 7"},
      {"he", "\u00d7", "כפל, לוח הכפל של 7"},
      {"ja", "\u00d7", "\u304b\u3051\u7b97\uff1a7\u306e\u3060\u3093"},
      {"zh_CN", "\u00d7", "\u4e58\u6cd5\uff1a7 \u7684\u53e3\u8bc0"},
      {"ko", "\u00d7", "\uacf1\uc148: 7\ub2e8"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScopedLanguage lang(QString::fromLatin1(c.language));
    const QString sign = QString::fromUtf8(c.sign);
    // A practice problem, and the review's two copies of it.
    RecordingSurface picture(5000, 4000);
    drawProblem(picture, 3, 0.5, 7, 8, QStringLiteral("??"), Rgb{});
    drawProblem(picture, 3, 0.225, 7, 8, QStringLiteral("54"), Rgb{});
    drawProblem(picture, 3, 0.725, 7, 8, QStringLiteral("56"), Rgb{});
    QStringList texts;
    for (const auto& op : picture.opsOf(RecordingSurface::Kind::Text)) texts << op.text;
    EXPECT_EQ(texts.count(sign), 3) << texts.join(u' ').toStdString();
    // The numbers in the Western digits every one of these schools writes.
    for (const QString& text : texts)
      EXPECT_TRUE(text == sign || QRegularExpression(QStringLiteral("^[0-9?]+$")).match(text).hasMatch())
          << text.toStdString();
    // The worksheet, as its PDF reads.
    const WorksheetPage page = makeWorksheetPage({false, false, true, false}, 1, 7);
    EXPECT_EQ(page.subtitle, QString::fromUtf8(c.subtitle));
    const QString pdf = folder.file(QStringLiteral("%1.pdf").arg(QLatin1String(c.language)));
    folder.write(QFileInfo(pdf).fileName(), worksheetPdf(page));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    // As the PDF's text reads: a no-break space comes out as a space.
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).replace(QChar(0x00a0), u' ');
    EXPECT_EQ(words.count(sign), 100) << words.left(400).toStdString();
    // Text written from right to left is read back from the PDF in the order it is drawn: its
    // words, each whole.
    const QString subtitle = QString::fromUtf8(c.subtitle).replace(QChar(0x00a0), u' ');
    const QStringList parts = subtitle.isRightToLeft() ? QString(subtitle).remove(u',').split(u' ', Qt::SkipEmptyParts)
                                                       : QStringList{subtitle};
    for (const QString& part : parts)
      EXPECT_TRUE(words.contains(part)) << part.toStdString() << words.left(400).toStdString();
    // The page as a picture for people to look at, beside the windows' (screenshots/).
    QProcess::execute(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"), pdf,
         QStringLiteral(QUILLBEE_STAGE_DIR "/../screenshots/%1-worksheet").arg(QLatin1String(c.language))});
  }
}

// A number keeps its pattern and its rounding in every language; only the decimal mark and the
// percent's spacing are the language's.
TEST(TranslationTest, NumbersKeepTheirPatternAndRoundingWithTheLanguagesMark) {
  for (const auto& [language, perProblem, pause, percent] :
       {std::tuple{"en", "0.73", "5.00", "88%"}, std::tuple{"de", "0,73", "5,00", "88\u00a0%"},
        std::tuple{"fr", "0,73", "5,00", "88\u202f%"}, std::tuple{"es", "0,73", "5,00", "88\u00a0%"},
        std::tuple{"he", "0.73", "5.00", "88%"},

        std::tuple{"ja", "0.73", "5.00", "88%"}, std::tuple{"zh_CN", "0.73", "5.00", "88%"},
        std::tuple{"ko", "0.73", "5.00", "88%"}}) {
    SCOPED_TRACE(language);
    ScopedLanguage lang(QString::fromLatin1(language));
    EXPECT_EQ(localNumber(29.0 / 40, u"#0.00"), QString::fromUtf8(perProblem));  // 0.725, up
    EXPECT_EQ(localNumber(5000 / 1000.0, u"0.00"), QString::fromUtf8(pause));
    EXPECT_EQ(localNumber(7, u"#0"), QStringLiteral("7"));
    EXPECT_EQ(percentText(formatNumber(88, u"##0")), QString::fromUtf8(percent));
    EXPECT_EQ(resultsLines(4, 0, 1, 125)[2].right(4), QStringLiteral("2:05"));
  }
}

// The worksheet's heading and subtitle stay inside the page's frame (850 units wide, the grid
// from 50 to 800, a hundred units to the inch of a Letter page) in the page's "Courier New" 12
// points, as its letters are drawn: a tenth of an inch a Latin character, more for a kanji, a
// kana or a Hangul syllable, which the language's own face draws a whole em wide.
TEST(TranslationTest, TheWorksheetHeadingAndSubtitleFitThePageInEveryLanguage) {
  const auto units = [](const QString& text) {
    const QFont font = toQFont(FontSpec{QStringLiteral("Courier New"), 12});
    return QFontMetricsF(font).horizontalAdvance(text) / QFontInfo(font).pixelSize() * 12 / 72 * 100;
  };
  for (const QString& language : QStringList{"en"} + translatedLanguages()) {
    SCOPED_TRACE(language.toStdString());
    ScopedLanguage lang(language);
    const QFont font = toQFont(FontSpec{QStringLiteral("Courier New"), 12});
    EXPECT_LE(50 + units(worksheetHeading()), 800) << worksheetHeading().toStdString();
    EXPECT_EQ(textInAnotherFace(worksheetHeading(), font), QStringList());
    const QString all = worksheetSubtitle({true, true, true, true}, -1);
    EXPECT_LE(50 + units(all), 800) << all.toStdString();
    EXPECT_EQ(textInAnotherFace(all, font), QStringList());
  }
  // Measured so, an English heading is a tenth of an inch a character.
  EXPECT_NEAR(units(QStringLiteral("Score_____")), 100, 0.5);
}

// The windows in each language, as a child who reads it sees them; Qt's own buttons come in the
// same language; the numbers keep their pattern, with the language's decimal mark.
TEST(TranslationTest, EachLanguageShowsItsOwnWordsAndNumbers) {
  struct Case {
    const char* language;
    const char* about;
    const char* study;
    const char* title;
    const char* tried;
    const char* perProblem;
    const char* cancel;
    const char* info;
    const char* exit;
    const char* countDown;
  };
  const Case cases[] = {
      {"en", "About Quillbee", "Study", "Practice Quillbee", "Problems Tried: 2", "Time Per Problem: 0.00 sec",
       "Cancel", "&Info?", "E&xit", "On-Count Down"},
      {"de", "Über Quillbee", "Lernen", "Üben mit Quillbee", "Aufgaben gerechnet: 2", "Zeit pro Aufgabe: 0,00 s",
       "Abbrechen", "&Info?", "&Beenden", "Zählt rückwärts"},
      {"fr", "À propos de Quillbee", "Étudier", "S'exercer avec Quillbee", "Calculs faits\u00a0: 2",
       "Temps par calcul\u00a0: 0,00 s", "Annuler", "&Infos\u202f?", "&Quitter", "Décompte"},
      {"es", "Acerca de Quillbee", "Aprender", "Practicar con Quillbee", "Cuentas hechas: 2",
       "Tiempo por cuenta: 0,00 s", "Cancelar", "¿&Info?", "&Salir", "Cuenta atrás"},
      {"it", "Informazioni su Quillbee", "Studia", "Esercitati con Quillbee", "Calcoli fatti: 2",
       "Tempo per calcolo: 0,00 s", "Annulla", "&Info?", "&Esci", "Alla rovescia"},
      {"nl", "Over Quillbee", "Leren", "Oefenen met Quillbee", "Sommen gemaakt: 2", "Tijd per som: 0,00 s", "Annuleren",
       "&Info?", "&Afsluiten", "Aftellen"},
      {"pt_BR", "Sobre o Quillbee", "Estudar", "Praticar com o Quillbee", "Contas feitas: 2", "Tempo por conta: 0,00 s",
       "Cancelar", "&Info?", "&Sair", "Timer"},
      {"pl", "O\u00a0programie Quillbee", "Nauka", "Ćwiczenia z\u00a0Quillbee", "Zrobione działania: 2",
       "Średnio na działanie: 0,00 s", "Anuluj", "&Info?", "&Wyjdź", "Odliczanie"},
      {"he", "אודות Quillbee", "לימוד", "מתרגלים עם Quillbee", "תרגילים שנעשו: 2", "זמן לכל תרגיל: 0.00 שניות", "ביטול",
       "&מידע?", "&יציאה", "ספירה לאחור"},
      {"ja", "Quillbee について", "おぼえる", "Quillbee でれんしゅう", "といたもんだい：2", "1もんの時間：0.00秒",
       "キャンセル", "情報(&I)", "おわる(&X)", "のこり時間"},
      {"zh_CN", "关于 Quillbee", "学习", "用 Quillbee 练口诀", "做题数：2", "每题用时：0.00 秒", "取消", "信息(&I)",
       "退出(&X)", "倒计时"},
      {"ko", "Quillbee 정보", "익히기", "Quillbee로 구구단 연습", "푼 문제 수: 2", "한 문제에 걸린 시간: 0.00초",
       "취소", "정보(&I)", "끝내기(&X)", "거꾸로 세기"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScopedLanguage lang(QString::fromLatin1(c.language));
    ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,7\r\n1,4,0\r\n");
    EXPECT_EQ(windows.about().windowTitle(), QString::fromUtf8(c.about));
    frmTable& w = windows.main();
    EXPECT_EQ(w.optMode[0]->text(), QString::fromUtf8(c.study));
    EXPECT_EQ(w.lbltitle->caption(), QString::fromUtf8(c.title));
    EXPECT_EQ(w.cmdInfo->text(), QString::fromUtf8(c.info));
    EXPECT_EQ(w.cmdExit->text(), QString::fromUtf8(c.exit));
    EXPECT_EQ(w.optTimer[2]->text(), QString::fromUtf8(c.countDown));
    // The fact picture's button and the About window's say the same word (the access key, which
    // Chinese and Korean write after it, "确定(&O)", left out).
    frmHMath picture(&w);
    EXPECT_EQ(picture.Command1->text(),
              windows.about().Command1->text().remove(QRegularExpression(QStringLiteral("\\(&.\\)$"))).remove(u'&'));
    ScriptedRandom script(multiplicationDraws({8, 9, 6}));
    w.cmdStart->click();
    typeKeys(w, QStringLiteral("5663"));
    w.cmdStart->click();
    EXPECT_EQ(w.lblResults[0]->caption(), QString::fromUtf8(c.tried));
    EXPECT_EQ(w.lblResults[3]->caption(), QString::fromUtf8(c.perProblem));
    QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), QString::fromUtf8(c.cancel));
  }
}

// A language with no translation leaves the program in English: here codes kept for private use,
// which no translation will ever take.
TEST(TranslationTest, AnyOtherLanguageLeavesTheProgramInEnglish) {
  for (const char* language : {"qaa", "qaa_QM", "qtz", "C"}) {
    SCOPED_TRACE(language);
    ScopedLanguage lang(QString::fromLatin1(language));
    EXPECT_FALSE(lang.loaded());
    EXPECT_EQ(programLanguage(), QStringLiteral("en"));
    ProgramWindows windows;
    EXPECT_EQ(windows.about().windowTitle(), QStringLiteral("About Quillbee"));
    EXPECT_EQ(windows.about().layoutDirection(), Qt::LeftToRight);
  }
}

// The fit check itself sees a caption that is cut: a label's lines, an option's caption, a
// button's, a frame's.
TEST(TranslationTest, TheFitCheckSeesACaptionThatIsCut) {
  QWidget window;
  window.resize(400, 300);
  auto* label = new Label(&window);
  label->setObjectName(QStringLiteral("label"));
  label->setGeometry(0, 0, 60, 20);
  label->setCaption(QStringLiteral("Two lines will not fit here"));
  auto* option = new QRadioButton(QStringLiteral("A caption far too long"), &window);
  option->setObjectName(QStringLiteral("option"));
  option->setGeometry(0, 40, 60, 17);
  auto* button = new QPushButton(QStringLiteral("&Far too long"), &window);
  button->setObjectName(QStringLiteral("button"));
  button->setGeometry(0, 80, 40, 30);
  auto* frame = new Frame(&window);
  frame->setObjectName(QStringLiteral("frame"));
  frame->setGeometry(0, 120, 50, 60);
  frame->setCaption(QStringLiteral("A long caption"));
  // A button's text that stays inside its frame but reaches it, as the fact picture's button
  // showed "Aceptar".
  auto* reaching = new QPushButton(QStringLiteral("Aceptar"), &window);
  reaching->setObjectName(QStringLiteral("reaching"));
  reaching->setFont(QFont(QStringLiteral("Liberation Sans"), 8));
  const int ink = QFontMetrics(reaching->font()).boundingRect(QStringLiteral("Aceptar")).width();
  reaching->setGeometry(0, 200, ink + 4, 33);
  const QStringList cut = textsThatDoNotFit(window);
  ASSERT_EQ(cut.size(), 5) << cut.join(u'\n').toStdString();
  for (const char* name : {"label", "option", "button", "frame", "reaching"})
    EXPECT_TRUE(cut.filter(QRegularExpression(QStringLiteral("^%1 ").arg(QLatin1String(name)))).size() == 1) << name;
  // Wide enough, nothing is cut.
  label->setGeometry(0, 0, 300, 20);
  option->setGeometry(0, 40, 300, 17);
  button->setGeometry(0, 80, 200, 30);
  frame->setGeometry(0, 120, 200, 60);
  reaching->setGeometry(0, 200, ink + 16, 33);
  EXPECT_EQ(textsThatDoNotFit(window), QStringList());
  // Two buttons with the same access key.
  new QPushButton(QStringLiteral("&Fine"), &window);
  EXPECT_EQ(sharedAccessKeys(window).size(), 1);
}

// A label's text that fits the label but lies in part under a label made after it (on top of it,
// as the review's two headings overlap) is cut all the same; a label beside it is not.
TEST(TranslationTest, TheFitCheckSeesATextCoveredByTheLabelOnTopOfIt) {
  QWidget window;
  window.resize(400, 100);
  auto* under = new Label(&window);
  under->setObjectName(QStringLiteral("under"));
  under->setGeometry(100, 0, 150, 33);
  under->setCaption(QStringLiteral("Heading"));  // from the label's left edge
  auto* above = new Label(&window);
  above->setObjectName(QStringLiteral("above"));
  above->setGeometry(0, 0, 100, 33);
  EXPECT_EQ(textsThatDoNotFit(window), QStringList());
  above->setGeometry(0, 0, 110, 33);
  EXPECT_EQ(textsThatDoNotFit(window), QStringList{QStringLiteral("under \"Heading\": covered by above")});
  under->setAlignment(Qt::AlignRight | Qt::AlignTop);  // clear of it again
  EXPECT_EQ(textsThatDoNotFit(window), QStringList());
}

// Started with the desktop set to a language (LANG, LC_ALL or LANGUAGE, as CTest sets them for
// this test), the program speaks it from its first window on: QUILLBEE_EXPECT_LANGUAGE names it.
TEST(TranslationTest, TheDesktopsLanguageIsTheProgramsFromTheStart) {
  const QString expected = qEnvironmentVariable("QUILLBEE_EXPECT_LANGUAGE");
  if (expected.isEmpty()) GTEST_SKIP() << "CTest runs this with the desktop set to a language";
  EXPECT_EQ(programLanguage(), expected);
  // How each language's school writes: the results line (1 of 2 right), the pause of 0.25 s, the
  // times sign and the quotes around a file's name. English is as it has always been.
  struct Writing {
    const char* language;
    const char* correct;
    const char* pause;
    const char* sign;
    const char* open;
    const char* close;
  };
  const Writing table[] = {
      {"en", "Problems Correct: 1 (50%)", "0.25 sec", "x", "\"", "\""},
      {"de", "Aufgaben richtig: 1 (50\u00a0%)", "0,25 s", "\u00b7", "\u201e", "\u201c"},
      {"fr", "Calculs justes\u00a0: 1 (50\u202f%)", "0,25 s", "\u00d7", "\u00ab\u00a0", "\u00a0\u00bb"},
      {"es", "Cuentas correctas: 1 (50\u00a0%)", "0,25 s", "\u00d7", "\u00ab", "\u00bb"},
      {"it", "Calcoli giusti: 1 (50%)", "0,25 s", "\u00d7", "\u00ab", "\u00bb"},
      {"nl", "Sommen goed: 1 (50%)", "0,25 s", "\u00d7", "\u201c", "\u201d"},
      {"pt_BR", "Contas certas: 1 (50%)", "0,25 s", "\u00d7", "\u201c", "\u201d"},
      {"pl", "Dobrze rozwi\u0105zane: 1 (50%)", "0,25 s", "\u00b7", "\u201e", "\u201d"},
      // The name, written from the left, between left-to-right marks.
      {"he", "תשובות נכונות: 1 (50%)", "0.25 שניות", "\u00d7", "\u201e\u200e", "\u200e\u201d"},
      {"ja", "\u305b\u3044\u304b\u3044\u3057\u305f\u3082\u3093\u3060\u3044\uff1a1\uff0850%\uff09", "0.25\u79d2",
       "\u00d7", "\u300c", "\u300d"},
      {"zh_CN", "\u505a\u5bf9\u9898\u6570\uff1a1\uff0850%\uff09", "0.25 \u79d2", "\u00d7", "\u201c", "\u201d"},
      {"ko", "\ub9de\ud78c \ubb38\uc81c \uc218: 1 (50%)", "0.25\ucd08", "\u00d7", "\u2018", "\u2019"},
  };
  const Writing* writing = nullptr;
  for (const Writing& w : table)
    if (expected == QLatin1String(w.language)) writing = &w;
  // A language this table does not know yet writes as its translation file says.
  std::array<QByteArray, 5> fromFile;
  Writing asFileSays{};
  if (!writing) {
    const TsFile ts = readTsFile(QStringLiteral(QUILLBEE_SOURCE_DIR "/translations/quillbee_%1.ts").arg(expected));
    ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
    auto text = [&ts](const char* context, const char* source) {
      for (const TsMessage& m : ts.messages)
        if (m.context == QLatin1String(context) && m.source == QString::fromUtf8(source))
          return m.translation.isEmpty() || m.type == u"unfinished" ? m.source : m.translation;
      return QString::fromUtf8(source);
    };
    const QStringList quotes = text("Writing", "\"%1\"").split(QStringLiteral("%1"));
    ASSERT_EQ(quotes.size(), 2);
    fromFile = {text("Practice", "Problems Correct: %1 (%2)").arg(1).arg(text("Writing", "%1%").arg(50)).toUtf8(),
                text("Practice", "%1 sec").arg(QLatin1Char('0') + text("Writing", ".") + QStringLiteral("25")).toUtf8(),
                text("Writing", "x").toUtf8(), quotes[0].toUtf8(), quotes[1].toUtf8()};
    asFileSays = {nullptr,
                  fromFile[0].constData(),
                  fromFile[1].constData(),
                  fromFile[2].constData(),
                  fromFile[3].constData(),
                  fromFile[4].constData()};
    writing = &asFileSays;
  }
  const QString sign = QString::fromUtf8(writing->sign);

  // Study mode, multiplication by 7, the timer counting up, a pause of 0.25 s.
  ProgramWindows windows("0\r\n3,7\r\n0,0,1,0,7\r\n1,4,250\r\n");
  const QString title = windows.about().windowTitle();
  if (expected == QLatin1String("en"))
    EXPECT_EQ(title, QStringLiteral("About Quillbee"));
  else
    EXPECT_NE(title, QStringLiteral("About Quillbee"));
  frmTable& w = windows.main();
  EXPECT_EQ(w.lblDelay->caption(), QString::fromUtf8(writing->pause));
  // The study table draws the sign beside each fact's lower number.
  RecordingSurface table7(5000, 2000);
  drawStudyTable(table7, 3, 7, Rgb{});
  QStringList texts;
  for (const auto& op : table7.opsOf(RecordingSurface::Kind::Text)) texts << op.text;
  EXPECT_EQ(texts.count(sign), 10) << texts.join(u' ').toStdString();
  // A screen reader hears each fact in the language's words, never the sign.
  const QString spoken = spokenStudyFact(3, 1, 7);
  EXPECT_TRUE(spoken.startsWith(QStringLiteral("1 ")) && spoken.endsWith(QStringLiteral(" 7")) &&
              !spoken.contains(sign))
      << spoken.toStdString();

  w.optMode[1]->click();
  ScriptedRandom script(multiplicationDraws({8, 9, 6}));
  w.cmdStart->click();
  typeKeys(w, QStringLiteral("5655"));  // 8 x 7 right, 9 x 7 wrong
  w.cmdStart->click();
  EXPECT_EQ(w.lblResults[1]->caption(), QString::fromUtf8(writing->correct));

  // The message when the options cannot be saved quotes the file's name.
  const QString file = windows.folder().file(QStringLiteral("missing/vordan.ini"));
  const std::optional<QString> message = writeSettingsFile(file, Settings{});
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->contains(QString::fromUtf8(writing->open) + QDir::toNativeSeparators(file) +
                                QString::fromUtf8(writing->close)))
      << message->toStdString();
}

// The help opens in the program's language where the program folder has that language's help
// file, and in English where it has not. Brazil's help is named as its translation is, and serves
// Portugal too, as that translation does.
TEST(TranslationTest, TheHelpIsInTheProgramsLanguageWhereThereIsOne) {
  for (const auto& [language, expected] : {std::pair{"de", "vordan.de.hlp"}, std::pair{"de_AT", "vordan.de.hlp"},
                                           std::pair{"fr", "vordan.hlp"}, std::pair{"pt_BR", "vordan.pt_BR.hlp"},
                                           std::pair{"pt_PT", "vordan.pt_BR.hlp"}, std::pair{"en", "vordan.hlp"}}) {
    SCOPED_TRACE(language);
    ScopedLanguage lang(QString::fromLatin1(language));
    ProgramWindows windows;
    windows.folder().write(QStringLiteral("vordan.hlp"), "<html><body><a name=\"contents\"></a>Help</body></html>");
    windows.folder().write(QStringLiteral("vordan.de.hlp"), "<html><body><a name=\"contents\"></a>Hilfe</body></html>");
    windows.folder().write(QStringLiteral("vordan.pt_BR.hlp"),
                           "<html><body><a name=\"contents\"></a>Ajuda</body></html>");
    windows.folder().write(QStringLiteral("vordan.pt.hlp"), "<html><body><a name=\"contents\"></a>Ajuda</body></html>");
    EXPECT_EQ(helpFilePath(), windows.folder().file(QLatin1String(expected)));
    OpenHelp();
    EXPECT_EQ(HelpViewer::instance().shownFile(), windows.folder().file(QLatin1String(expected)));
    HelpViewer::instance().hide();
  }
}
