// What a screen reader finds in the windows (roles, names, actions, values, text) and what it
// hears as a child practises, through Qt's accessibility interfaces, headless.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <vector>

#include "core/base/Random.h"
#include "core/events/HandlerGate.h"
#include "core/options/Globals.h"
#include "core/practice/Spoken.h"
#include "support/Practice.h"
#include "support/RecordingPacing.h"
#include "support/ScreenReader.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/desktop/Translations.h"
#include "ui/main/frmTable.h"
#include "ui/picture/frmHMath.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/TextBox.h"
#include "ui/widgets/ThreeDButton.h"
#include "ui/widgets/ThreeDPanel.h"

using namespace quillbee;
using namespace quillbee::test;
using Kind = RecordingPacing::Kind;

namespace {

QAccessibleInterface* face(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

QString accessible(QWidget* w, QAccessible::Text what) { return face(w) ? face(w)->text(what) : QString(); }

QStringList actions(QWidget* w) {
  QAccessibleActionInterface* a = face(w)->actionInterface();
  return a ? a->actionNames() : QStringList();
}

void press(QWidget* w, const QString& action) { face(w)->actionInterface()->doAction(action); }

// The controls of a window (everything it names) whose accessible name is empty.
QStringList unnamed(QWidget& window) {
  QStringList out;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const QString name = w->objectName();
    // Not controls: the parts of stock widgets, and the focus marks laid over them.
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name == QLatin1String("focusMark")) continue;
    if (accessible(w, QAccessible::Name).trimmed().isEmpty()) out << name;
  }
  if (accessible(&window, QAccessible::Name).isEmpty()) out << window.objectName();
  return out;
}

// Every object of a window's accessible tree whose role is the filler Qt gives a plain widget,
// by its layout name.
QStringList fillers(QWidget& window) {
  QStringList out;
  std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* i) {
    if (i->role() == QAccessible::Client && i->object() &&
        !i->object()->objectName().startsWith(QLatin1String("qt_")) &&
        i->object()->objectName() != QLatin1String("focusMark"))
      out << i->object()->objectName();
    for (int k = 0; k < i->childCount(); ++k)
      if (QAccessibleInterface* c = i->child(k)) walk(c);
  };
  walk(face(&window));
  return out;
}

// The part of `control` that holds what it said last, as a screen reader finds it in the tree.
QAccessibleInterface* saidPart(QWidget* control) {
  QAccessibleInterface* c = face(control);
  QAccessibleInterface* last = c->childCount() > 0 ? c->child(c->childCount() - 1) : nullptr;
  return last && !last->object() ? last : nullptr;
}

}  // namespace

