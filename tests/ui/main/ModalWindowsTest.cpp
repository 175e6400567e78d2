// While a handler has a modal window open, the windows behind it do not act on a screen
// reader's action any more than on a click; the modal window's own controls do, in their turn.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/events/HandlerGate.h"
#include "core/options/Globals.h"
#include "support/RecordingPacing.h"
#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/main/frmTable.h"
#include "ui/picture/frmHMath.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ModalDialog.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

void act(QWidget* control, const QString& action) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
  ASSERT_TRUE(face && face->actionInterface());
  face->actionInterface()->doAction(action);
}

// Lets the event loop run for `ms`, as a wait of the program does: everything but input is
// served, with the gate closed.
void serveAsAWaitDoes(int ms) {
  const WaitScope waiting;
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

struct Behind {
  const char* name;
  std::function<void(frmTable&)> open;   // opens the modal window (may return once it has closed)
  std::function<void(frmTable&)> close;  // closes it, from inside its loop
};

TEST(ModalWindowsTest, AScreenReadersActionOnTheMainWindowBehindAModalWindowIsRefused) {
  const Behind cases[] = {
      {"the worksheet's confirmation box", [](frmTable& w) { w.cmdPrint->click(); },
       [](frmTable&) { qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->reject(); }},
      {"the About box under Info", [](frmTable& w) { w.cmdInfo->click(); },
       [](frmTable&) { qobject_cast<frmAbout*>(QApplication::activeModalWidget())->Command1->click(); }},
  };
  for (const Behind& c : cases) {
    SCOPED_TRACE(c.name);
    // Practice mode, factor 7, multiplication alone.
    ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,7\r\n0,4,0\r\n");
    frmTable& w = windows.main();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(w.cmdStart->isVisible());
    bool acted = false, closed = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (acted || !modal || !modal->isVisible()) return;
      acted = true;
      act(w.cmdStart, QAccessibleActionInterface::pressAction());
      act(w.optFactor[4], QAccessibleActionInterface::toggleAction());
      act(w.chkType[0], QAccessibleActionInterface::toggleAction());
      // The delay bar tells a screen reader its value in words and offers none to set.
      EXPECT_EQ(QAccessible::queryAccessibleInterface(w.hsbDelay)->valueInterface(), nullptr);
      QTest::qWait(300);  // longer than a pressed button takes to click
      EXPECT_EQ(w.run.mRunning(), 0);
      EXPECT_FALSE(w.optFactor[4]->isChecked());
      EXPECT_FALSE(w.chkType[0]->isChecked());
      EXPECT_EQ(w.hsbDelay->value(), 0);
      c.close(w);
      closed = true;
    });
    poll.start();
    c.open(w);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));
    poll.stop();
    EXPECT_TRUE(acted);
    // Refused, not held for afterwards.
    QTest::qWait(300);
    EXPECT_EQ(w.run.mRunning(), 0);
    EXPECT_EQ(gPracticeFactor, 7);
    EXPECT_EQ(gPracticeTypes[1], 0);
    EXPECT_EQ(gDelay, 0);
    EXPECT_EQ(w.hsbDelay->value(), 0);
    EXPECT_FALSE(w.optFactor[4]->isChecked());
    EXPECT_FALSE(w.chkType[0]->isChecked());
    // With the window gone, the same action starts a run.
    act(w.cmdStart, QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.run.mRunning() != 0; }, 2000));
    w.cmdStart->click();
  }
}

// Every box the program shows goes through execModal, which holds the gate for as long as the
// box is open: a main window's handler that comes meanwhile runs once it has closed.
TEST(ModalWindowsTest, ExecModalHoldsTheProgramsHandlersWhileItsBoxIsOpen) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Quillbee"), QStringLiteral("A box"), QMessageBox::Ok);
  std::vector<std::string> ran;
  bool heldWhileOpen = false;
  QTimer::singleShot(0, [&] {
    heldWhileOpen = handlerGate().modalOpen();
    handlerGate().pass([&] { ran.push_back("a tick of the main window"); });
    ran.push_back("the box is up");
    box.accept();
  });
  execModal(box);
  EXPECT_TRUE(heldWhileOpen);
  EXPECT_FALSE(handlerGate().modalOpen());
  QTest::qWait(50);
  EXPECT_EQ(ran, (std::vector<std::string>{"the box is up", "a tick of the main window"}));
}

