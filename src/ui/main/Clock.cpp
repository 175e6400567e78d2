// The practice clock in lblTimer.
#include "core/practice/Clock.h"

#include "core/options/Globals.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Label.h"

using namespace quillbee;

void frmTable::ResetClock() {
  if (run.resetClock(gTimerMode, gTimeLimit)) ShowClock(run.mClock());
}

void frmTable::ShowClock(std::int16_t seconds) {
  lblTimer->setCaption(clockText(seconds));
  lblTimer->Refresh();
}