TEST(AccessibilityTest, EveryWindowAndControlHasTheRoleAndNameAChildWhoLooksWouldGiveIt) {
  ProgramWindows windows("0\r\n3,7\r\n0,0,1,0,-1\r\n0,4,0\r\n");
  frmAbout& about = windows.about();
  frmTable& w = windows.main();
  frmHMath picture;
  for (QWidget* window : std::initializer_list<QWidget*>{&about, &w, &picture}) {
    SCOPED_TRACE(window->objectName().toStdString());
    const QAccessible::Role role = face(window)->role();
    EXPECT_TRUE(role == QAccessible::Window || (window != &w && role == QAccessible::Dialog)) << role;
    EXPECT_EQ(unnamed(*window).join(u','), QString());
    EXPECT_EQ(fillers(*window).join(u','), QString());
  }

  const struct {
    QWidget* control;
    QAccessible::Role role;
    const char* name;
  } roles[] = {
      {w.fraFactor, QAccessible::Grouping, "Factor Value"},
      {w.fraTimer, QAccessible::Grouping, "Timer Options"},
      {w.fraResults, QAccessible::Grouping, "Results"},
      {w.fraStudy, QAccessible::Grouping, "Study"},  // the frames without a caption say what they hold
      {w.fraChoice, QAccessible::Grouping, "Commands"},
      {w.fraKey, QAccessible::Grouping, "Keypad"},
      {w.fraReview, QAccessible::Grouping, "Review"},
      {picture.Frame1, QAccessible::Grouping, "The fact"},
      {w.picFactor, QAccessible::Graphic, "Study table"},
      {w.picPractice, QAccessible::Graphic, "Practice problem"},
      {w.imgResults, QAccessible::Graphic, "Reward"},
      {about.Image1, QAccessible::Graphic, "Brightleaf"},
      {w.lblKey[7], QAccessible::Button, "Type 7"},
      {w.lblKey[0], QAccessible::Button, "Type 0"},
      {w.lblTimer, QAccessible::StaticText, "0:00"},
      {w.Label1, QAccessible::StaticText, "Click Problem to See Picture"},
      {w.lblProblem, QAccessible::StaticText, "Problems tried"},  // an empty label says what it is for
      {about.SSPanel1[0], QAccessible::StaticText, "Quillbee"},
      {w.spnTimer, QAccessible::SpinBox, "Count-down length in minutes"},
      {about.Text2[0], QAccessible::EditableText, "Contact"},
      {picture.Line1, QAccessible::Separator, "Rule"},
      {w.cmdStart, QAccessible::Button, "Start Practice"},
      {w.cmdExit, QAccessible::Button, "Exit"},
      {w.optFactor[8], QAccessible::RadioButton, "7"},
  };
  for (const auto& r : roles) {
    SCOPED_TRACE(r.control->objectName().toStdString());
    EXPECT_EQ(face(r.control)->role(), r.role);
    EXPECT_EQ(accessible(r.control, QAccessible::Name), QLatin1String(r.name));
  }

  // What can be done with them: the keys and buttons pressed, the spin button stepped.
  const QString pressName = QAccessibleActionInterface::pressAction();
  EXPECT_TRUE(actions(w.lblKey[3]).contains(pressName));
  EXPECT_TRUE(actions(w.cmdStart).contains(pressName));
  EXPECT_FALSE(actions(w.lblTimer).contains(pressName));
  EXPECT_TRUE(actions(w.spnTimer).contains(QAccessibleActionInterface::increaseAction()));
  EXPECT_TRUE(actions(w.spnTimer).contains(QAccessibleActionInterface::decreaseAction()));
  QAccessibleValueInterface* length = face(w.spnTimer)->valueInterface();
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length->currentValue().toDouble(), 2.0);  // 4 steps of 30 seconds
  EXPECT_EQ(length->minimumValue().toDouble(), 0.5);
  EXPECT_EQ(length->maximumValue().toDouble(), 30.0);
  EXPECT_EQ(length->minimumStepSize().toDouble(), 0.5);

  // The idle practice picture shows nothing: it says what Enter does there.
  EXPECT_EQ(accessible(w.picPractice, QAccessible::Description), QStringLiteral("Enter starts a practice run"));
}

TEST(AccessibilityTest, TheContactBoxIsTextAScreenReaderReadsLineByLine) {
  ProgramWindows windows;
  TextBox* box = windows.about().Text2[0];
  QAccessibleInterface* i = face(box);
  QAccessibleTextInterface* text = i->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(i->state().readOnly);
  EXPECT_TRUE(i->state().multiLine);
  const QString all = box->toPlainText().remove(u'\r');
  EXPECT_EQ(text->text(0, text->characterCount()), all);
  EXPECT_TRUE(all.startsWith(QLatin1String("Brightleaf Learning Software\nP.O. Box 4127\n")));
  // Said once, as text: not again as a description.
  EXPECT_EQ(i->text(QAccessible::Description), QString());

  int start = -1, end = -1;
  EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
            QStringLiteral("Brightleaf Learning Software\n"));
  EXPECT_EQ(text->textAtOffset(31, QAccessible::LineBoundary, &start, &end), QStringLiteral("P.O. Box 4127\n"));
  EXPECT_EQ(start, 29);
  // One run of attributes over the whole text: a screen reader that splits a line by its
  // attribute runs reads every character of it.
  text->attributes(5, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, text->characterCount());
  // Where the characters stand: left to right on a line, lines from the top, inside the box.
  const QRect box0(box->mapToGlobal(QPoint(0, 0)), box->size());
  const QRect b = text->characterRect(0), r = text->characterRect(1), p = text->characterRect(29);
  EXPECT_TRUE(box0.contains(b) && box0.contains(r) && box0.contains(p));
  EXPECT_LT(b.left(), r.left());
  EXPECT_EQ(b.top(), r.top());
  EXPECT_EQ(p.left(), b.left());
  EXPECT_GT(p.top(), b.bottom());
  EXPECT_EQ(text->offsetAtPoint(r.center()), 1);
}

