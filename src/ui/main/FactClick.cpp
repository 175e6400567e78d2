// The study table opens the fact picture window for a fact: a click on it, or Enter or Space on
// the fact the keyboard is on.
#include <utility>

#include "core/options/Globals.h"
#include "core/study/StudyTable.h"
#include "ui/main/frmTable.h"
#include "ui/picture/frmHMath.h"
#include "ui/widgets/PictureBox.h"

using namespace quillbee;

void frmTable::picFactor_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double X, double Y) {
  // The ten facts stand in five columns and two rows, 0..4 above and 5..9 below.
  ShowFactPicture(studyFactAt(X, Y, picFactor->scaleWidth(), picFactor->scaleHeight()));
}

void frmTable::picFactor_KeyPress(int KeyAscii) {
  if (KeyAscii == '\r' || KeyAscii == ' ') ShowFactPicture(mStudyFact);
}

void frmTable::ShowFactPicture(int fact) {
  SelectStudyFact(fact);  // the fact clicked is the one the keyboard goes on from
  gPicNumber = static_cast<std::int16_t>(fact);
  mSayFactOnReturn = true;  // however the picture was opened: a click, or the keys
  {
    frmHMath picture(this);  // created anew for every fact over this window, and gone once closed
    picture.Form_Load();
    picture.ShowModal();
  }
  activateWindow();
  // Back on the table, on the same fact, which is said again once the focus is there.
  if (!picFactor->isVisible()) {
    mSayFactOnReturn = false;
    return;
  }
  if (picFactor->hasFocus() && isActiveWindow() && std::exchange(mSayFactOnReturn, false)) SayStudyFact();
  picFactor->setFocus(Qt::OtherFocusReason);
}
