// The practice clock's tick, the timer options, the count-down length and the pause.
#include <QRadioButton>
#include <QScrollBar>

#include "core/options/Globals.h"
#include "core/practice/Clock.h"
#include "core/practice/Spoken.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/accessibility/AccessibleSpinButton.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/SpinButton.h"

using namespace quillbee;

void frmTable::Timer1_Timer() {
  const bool limit = run.tick(optTimer[1]->isChecked());
  ShowClock(run.mClock());
  if (limit) cmdStart_Click();
}

void frmTable::optTimer_Click(int Index) {
  if (mLoading == 1) return;
  gTimerMode = static_cast<std::int16_t>(Index);
  if (Index == 0) {
    lblTimer->hide();
    spnTimer->hide();
  } else {
    ResetClock();
    lblTimer->show();
    spnTimer->setVisible(Index == 2);
  }
}

void frmTable::spnTimer_SpinUp() { stepTimeLimit(true); }

void frmTable::spnTimer_SpinDown() { stepTimeLimit(false); }

void frmTable::stepTimeLimit(bool up) {
  // At a limit a press does nothing at all.
  if (const auto limit = spinTimeLimit(gTimeLimit, up)) {
    gTimeLimit = *limit;
    run.setCountDown(gTimeLimit);
    ShowClock(run.mClock());
    AccessibleSpinButton::valueChanged(spnTimer);
  }
}

void frmTable::hsbDelay_Change() {
  if (mLoading == 1) return;
  gDelay = static_cast<std::int16_t>(hsbDelay->value());
  lblDelay->setCaption(delayText(gDelay));
  picPractice->setFocus();
  // Said where the focus has gone: what the key or the drag did.
  AccessibleControl::announce(picPractice, spokenPause(lblDelay->caption()));
}

void frmTable::hsbDelay_Scroll() { hsbDelay_Change(); }