// The contact text has a caret, as a text editor that can only be read has: the arrows move it by
// a character and a line, Home and End to the line's ends, Ctrl+End to the text's end, and each
// move is told to a screen reader, which reads from there; Tab still goes on to OK.
TEST(AccessibilityTest, TheContactTextHasACaretThatTheKeysMoveAndAScreenReaderFollows) {
  ProgramWindows windows;
  frmAbout& about = windows.about();
  QApplication::setActiveWindow(&about);
  TextBox* box = about.Text2[0];
  ASSERT_EQ(QApplication::focusWidget(), box);
  QAccessibleTextInterface* text = face(box)->textInterface();
  ASSERT_NE(text, nullptr);
  ScreenReader heard;
  ASSERT_TRUE(heard.listening());
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* line;  // the line the caret is on afterwards
    int column;
  } keys[] = {
      {Qt::Key_Down, {}, "P.O. Box 4127", 0},
      {Qt::Key_Right, {}, "P.O. Box 4127", 1},
      {Qt::Key_Down, {}, "Maple Falls, WA 98266", 1},
      {Qt::Key_End, {}, "Maple Falls, WA 98266", 21},
      {Qt::Key_Up, {}, "P.O. Box 4127", 13},  // no further than the shorter line's end
      {Qt::Key_Home, {}, "P.O. Box 4127", 0},
      {Qt::Key_Left, {}, "Brightleaf Learning Software", 28},
      {Qt::Key_End, Qt::ControlModifier, "", 0},  // the end of the text, after its last line's end
      {Qt::Key_Home, Qt::ControlModifier, "Brightleaf Learning Software", 0},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(QKeySequence(static_cast<int>(k.key) | static_cast<int>(k.modifiers)).toString().toStdString());
    QTest::keyClick(box, k.key, k.modifiers);
    int start = 0, end = 0;
    const int at = text->cursorPosition();
    EXPECT_EQ(text->textAtOffset(at, QAccessible::LineBoundary, &start, &end).trimmed(), QLatin1String(k.line));
    EXPECT_EQ(at - start, k.column);
    EXPECT_EQ(box->caret(), at);
    ASSERT_FALSE(heard.carets.empty());
    EXPECT_EQ(heard.carets.back(), at);  // told to the screen reader, which reads from there
  }
  EXPECT_EQ(QApplication::focusWidget(), box);
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), about.Command1);
}

TEST(AccessibilityTest, TheSpinButtonIsSteppedThroughItsOwnArrowsAndSaysItsNewLength) {
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,8\r\n2,59,0\r\n");
  frmTable& w = windows.main();
  ScreenReader heard;
  ASSERT_TRUE(heard.listening());
  press(w.spnTimer, QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(gTimeLimit, 60);
  EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("30:00"));
  press(w.spnTimer, QAccessibleActionInterface::increaseAction());  // at the limit nothing happens
  press(w.spnTimer, QAccessibleActionInterface::decreaseAction());
  EXPECT_EQ(gTimeLimit, 59);
  EXPECT_EQ(heard.values, (std::vector<double>{30.0, 29.5}));
  EXPECT_EQ(face(w.spnTimer)->valueInterface()->currentValue().toDouble(), 29.5);
  // Read as the clock shows it, not as a number of minutes with a decimal.
  QAccessibleTextInterface* shown = face(w.spnTimer)->textInterface();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(0, shown->characterCount()), QStringLiteral("29:30"));

  // A screen reader that sets the value steps the arrows as many times.
  face(w.spnTimer)->valueInterface()->setCurrentValue(28.0);
  EXPECT_EQ(gTimeLimit, 56);
  EXPECT_EQ(w.lblTimer->caption(), QStringLiteral("28:00"));

  // During a run the timer frame takes no clicks, and no steps either.
  w.cmdStart->click();
  press(w.spnTimer, QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(gTimeLimit, 56);
}

