// The main window's load step and the handlers of the mode, operation and factor options.
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>

#include "app/Globals.h"
#include "app/Sound.h"
#include "app/Startup.h"
#include "platform/Format.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Random.h"
#include "ui/main/frmTable.h"

using namespace quillbee;

namespace {

// Moves a control so that it stands centred over (or under) another.
void centreOver(QWidget* w, const QWidget* over) {
  const double left = over->x() + 0.5 * (over->width() - w->width());
  w->move(static_cast<int>(roundHalfEven(left)), w->y());
}

void setStudyTitle(Label* title) {
  switch (gStudyType) {
    case 1: title->setCaption(QStringLiteral("Study Numblossom (+)")); break;
    case 2: title->setCaption(QStringLiteral("Study Numblossom (-)")); break;
    case 3: title->setCaption(QStringLiteral("Study Quillbee")); break;
    case 4: title->setCaption(QStringLiteral("Study Numblossom (/)")); break;
    default: break;
  }
}

QString delayCaption(int milliseconds) { return formatNumber(milliseconds / 1000.0, u"0.00") + QStringLiteral(" sec"); }

}  // namespace

void frmTable::Form_Load() {
  Randomize();
  mLoading = 1;
  mSoundTada = LoadWave(QStringLiteral("tada.wav"));
  mSoundUhoh = LoadWave(QStringLiteral("uhoh.wav"));
  mSoundDing = LoadWave(QStringLiteral("ding.wav"));
  setValue(optType[static_cast<std::size_t>(gStudyType - 1)]);
  setValue(optMode[static_cast<std::size_t>(gMode)]);
  setValue(optTimer[static_cast<std::size_t>(gTimerMode)]);
  mTypeCount = 0;
  for (std::size_t i = 1; i <= 4; ++i) {
    if (gPracticeTypes[i] == 1) {
      setValue(chkType[i - 1], true);
      ++mTypeCount;
    } else {
      setValue(chkType[i - 1], false);
    }
  }
  hsbDelay->setValue(gDelay);
  lblDelay->setCaption(delayCaption(gDelay));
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
    fraStudy->show();
    setValue(optFactor[static_cast<std::size_t>(gStudyFactor + 1)]);
    setStudyTitle(lbltitle);
    centreOver(lbltitle, picFactor);
    for (QRadioButton* o : optType) o->setVisible(true);
    for (QCheckBox* c : chkType) c->setVisible(false);
    fraType->setCaption(QStringLiteral("Type"));
    optFactor[0]->setEnabled(false);
    picFactor->show();
    centreOver(fraChoice, picFactor);
    picPractice->hide();
    fraPractice->hide();
    fraTimer->hide();
    fraDelay->hide();
    GuardDivision(optType[3]->isChecked(), gStudyFactor);
    DrawStudyTable();
  } else {
    fraStudy->hide();
    setValue(optFactor[static_cast<std::size_t>(gPracticeFactor + 1)]);
    mRunning = 0;
    lbltitle->setCaption(QStringLiteral("Practice Quillbee"));
    centreOver(lbltitle, picPractice);
    for (QRadioButton* o : optType) o->setVisible(false);
    for (QCheckBox* c : chkType) c->setVisible(true);
    fraType->setCaption(QStringLiteral("Type(s)"));
    optFactor[0]->setEnabled(true);
    picFactor->hide();
    picPractice->show();
    centreOver(fraChoice, picPractice);
    fraPractice->show();
    fraTimer->show();
    if (gTimerMode == 1) {
      mClock = 0;
      ShowClock(mClock);
    } else if (gTimerMode == 2) {
      mClock = static_cast<std::int16_t>(30 * gTimeLimit);
      ShowClock(mClock);
    }
    fraDelay->show();
    GuardDivision(chkType[3]->isChecked(), gPracticeFactor);
  }
}

void frmTable::optType_Click(int Index) {
  if (mLoading == 1) return;
  gStudyType = static_cast<std::int16_t>(Index + 1);
  GuardDivision(gStudyType == 4, gStudyFactor);
  if (gMode == 0) {
    setStudyTitle(lbltitle);
    DrawStudyTable();
  }
}

void frmTable::chkType_Click(int Index) {
  if (mLoading == 1) return;
  const auto i = static_cast<std::size_t>(Index);
  gPracticeTypes[i + 1] = chkType[i]->isChecked() ? 1 : 0;
  mTypeCount = 0;
  for (std::size_t k = 1; k <= 4; ++k) mTypeCount = static_cast<std::int16_t>(mTypeCount + (gPracticeTypes[k] == 1));
  if (mTypeCount == 0) {
    // At least one operation stays in: the box the child just unticked is ticked again.
    setValue(chkType[i], true);
    return;
  }
  GuardDivision(gPracticeTypes[4] == 1, gPracticeFactor);
  if (mRunning == 1) picPractice->setFocus();
}

void frmTable::optFactor_Click(int Index) {
  if (mLoading == 1) return;
  if (gMode == 0) {
    gStudyFactor = static_cast<std::int16_t>(Index - 1);
    DrawStudyTable();
  } else {
    gPracticeFactor = static_cast<std::int16_t>(Index - 1);  // used from the next problem on
  }
  if (mRunning == 1) picPractice->setFocus();
}
