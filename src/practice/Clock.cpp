// The practice clock in lblTimer.
#include "platform/Label.h"
#include "practice/ClockText.h"
#include "ui/main/frmTable.h"

using namespace quillbee;

void frmTable::ShowClock(std::int16_t seconds) {
  lblTimer->setCaption(clockText(seconds));
  lblTimer->Refresh();
}