TEST(AccessibilityTest, EveryProblemDigitResultAndReviewedEntryIsSaidWhereTheFocusIs) {
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,8\r\n0,4,0\r\n");
  frmTable& w = windows.main();
  QApplication::setActiveWindow(&w);
  ScriptedRandom script(multiplicationDraws({7, 3, 9, 4}));
  ScreenReader heard;
  ASSERT_TRUE(heard.listening());
  w.cmdStart->click();
  typeKeys(w, QStringLiteral("5"));
  EXPECT_EQ(QApplication::focusWidget(), w.picPractice);  // the keyboard focus stays on the picture
  QAccessibleInterface* part = saidPart(w.picPractice);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->text(QAccessible::Name), QStringLiteral("7 times 8 equals 5"));
  EXPECT_TRUE(part->state().focused);  // the screen reader's focus is on what was said
  // Said as a paragraph, which a screen reader reads without a word for what it is after it.
  EXPECT_EQ(part->role(), QAccessible::Paragraph);
  EXPECT_FALSE(part->state().readOnly || part->state().focusable);
  EXPECT_EQ(part->parent(), face(w.picPractice));
  EXPECT_EQ(face(w.picPractice)->indexOfChild(part), face(w.picPractice)->childCount() - 1);
  typeKeys(w, QStringLiteral("4"));
  // What was said before has gone from the tree: the picture holds only what it says now.
  EXPECT_NE(saidPart(w.picPractice), part);
  EXPECT_EQ(saidPart(w.picPractice)->text(QAccessible::Name), QStringLiteral("Problem 2: 3 times 8"));
  typeKeys(w, QStringLiteral("24"));
  QTest::keyClick(&w, Qt::Key_Escape);  // Stop
  EXPECT_EQ(QApplication::focusWidget(), w.picPractice);
  QTest::keyClick(&w, Qt::Key_Return);  // Review
  EXPECT_EQ(heard.said, (QStringList{
                            "Problem 1: 7 times 8",
                            "7 times 8 equals 5",
                            "7 times 8 equals 54, wrong",
                            "Problem 2: 3 times 8",
                            "3 times 8 equals 2",
                            "3 times 8 equals 24, right",
                            "Problem 3: 9 times 8",
                            "Results. Problems Tried: 2. Problems Correct: 1 (50%). Timer Off. Enter: Review",
                            "1 of 1: 7 times 8. Your Answer: 54. Correct: 56",
                        }));
  // The one entry is the last: Next goes and the focus is on Stop before the entry is said.
  EXPECT_EQ(QApplication::focusWidget(), w.cmdRevStop);
  EXPECT_TRUE(saidPart(w.picPractice)->state().focused);
  // Once the keyboard focus moves on, what was said no longer holds the screen reader's focus.
  w.picPractice->setFocus();
  EXPECT_FALSE(saidPart(w.picPractice)->state().focused);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_EQ(saidPart(w.picPractice), nullptr);  // the idle picture shows nothing, and holds nothing

  // Five right answers earn a ribbon, which the results name.
  heard.said.clear();
  w.cmdStart->click();
  for (int i = 0; i < 5; ++i) typeKeys(w, QString::number(w.run.mAnswer()).rightJustified(w.run.mDigitsNeeded(), u'0'));
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_EQ(heard.said.last(), QStringLiteral("Results. Problems Tried: 5. Problems Correct: 5 (100%). Timer Off. "
                                              "First place ribbon. Enter: OK"));
}

