// The main window's load step and the handlers of the mode, operation and factor options.
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>

#include "core/base/Format.h"
#include "core/base/Operation.h"
#include "core/base/Random.h"
#include "core/options/Globals.h"
#include "core/practice/Clock.h"
#include "core/sound/Sound.h"
#include "ui/desktop/Startup.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/ButtonRoles.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;

namespace {

constexpr std::size_t kDivisionCode = static_cast<std::size_t>(operationCode(Operation::Division));

// The element of gPracticeTypes that says whether practice uses an operation.
std::int16_t& practiceUses(Operation op) { return gPracticeTypes[static_cast<std::size_t>(operationNumber(op))]; }

bool divisionTicked() { return practiceUses(Operation::Division) == 1; }

}  // namespace

void frmTable::Form_Load() {
  Randomize();
  mLoading = 1;
  mSoundTada = LoadWave(QStringLiteral("tada.wav"));
  mSoundUhoh = LoadWave(QStringLiteral("uhoh.wav"));
  mSoundDing = LoadWave(QStringLiteral("ding.wav"));
  setValue(optType[static_cast<std::size_t>(
      operationCode(operationFromNumber(gStudyType).value_or(Operation::Multiplication)))]);
  setValue(optMode[static_cast<std::size_t>(gMode)]);
  setValue(optTimer[static_cast<std::size_t>(gTimerMode)]);
  mTypeCount = 0;
  for (Operation op : kOperations) {
    QCheckBox* box = chkType[static_cast<std::size_t>(operationCode(op))];
    if (practiceUses(op) == 1) {
      setValue(box, true);
      ++mTypeCount;
    } else {
      setValue(box, false);
    }
  }
  hsbDelay->setValue(gDelay);
  lblDelay->setCaption(delayText(gDelay));
  centreOnScreen(*this);
  mLoading = 0;
  show();
  optMode_Click(gMode);
}

void frmTable::GuardDivision(bool division, std::int16_t& factor) {
  // Nothing is ever divided by 0: with division chosen, the factor 0 moves to 1 and its
  // button is locked.
  if (division) {
    if (factor == 0) {
      setValue(optFactor[2]);
      factor = 1;
    }
    optFactor[1]->setEnabled(false);
  } else {
    optFactor[1]->setEnabled(true);
  }
}

void frmTable::optMode_Click(int Index) {
  if (mLoading == 1) return;
  gMode = static_cast<std::int16_t>(Index);
  if (Index == 0) {
    ShowView();
    setValue(optFactor[static_cast<std::size_t>(gStudyFactor + 1)]);
    GuardDivision(optType[kDivisionCode]->isChecked(), gStudyFactor);
    DrawStudyTable();
  } else {
    run.toIdle();
    ShowView();
    setValue(optFactor[static_cast<std::size_t>(gPracticeFactor + 1)]);
    ResetClock();
    GuardDivision(chkType[kDivisionCode]->isChecked(), gPracticeFactor);
  }
}

void frmTable::optType_Click(int Index) {
  if (mLoading == 1) return;
  const auto op = operationFromCode(Index);
  if (!op) return;
  gStudyType = operationNumber(*op);
  GuardDivision(*op == Operation::Division, gStudyFactor);
  if (gMode == 0) {
    ShowTitle();
    DrawStudyTable();
  }
}

void frmTable::chkType_Click(int Index) {
  if (mLoading == 1) return;
  const auto op = operationFromCode(Index);
  if (!op) return;
  const auto box = static_cast<std::size_t>(operationCode(*op));
  practiceUses(*op) = chkType[box]->isChecked() ? 1 : 0;
  mTypeCount = 0;
  for (Operation each : kOperations) mTypeCount = static_cast<std::int16_t>(mTypeCount + (practiceUses(each) == 1));
  if (mTypeCount == 0) {
    // At least one operation stays in: the box the child just unticked is ticked again.
    setValue(chkType[box], true);
    return;
  }
  GuardDivision(divisionTicked(), gPracticeFactor);
  if (run.mRunning() == 1) picPractice->setFocus();
}

void frmTable::optFactor_Click(int Index) {
  if (mLoading == 1) return;
  if (gMode == 0) {
    gStudyFactor = static_cast<std::int16_t>(Index - 1);
    DrawStudyTable();
  } else {
    gPracticeFactor = static_cast<std::int16_t>(Index - 1);  // used from the next problem on
  }
  if (run.mRunning() == 1) picPractice->setFocus();
}
