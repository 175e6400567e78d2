// A click on the study table opens the fact picture window for the fact under it.
#include "core/options/Globals.h"
#include "core/study/StudyTable.h"
#include "ui/main/frmTable.h"
#include "ui/picture/frmHMath.h"
#include "ui/widgets/PictureBox.h"

using namespace quillbee;

void frmTable::picFactor_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double X, double Y) {
  // The ten facts stand in five columns and two rows, 0..4 above and 5..9 below.
  gPicNumber = static_cast<std::int16_t>(studyFactAt(X, Y, picFactor->scaleWidth(), picFactor->scaleHeight()));
  {
    frmHMath picture(this);  // created anew for every fact over this window, and gone once closed
    picture.Form_Load();
    picture.ShowModal();
  }
  activateWindow();
}