TEST(AccessibilityTest, EachReviewedEntryIsSaidAsNextShowsIt) {
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,8\r\n0,4,0\r\n");
  frmTable& w = windows.main();
  QApplication::setActiveWindow(&w);
  ScriptedRandom script(multiplicationDraws({7, 3, 9, 4}));
  w.cmdStart->click();
  typeKeys(w, QStringLiteral("54") + QStringLiteral("25") + QStringLiteral("70"));
  QTest::keyClick(&w, Qt::Key_Escape);
  ScreenReader heard;
  ASSERT_TRUE(heard.listening());
  QTest::keyClick(&w, Qt::Key_Return);  // Review: the focus goes to Next
  EXPECT_EQ(QApplication::focusWidget(), w.cmdRevNext);
  QTest::keyClick(&w, Qt::Key_Return);  // Next
  EXPECT_EQ(QApplication::focusWidget(), w.cmdRevNext);
  QTest::keyClick(&w, Qt::Key_Return);  // Next, to the last entry: the focus moves to Stop
  EXPECT_EQ(QApplication::focusWidget(), w.cmdRevStop);
  EXPECT_EQ(heard.said, (QStringList{
                            "1 of 3: 7 times 8. Your Answer: 54. Correct: 56",
                            "2 of 3: 3 times 8. Your Answer: 25. Correct: 24",
                            "3 of 3: 9 times 8. Your Answer: 70. Correct: 72",
                        }));
}

TEST(AccessibilityTest, AKeypadKeyPressedThroughItsActionDuringAPauseIsTakenAfterThePause) {
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,8\r\n0,4,2000\r\n");
  frmTable& w = windows.main();
  QApplication::setActiveWindow(&w);
  ScriptedRandom script(multiplicationDraws({7, 3}));
  // Keys that are not on the screen cannot be pressed.
  press(w.lblKey[5], QAccessibleActionInterface::pressAction());
  w.cmdStart->click();
  EXPECT_EQ(w.run.mTyped(), QString());
  // During the pause after 7 x 8 = 56 (the gate closed, as the real pause holds it) a screen
  // reader presses the keypad's 2.
  int pressedDuringPause = 0;
  windows.pacing().onStep = [&](const RecordingPacing::Step& s) {
    if (s.kind != Kind::Pause || pressedDuringPause++ > 0) return;
    WaitScope waiting;
    press(w.lblKey[2], QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.run.mTried(), 1);
    EXPECT_EQ(w.run.mTyped(), QStringLiteral("56"));  // nothing taken during the pause
  };
  typeKeys(w, QStringLiteral("56"));
  windows.pacing().onStep = nullptr;
  EXPECT_EQ(pressedDuringPause, 1);
  EXPECT_EQ(w.run.mFirst(), 3);
  EXPECT_EQ(w.run.mTyped(), QString());
  QCoreApplication::processEvents();
  // After the pause, against the next problem, as a click on the key: the focus back on the picture.
  EXPECT_EQ(w.run.mTyped(), QStringLiteral("2"));
  // The problem it answers had not been said yet: it is said first.
  EXPECT_EQ(AccessibleControl::announced(w.picPractice), QStringLiteral("Problem 2: 3 times 8. 3 times 8 equals 2"));
  EXPECT_EQ(w.run.mTried(), 1);
  EXPECT_EQ(QApplication::focusWidget(), w.picPractice);
}

TEST(AccessibilityTest, TheFactIsSaidOnceThePictureIsBuilt) {
  ProgramWindows windows;
  windows.folder().write(QStringLiteral("single.wav"), silentWave(0.25));
  windows.folder().write(QStringLiteral("boing.wav"), silentWave(0.5));
  gPicNumber = 4;
  gPicFactor = 3;
  frmHMath picture;
  picture.Form_Load();
  // The window says its fact as it opens, with its name, before anything is built.
  EXPECT_EQ(accessible(&picture, QAccessible::Name), QStringLiteral("Fact picture"));
  EXPECT_EQ(accessible(&picture, QAccessible::Description), QStringLiteral("4 times 3 equals 12, 3 rows of 4"));
  picture.show();
  QApplication::setActiveWindow(&picture);
  ScreenReader heard;
  ASSERT_TRUE(heard.listening());
  std::size_t stepsWhenSaid = 0;
  QString productWhenSaid;
  heard.onSaid = [&] {
    stepsWhenSaid = windows.pacing().steps().size();
    productWhenSaid = picture.lbltutor[2]->caption();
  };
  windows.pacing().clear();
  picture.Form_Activate();
  EXPECT_EQ(heard.said, QStringList{QStringLiteral("4 times 3 equals 12, 3 rows of 4")});
  EXPECT_EQ(AccessibleControl::announced(&picture), heard.said.value(0));
  // Said when the picture is complete: after the four objects' sounds, the pause and the three
  // rows' boings, with the product written.
  EXPECT_EQ(stepsWhenSaid, 4u + 1u + 3u);
  EXPECT_EQ(productWhenSaid, QStringLiteral("12"));
  EXPECT_EQ(QApplication::focusWidget(), picture.Command1);
  EXPECT_TRUE(saidPart(&picture)->state().focused);

  // The grid and the numbers along it are not in the screen reader's tree: the fact says it all.
  QStringList tree;
  std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* i) {
    if (i->object()) tree << i->object()->objectName();
    for (int k = 0; k < i->childCount(); ++k) {
      QAccessibleInterface* c = i->child(k);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(i->indexOfChild(c), k);
      walk(c);
    }
  };
  walk(face(&picture));
  for (const QString& name : tree)
    EXPECT_FALSE(name.startsWith(QLatin1String("Line2")) || name.startsWith(QLatin1String("Line3")) ||
                 name.startsWith(QLatin1String("lblFact")))
        << name.toStdString();
  EXPECT_TRUE(tree.contains(QStringLiteral("Command1")));
  EXPECT_TRUE(tree.contains(QStringLiteral("lbltutor(2)")));
  EXPECT_TRUE(tree.contains(QStringLiteral("Line1")));
}