// The refusals behind a modal window that only a screen reader meets: the spin button's arrows
// (the count-down length) behind the About box, a keypad key behind a box during a run, and the
// Start button behind a desktop's own dialog, which the toolkit does not show as one of its
// widgets (the gate is held around it all the same). Each is refused, not held for afterwards.
TEST(ModalWindowsTest, TheSpinButtonAKeypadKeyAndABoxTheToolkitDoesNotShowRefuseAScreenReader) {
  {
    SCOPED_TRACE("the spin button behind the About box");
    // Practice mode, counting down from 2:00.
    ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,7\r\n2,4,0\r\n");
    frmTable& w = windows.main();
    ASSERT_TRUE(w.spnTimer->isVisible());
    bool acted = false;
    QTimer::singleShot(50, [&] {
      auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
      if (!about) return;
      QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(w.spnTimer);
      spin->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
      spin->valueInterface()->setCurrentValue(spin->valueInterface()->maximumValue());
      acted = true;
      QTest::qWait(100);
      about->Command1->click();
    });
    w.cmdInfo->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return acted && !windows.about().isVisible(); }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(gTimeLimit, 4);
    // With the box gone, the same press lengthens the count-down.
    QAccessible::queryAccessibleInterface(w.spnTimer)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return gTimeLimit == 5; }, 2000));
  }
  {
    SCOPED_TRACE("a keypad key behind a box during a run");
    ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,7\r\n0,4,0\r\n");
    frmTable& w = windows.main();
    w.cmdStart->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.run.mRunning() != 0; }, 2000));
    ASSERT_TRUE(w.lblKey[7]->isVisible());
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quillbee"), QStringLiteral("A box"), QMessageBox::Ok, &w);
    QTimer::singleShot(50, [&] {
      act(w.lblKey[7], QAccessibleActionInterface::pressAction());
      QTest::qWait(100);
      box.accept();
    });
    execModal(box);
    QTest::qWait(100);
    // A digit typed shows in the answer, or, where it was the whole answer, was judged.
    const auto typed = [&w] { return !w.run.mTyped().isEmpty() || w.run.mTried() > 0; };
    EXPECT_FALSE(typed());
    act(w.lblKey[7], QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor(typed, 2000));
    w.cmdStart->click();
  }
  {
    SCOPED_TRACE("the Start button behind a dialog the toolkit does not show");
    ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,7\r\n0,4,0\r\n");
    frmTable& w = windows.main();
    {
      const ModalScope desktopDialog;
      ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
      act(w.cmdStart, QAccessibleActionInterface::pressAction());
      QTest::qWait(300);  // longer than a pressed button takes to click
    }
    QTest::qWait(100);
    EXPECT_EQ(w.run.mRunning(), 0);
  }
}

TEST(ModalWindowsTest, TheFactPicturesOkPressedByAScreenReaderDuringTheBuildingClosesItWhenTheBuildingEnds) {
  ProgramWindows windows;
  windows.folder().write(QStringLiteral("single.wav"), silentWave(0.25));
  windows.folder().write(QStringLiteral("boing.wav"), silentWave(0.5));
  gPicNumber = 3;
  gPicFactor = 4;
  frmHMath w;
  w.Form_Load();
  QString productWhenClosed = QStringLiteral("(not closed)");
  QObject::connect(&w, &QDialog::finished, [&] { productWhenClosed = w.lbltutor[2]->caption(); });
  // The screen reader presses OK while the first object is drawn, and the wait goes on long
  // enough for the press to come through.
  bool pressed = false;
  windows.pacing().onStep = [&](const RecordingPacing::Step&) {
    if (std::exchange(pressed, true)) return;
    act(w.Command1, QAccessibleActionInterface::pressAction());
    serveAsAWaitDoes(300);
  };
  bool timedOut = false;
  QTimer::singleShot(5000, &w, [&] {
    timedOut = true;
    w.reject();
  });
  w.ShowModal();
  windows.pacing().onStep = nullptr;
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(pressed);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(productWhenClosed, QStringLiteral("12"));
  EXPECT_EQ(windows.pacing().steps().size(), 8u);  // the whole building
}

}  // namespace
