#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include "core/base/Random.h"
#include "core/options/Globals.h"
#include "support/Practice.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/app/Program.h"
#include "ui/desktop/HelpViewer.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/ButtonRoles.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/TextBox.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

// The tab stops met from the focus onward, until the chain comes round again.
QStringList tabCycle(QWidget& window, QWidget* from) {
  QApplication::setActiveWindow(&window);
  from->setFocus(Qt::TabFocusReason);
  QStringList names{from->objectName()};
  for (int i = 0; i < 40; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    if (now == from) break;
    names << (now ? now->objectName() : QStringLiteral("(none)"));
  }
  return names;
}

void alt(QWidget& window, char key) { QTest::keyClick(&window, key, Qt::AltModifier); }

}  // namespace

TEST(WindowKeysTest, TabVisitsTheVisibleStopsInOrderOneStopPerOptionGroup) {
  ProgramWindows study("0\r\n3,7\r\n0,0,1,0,-1\r\n2,4,1000\r\n");
  frmTable& w = study.main();
  EXPECT_EQ(tabCycle(w, w.optFactor[8]), (QStringList{"optFactor(8)", "optMode(0)", "picFactor"}));

  w.optMode[1]->click();  // Practice: Random is the selected factor
  EXPECT_EQ(tabCycle(w, w.optFactor[0]), (QStringList{"optFactor(0)", "optMode(1)", "picPractice", "cmdStart",
                                                      "cmdPrint", "optTimer(2)", "spnTimer", "hsbDelay"}));

  w.fraReview->show();  // the review's buttons are stops while their frame shows
  w.fraResults->show();
  const QStringList withReview = tabCycle(w, w.hsbDelay);
  EXPECT_EQ(withReview.mid(0, 4), (QStringList{"hsbDelay", "cmdResults", "cmdRevNext", "cmdRevStop"}));
}

TEST(WindowKeysTest, AccessKeysPressTheirButtonsOnlyWhileTheyCanBeSeen) {
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,7\r\n0,4,0\r\n");
  frmTable& w = windows.main();
  QApplication::setActiveWindow(&w);
  QSignalSpy stop(w.cmdRevStop, &QPushButton::clicked), next(w.cmdRevNext, &QPushButton::clicked),
      review(w.cmdResults, &QPushButton::clicked);
  alt(w, 'S');
  alt(w, 'N');
  alt(w, 'R');
  EXPECT_EQ(stop.count() + next.count() + review.count(), 0);

  // A run with two wrong answers (1 x 7 and 2 x 7), then its results and review.
  ScriptedRandom script(multiplicationDraws({1, 2, 3}));
  w.cmdStart->click();
  typeKeys(w, QStringLiteral("000"));
  w.cmdStart->click();
  ASSERT_TRUE(w.fraResults->isVisible());
  alt(w, 'S');
  alt(w, 'N');
  EXPECT_EQ(stop.count() + next.count(), 0);  // the review frame is not shown yet
  alt(w, 'R');
  EXPECT_EQ(review.count(), 1);
  ASSERT_TRUE(w.fraReview->isVisible());
  alt(w, 'N');  // to the last entry, where Next goes away
  EXPECT_EQ(next.count(), 1);
  alt(w, 'N');
  EXPECT_EQ(next.count(), 1);
  alt(w, 'S');
  EXPECT_EQ(stop.count(), 1);
  EXPECT_FALSE(w.fraReview->isVisible());

  alt(w, 'H');
  EXPECT_TRUE(HelpViewer::instance().isVisible());
  EXPECT_EQ(HelpViewer::instance().shownFile(), windows.folder().file(QStringLiteral("vordan.hlp")));
  HelpViewer::instance().hide();

  QApplication::setActiveWindow(&w);
  alt(w, 'I');
  EXPECT_TRUE(windows.about().isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), &windows.about());
  QApplication::setActiveWindow(&windows.about());
  alt(windows.about(), 'O');
  EXPECT_FALSE(windows.about().isVisible());

  QApplication::setActiveWindow(&w);
  alt(w, 'X');
  EXPECT_EQ(windows.ended(), 1);
}