TEST(AccessibilityTest, TheStudyTableSaysTheFactTheKeyboardIsOnInWords) {
  ProgramWindows windows("0\r\n3,4\r\n0,0,1,0,-1\r\n0,4,0\r\n");
  frmTable& w = windows.main();
  QApplication::setActiveWindow(&w);
  ScreenReader heard;
  ASSERT_TRUE(heard.listening());
  // Tab to the table: once the screen reader has heard of the table, the fact the keyboard is on.
  w.optMode[0]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.optMode[0], Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w.picFactor);
  EXPECT_EQ(heard.said, QStringList());
  QCoreApplication::processEvents();
  EXPECT_EQ(heard.said, QStringList{QStringLiteral("0 times 4 equals 0")});
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_End, Qt::Key_End})
    QTest::keyClick(w.picFactor, key);
  EXPECT_EQ(heard.said, (QStringList{"0 times 4 equals 0", "1 times 4 equals 4", "2 times 4 equals 8",
                                     "3 times 4 equals 12", "8 times 4 equals 32", "9 times 4 equals 36",
                                     "9 times 4 equals 36"}));  // at the end it stays, and says so again
  // The screen reader's focus is on what was said, the keyboard's stays on the table.
  EXPECT_TRUE(saidPart(w.picFactor)->state().focused);
  EXPECT_EQ(QApplication::focusWidget(), w.picFactor);
  // A click brings nothing to say: the focus came by the mouse.
  heard.said.clear();
  w.optTimer[0]->setFocus(Qt::TabFocusReason);
  w.picFactor->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(heard.said, QStringList());
}

TEST(AccessibilityTest, TheFactsAndTheJudgedAnswersAreSaidInWordsInEveryLanguage) {
  const struct {
    QLocale::Language language;
    const char *fact, *right, *wrong;
  } languages[] = {
      {QLocale::German, "3 mal 4 gleich 12", "7 mal 8 gleich 56, richtig", "7 mal 8 gleich 54, falsch"},
      {QLocale::French, "3 fois 4 égale 12", "7 fois 8 égale 56, juste", "7 fois 8 égale 54, faux"},
      {QLocale::Spanish, "3 por 4 es igual a 12", "7 por 8 es igual a 56, bien", "7 por 8 es igual a 54, mal"},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(QLocale::languageToString(l.language).toStdString());
    ASSERT_TRUE(useLanguage(QLocale(l.language)));
    const QString fact = spokenStudyFact(3, 3, 4), right = spokenJudged(3, 7, 8, QStringLiteral("56"), true),
                  wrong = spokenJudged(3, 7, 8, QStringLiteral("54"), false);
    useLanguage(QLocale(QLocale::English));
    EXPECT_EQ(fact, QString::fromUtf8(l.fact));
    EXPECT_EQ(right, QString::fromUtf8(l.right));
    EXPECT_EQ(wrong, QString::fromUtf8(l.wrong));
  }
}
