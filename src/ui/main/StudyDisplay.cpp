// The study table in picFactor, and the fact the keyboard is on.
#include <optional>

#include "core/options/Globals.h"
#include "core/practice/Spoken.h"
#include "core/study/StudyTable.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/WindowLook.h"

using namespace quillbee;

void frmTable::DrawStudyTable() {
  gPicFactor = gStudyFactor;
  drawStudyTable(*picFactor, gStudyType, gPicFactor, look::kRed);
  SelectStudyFact(mStudyFact);
}

void frmTable::SelectStudyFact(int fact) {
  mStudyFact = fact;
  picFactor->setFocusPart(studyCell(fact, picFactor->scaleWidth(), picFactor->scaleHeight()));
}

void frmTable::SayStudyFact() {
  AccessibleControl::announce(picFactor, spokenStudyFact(gStudyType, mStudyFact, gPicFactor));
}

void frmTable::picFactor_KeyDown(int key) {
  std::optional<StudyMove> move;
  switch (key) {
    case Qt::Key_Left:
      move = StudyMove::Left;
      break;
    case Qt::Key_Right:
      move = StudyMove::Right;
      break;
    case Qt::Key_Up:
      move = StudyMove::Up;
      break;
    case Qt::Key_Down:
      move = StudyMove::Down;
      break;
    case Qt::Key_Home:
      move = StudyMove::First;
      break;
    case Qt::Key_End:
      move = StudyMove::Last;
      break;
    default:
      break;
  }
  if (!move) return;  // the table moves on no other key
  SelectStudyFact(studyFactAfter(mStudyFact, *move));
  SayStudyFact();
}
