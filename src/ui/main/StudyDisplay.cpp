// The study table in picFactor.
#include "app/Globals.h"
#include "platform/PictureBox.h"
#include "ui/main/StudyTable.h"
#include "ui/main/WindowLook.h"
#include "ui/main/frmTable.h"

using namespace quillbee;

void frmTable::DrawStudyTable() {
  gPicFactor = gStudyFactor;
  drawStudyTable(*picFactor, gStudyType, gPicFactor, look::kRed);
  picFactor->setAccessibleDescription(studyTableText(gStudyType, gPicFactor));
}