TEST(WindowKeysTest, EnterAndEscPressTheDefaultAndCancelButtonsAndTheRolesMove) {
  {
    // As created, the results button is the default button and the review's Stop the cancel one.
    frmTable fresh;
    EXPECT_EQ(fresh.roles->defaultButton(), fresh.cmdResults);
    EXPECT_EQ(fresh.roles->cancelButton(), fresh.cmdRevStop);
  }
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,7\r\n0,4,0\r\n");
  frmTable& w = windows.main();
  QApplication::setActiveWindow(&w);
  ScriptedRandom script(multiplicationDraws({1, 2, 3, 4, 5}));
  QSignalSpy results(w.cmdResults, &QPushButton::clicked), next(w.cmdRevNext, &QPushButton::clicked),
      stop(w.cmdRevStop, &QPushButton::clicked), start(w.cmdStart, &ThreeDButton::clicked);

  // Idle: Enter starts a run, Esc does nothing.
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_EQ(start.count(), 0);
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_EQ(start.count(), 1);
  EXPECT_EQ(w.run.mRunning(), 1);
  // Running: Enter does nothing, Esc stops.
  typeKeys(w, QStringLiteral("0"));
  QTest::keyClick(w.picPractice, Qt::Key_Enter);
  EXPECT_EQ(start.count(), 1);
  QTest::keyClick(w.picPractice, Qt::Key_Escape);
  EXPECT_EQ(start.count(), 2);
  EXPECT_EQ(w.run.mRunning(), 0);
  // Results: Enter opens the review; Esc belongs to nobody.
  EXPECT_EQ(w.roles->defaultButton(), w.cmdResults);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_EQ(start.count() + stop.count(), 2);
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_EQ(results.count(), 1);
  // Review: Enter is Next, Esc is Stop; Stop goes back to Idle, where Enter starts again.
  EXPECT_EQ(w.roles->defaultButton(), w.cmdRevNext);
  EXPECT_EQ(w.roles->cancelButton(), w.cmdRevStop);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_EQ(stop.count(), 1);
  EXPECT_EQ(next.count(), 0);
  EXPECT_EQ(w.roles->defaultButton(), w.cmdStart);
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_EQ(start.count(), 3);
  EXPECT_EQ(w.run.mRunning(), 1);
}

TEST(WindowKeysTest, TheAboutWindowLeadsToTheMainWindowOnceAndShowsAgainModally) {
  ProgramWindows windows("0\r\n3,4\r\n0,0,1,0,-1\r\n0,4,1000\r\n");
  frmAbout& about = windows.about();
  EXPECT_FALSE(windows.program().main());  // Start: the main window does not exist yet
  QApplication::setActiveWindow(&about);
  alt(about, 'O');
  ASSERT_TRUE(windows.program().main());
  frmTable* main = windows.program().main();
  EXPECT_FALSE(about.isVisible());
  EXPECT_TRUE(main->isVisible());

  main->optFactor[10]->click();  // study the 9s
  main->cmdInfo->click();        // Info: modal over the main window
  EXPECT_TRUE(about.isVisible());
  EXPECT_EQ(about.windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(QApplication::activeModalWidget(), &about);
  about.Command1->click();
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(windows.program().main(), main);  // the same window, not loaded again
  EXPECT_TRUE(main->optFactor[10]->isChecked());
  EXPECT_EQ(gStudyFactor, 9);

  // Enter and Esc press OK only while it has the focus.
  main->cmdInfo->click();
  QApplication::setActiveWindow(&about);
  about.Text2[0]->setFocus();
  QTest::keyClick(about.Text2[0], Qt::Key_Return);
  QTest::keyClick(about.Text2[0], Qt::Key_Escape);
  EXPECT_TRUE(about.isVisible());
  about.Command1->setFocus();
  QTest::keyClick(about.Command1, Qt::Key_Escape);
  EXPECT_FALSE(about.isVisible());
}

// Keys sent to the window as the desktop sends them, to whatever has the focus.
TEST(WindowKeysTest, TheAboutWindowOpensWithTheFocusOnItsTextSoEnterAndEscDoNotPressOk) {
  ProgramWindows windows;
  frmAbout& about = windows.about();
  auto key = [&](Qt::Key k) { QTest::keyClick(about.windowHandle(), k); };

  // At start-up, once the desktop has made the window active.
  QApplication::setActiveWindow(&about);
  EXPECT_EQ(QApplication::focusWidget(), about.Text2[0]);
  key(Qt::Key_Return);
  key(Qt::Key_Enter);
  key(Qt::Key_Escape);
  EXPECT_TRUE(about.isVisible());
  EXPECT_FALSE(windows.program().main());
  key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), about.Command1);
  key(Qt::Key_Return);
  EXPECT_FALSE(about.isVisible());
  ASSERT_TRUE(windows.program().main());

  // Shown again by Info, after OK had the focus.
  for (Qt::Key ok : {Qt::Key_Escape, Qt::Key_Enter}) {
    windows.program().main()->cmdInfo->click();
    ASSERT_TRUE(about.isVisible());
    QApplication::setActiveWindow(&about);
    EXPECT_EQ(QApplication::focusWidget(), about.Text2[0]);
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    EXPECT_TRUE(about.isVisible());
    key(Qt::Key_Tab);
    key(ok);
    EXPECT_FALSE(about.isVisible());
  }
}

