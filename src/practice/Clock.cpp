// The practice clock in lblTimer.
#include "app/Globals.h"
#include "platform/Label.h"
#include "practice/ClockText.h"
#include "ui/main/frmTable.h"

using namespace quillbee;

void frmTable::ResetClock() {
  if (gTimerMode == 1) {
    mClock = 0;
    ShowClock(mClock);
  } else if (gTimerMode == 2) {
    mClock = static_cast<std::int16_t>(30 * gTimeLimit);
    ShowClock(mClock);
  }
}

void frmTable::ShowClock(std::int16_t seconds) {
  lblTimer->setCaption(clockText(seconds));
  lblTimer->Refresh();
}
