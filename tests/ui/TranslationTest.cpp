#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "core/worksheet/WorksheetPage.h"
#include "support/Practice.h"
#include "support/ScriptedRandom.h"
#include "support/TextFit.h"
#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/desktop/HelpViewer.h"
#include "ui/desktop/Startup.h"
#include "ui/desktop/Translations.h"
#include "ui/main/frmTable.h"
#include "ui/picture/frmHMath.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

// The program's texts in one language for a test's lifetime, English again afterwards.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(const QString& name) { loaded_ = useLanguage(QLocale(name)); }
  ~ScopedLanguage() { useLanguage(QLocale(QLocale::English)); }
  bool loaded() const { return loaded_; }

 private:
  bool loaded_ = false;
};

// What the child sees of each window and view: every text that does not fit, named by where it
// was seen, and every access key two buttons of a window share. Each view is saved as a picture
// for people to look at (build/.../screenshots/<language>-<view>.png).
QStringList everyViewsProblems(const QString& language) {
  QStringList out;
  auto look = [&out, &language](QWidget& window, const QString& where) {
    screenshot(window, language + u'-' + QString(where).replace(u' ', u'-'));
    for (const QString& p : textsThatDoNotFit(window)) out << where + QStringLiteral(": ") + p;
    for (const QString& p : sharedAccessKeys(window)) out << where + QStringLiteral(": the access key ") + p;
  };
  // Study mode, the timer counting up, no pause.
  ProgramWindows windows("0\r\n3,7\r\n0,0,1,0,7\r\n1,4,0\r\n");
  look(windows.about(), QStringLiteral("about"));
  frmTable& w = windows.main();
  look(w, QStringLiteral("study"));
  w.optMode[1]->click();
  look(w, QStringLiteral("practice"));
  ScriptedRandom script(multiplicationDraws({8, 9, 6}));
  w.cmdStart->click();
  typeKeys(w, QStringLiteral("5655"));  // 8 x 7 right, 9 x 7 wrong
  look(w, QStringLiteral("a run"));
  w.cmdStart->click();
  look(w, QStringLiteral("the results"));
  w.cmdResults->click();
  look(w, QStringLiteral("the review"));
  frmHMath picture(&w);
  look(picture, QStringLiteral("the fact picture"));
  look(HelpViewer::instance(), QStringLiteral("the help viewer"));
  return out;
}

}  // namespace

// Each language's texts fit their controls in every view, as the English ones do, and no two
// buttons of a window share an access key.
TEST(TranslationTest, EveryTextFitsItsControlInEveryLanguage) {
  EXPECT_EQ(translatedLanguages(), (QStringList{"de", "es", "fr", "it", "nl", "pl", "pt_BR"}));
  for (const QString& language : QStringList{"en"} + translatedLanguages()) {
    SCOPED_TRACE(language.toStdString());
    ScopedLanguage lang(language);
    EXPECT_EQ(lang.loaded(), language != QLatin1String("en"));
    EXPECT_EQ(everyViewsProblems(language), QStringList());
  }
}

// The worksheet's heading and subtitle stay inside the page's frame (850 units wide, the grid
// from 50 to 800) in the page's "Courier New" 12 points: a tenth of an inch a character.
TEST(TranslationTest, TheWorksheetHeadingAndSubtitleFitThePageInEveryLanguage) {
  for (const QString& language : QStringList{"en"} + translatedLanguages()) {
    SCOPED_TRACE(language.toStdString());
    ScopedLanguage lang(language);
    EXPECT_LE(50 + 10 * worksheetHeading().size(), 800) << worksheetHeading().toStdString();
    const QString all = worksheetSubtitle({true, true, true, true}, -1);
    EXPECT_LE(50 + 10 * all.size(), 800) << all.toStdString();
  }
}