TEST(WindowKeysTest, ExitSavesAndEndsWhileClosingTheWindowEndsWithoutSaving) {
  const QByteArray stored("1\r\n3,7\r\n0,0,1,0,-1\r\n2,10,1000\r\n");
  {
    ProgramWindows windows(stored);
    frmTable& w = windows.main();
    w.optFactor[4]->click();  // practice factor 3
    w.close();
    EXPECT_EQ(windows.ended(), 1);
    EXPECT_EQ(windows.folder().read(QStringLiteral("vordan.ini")), stored);
  }
  {
    ProgramWindows windows(stored);
    frmTable& w = windows.main();
    w.optFactor[4]->click();
    w.cmdExit->click();
    EXPECT_EQ(windows.ended(), 1);
    EXPECT_EQ(windows.folder().read(QStringLiteral("vordan.ini")),
              QByteArray("1\r\n3,7\r\n0,0,1,0,3\r\n2,10,1000\r\n"));
  }
  {
    // Before the main window exists, closing the start-up window ends the program.
    ProgramWindows windows(stored);
    windows.about().close();
    EXPECT_EQ(windows.ended(), 1);
  }
}

// The delay bar's keys move its thumb the way the pause goes: a longer pause lies to the right, so
// Right, Up and PageUp lengthen it and Left, Down and PageDown shorten it; Home and End go to its
// ends. The wheel turns it as it turns a slider. Each key gives the practice picture the focus.
TEST(WindowKeysTest, TheDelayBarsKeysAndWheelMoveThePauseTheWayItsThumbGoes) {
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,7\r\n0,4,2000\r\n");
  frmTable& w = windows.main();
  QApplication::setActiveWindow(&w);
  const struct {
    Qt::Key key;
    int delay;
  } keys[] = {{Qt::Key_Right, 2050}, {Qt::Key_Up, 2050},       {Qt::Key_PageUp, 3000}, {Qt::Key_Left, 1950},
              {Qt::Key_Down, 1950},  {Qt::Key_PageDown, 1000}, {Qt::Key_Home, 0},      {Qt::Key_End, 5000}};
  for (const auto& k : keys) {
    SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
    w.hsbDelay->setValue(2000);
    w.hsbDelay->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.hsbDelay, k.key);
    EXPECT_EQ(w.hsbDelay->value(), k.delay);
    EXPECT_EQ(gDelay, k.delay);
    EXPECT_EQ(QApplication::focusWidget(), w.picPractice);
  }
  // The wheel, turned away from the child and towards: as on a slider of the same range.
  QSlider slider(Qt::Horizontal);
  slider.setRange(w.hsbDelay->minimum(), w.hsbDelay->maximum());
  slider.setSingleStep(w.hsbDelay->singleStep());
  slider.setPageStep(w.hsbDelay->pageStep());
  for (const int turn : {120, -120}) {
    SCOPED_TRACE(turn);
    for (QAbstractSlider* s : std::initializer_list<QAbstractSlider*>{w.hsbDelay, &slider}) {
      s->setValue(2000);
      const QPointF middle = QRectF(s->rect()).center();
      QWheelEvent wheel(middle, s->mapToGlobal(middle), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(s, &wheel);
    }
    EXPECT_NE(slider.value(), 2000);
    EXPECT_EQ(w.hsbDelay->value(), slider.value());
  }
}
