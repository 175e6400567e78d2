// The practice clock in lblTimer.
#include "core/options/Globals.h"
#include "core/practice/ClockText.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Label.h"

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
