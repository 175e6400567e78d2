// The practice clock's tick, the timer options, the count-down length and the pause.
#include <QRadioButton>
#include <QScrollBar>

#include "core/options/Globals.h"
#include "core/practice/ClockText.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/SpinButton.h"

using namespace quillbee;

void frmTable::Timer1_Timer() {
  const ClockTick tick = tickClock(optTimer[1]->isChecked(), mClock);
  mClock = tick.clock;
  ShowClock(mClock);
  if (tick.stop) cmdStart_Click();
}

void frmTable::optTimer_Click(int Index) {
  if (mLoading == 1) return;
  gTimerMode = static_cast<std::int16_t>(Index);
  if (Index == 0) {
    lblTimer->hide();
    spnTimer->hide();
  } else if (Index == 1) {
    mClock = 0;
    ShowClock(mClock);
    lblTimer->show();
    spnTimer->hide();
  } else {
    mClock = static_cast<std::int16_t>(30 * gTimeLimit);
    ShowClock(mClock);
    lblTimer->show();
    spnTimer->show();
  }
}

void frmTable::spnTimer_SpinUp() { stepTimeLimit(true); }

void frmTable::spnTimer_SpinDown() { stepTimeLimit(false); }

void frmTable::stepTimeLimit(bool up) {
  // At a limit a press does nothing at all.
  if (const auto limit = spinTimeLimit(gTimeLimit, up)) {
    gTimeLimit = *limit;
    mClock = static_cast<std::int16_t>(30 * gTimeLimit);
    ShowClock(mClock);
  }
}

void frmTable::hsbDelay_Change() {
  if (mLoading == 1) return;
  gDelay = static_cast<std::int16_t>(hsbDelay->value());
  lblDelay->setCaption(delayText(gDelay));
  picPractice->setFocus();
}

void frmTable::hsbDelay_Scroll() { hsbDelay_Change(); }