// The windows in each language, as a child who reads it sees them; Qt's own buttons come in the
// same language; the numbers keep their format.
TEST(TranslationTest, EachLanguageShowsItsOwnWordsAndTheSameNumbers) {
  struct Case {
    const char* language;
    const char* about;
    const char* study;
    const char* title;
    const char* tried;
    const char* perProblem;
    const char* cancel;
  };
  const Case cases[] = {
      {"en", "About Quillbee", "Study", "Practice Quillbee", "Problems Tried: 2", "Time Per Problem: 0.00 sec",
       "Cancel"},
      {"de", "Über Quillbee", "Lernen", "Üben mit Quillbee", "Aufgaben gerechnet: 2", "Zeit pro Aufgabe: 0.00 Sek.",
       "Abbrechen"},
      {"fr", "À propos de Quillbee", "Étudier", "S'exercer avec Quillbee", "Calculs faits : 2",
       "Temps par calcul : 0.00 s", "Annuler"},
      {"es", "Acerca de Quillbee", "Aprender", "Practicar con Quillbee", "Cuentas hechas: 2",
       "Tiempo por cuenta: 0.00 seg", "Cancelar"},
      {"it", "Informazioni su Quillbee", "Studia", "Esercitati con Quillbee", "Calcoli fatti: 2",
       "Tempo per calcolo: 0.00 s", "Annulla"},
      {"nl", "Over Quillbee", "Leren", "Oefenen met Quillbee", "Sommen gemaakt: 2", "Tijd per som: 0.00 s",
       "Annuleren"},
      {"pt_BR", "Sobre o Quillbee", "Estudar", "Praticar com o Quillbee", "Contas feitas: 2", "Tempo por conta: 0.00 s",
       "Cancelar"},
      {"pl", "O programie Quillbee", "Nauka", "Ćwiczenia z Quillbee", "Zrobione działania: 2",
       "Czas na działanie: 0.00 s", "Anuluj"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScopedLanguage lang(QString::fromLatin1(c.language));
    ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,7\r\n1,4,0\r\n");
    EXPECT_EQ(windows.about().windowTitle(), QString::fromUtf8(c.about));
    frmTable& w = windows.main();
    EXPECT_EQ(w.optMode[0]->text(), QString::fromUtf8(c.study));
    EXPECT_EQ(w.lbltitle->caption(), QString::fromUtf8(c.title));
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

// A language with no translation (Portuguese of Portugal among them: the Portuguese translation
// is Brazil's), or one written from right to left, leaves the program in English.
TEST(TranslationTest, AnyOtherLanguageLeavesTheProgramInEnglish) {
  for (const char* language : {"pt_PT", "sv", "ar", "he", "C"}) {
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
  const QStringList cut = textsThatDoNotFit(window);
  ASSERT_EQ(cut.size(), 4) << cut.join(u'\n').toStdString();
  for (const char* name : {"label", "option", "button", "frame"})
    EXPECT_TRUE(cut.filter(QRegularExpression(QStringLiteral("^%1 ").arg(QLatin1String(name)))).size() == 1) << name;
  // Wide enough, nothing is cut.
  label->setGeometry(0, 0, 300, 20);
  option->setGeometry(0, 40, 300, 17);
  button->setGeometry(0, 80, 200, 30);
  frame->setGeometry(0, 120, 200, 60);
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
  ProgramWindows windows;
  const QString title = windows.about().windowTitle();
  if (expected == QLatin1String("en"))
    EXPECT_EQ(title, QStringLiteral("About Quillbee"));
  else
    EXPECT_NE(title, QStringLiteral("About Quillbee"));
}

// The help opens in the program's language where the program folder has that language's help
// file, and in English where it has not. Brazil's help is named as its translation is, and serves
// Brazil only.
TEST(TranslationTest, TheHelpIsInTheProgramsLanguageWhereThereIsOne) {
  for (const auto& [language, expected] :
       {std::pair{"de", "vordan.de.hlp"}, std::pair{"de_AT", "vordan.de.hlp"}, std::pair{"fr", "vordan.hlp"},
        std::pair{"pt_BR", "vordan.pt_BR.hlp"}, std::pair{"pt_PT", "vordan.hlp"}, std::pair{"en", "vordan.hlp"}}) {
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
