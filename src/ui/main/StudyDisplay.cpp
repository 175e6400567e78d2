// The study table in picFactor.
#include "core/options/Globals.h"
#include "core/study/StudyTable.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/WindowLook.h"

using namespace quillbee;

void frmTable::DrawStudyTable() {
  gPicFactor = gStudyFactor;
  drawStudyTable(*picFactor, gStudyType, gPicFactor, look::kRed);
  picFactor->setAccessibleDescription(studyTableText(gStudyType, gPicFactor));
}
