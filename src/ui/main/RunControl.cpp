// Practice run control: Start and Stop, the next problem and its drawing.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/base/Format.h"
#include "core/base/Units.h"
#include "core/options/Globals.h"
#include "core/practice/ProblemDrawing.h"
#include "core/sound/Sound.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/ButtonRoles.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/IntervalTimer.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/ThreeDButton.h"
#include "ui/widgets/WindowLook.h"

using namespace quillbee;

void frmTable::connectPractice() {
  connect(cmdStart, &ThreeDButton::clicked, this, &frmTable::cmdStart_Click);
  connect(picPractice, &PictureBox::keyPress, this, [this](int key) { keyArrived(static_cast<std::int16_t>(key)); });
  for (int i = 0; i < 10; ++i)
    connect(lblKey[static_cast<std::size_t>(i)], &Label::clicked, this, [this, i] { lblKey_Click(i); });
  connect(Timer1, &IntervalTimer::Timer, this, &frmTable::Timer1_Timer);
  for (int i = 0; i < 3; ++i) {
    QRadioButton* b = optTimer[static_cast<std::size_t>(i)];
    const auto click = [this, i] { optTimer_Click(i); };
    clickOf_[b] = click;
    connect(b, &QRadioButton::toggled, this, [click](bool on) {
      if (on) click();
    });
  }
  connect(spnTimer, &SpinButton::spinUp, this, &frmTable::spnTimer_SpinUp);
  connect(spnTimer, &SpinButton::spinDown, this, &frmTable::spnTimer_SpinDown);
  // The bar's value changes both by a click and while its thumb is dragged.
  connect(hsbDelay, &QScrollBar::valueChanged, this, [this] {
    if (hsbDelay->isSliderDown())
      hsbDelay_Scroll();
    else
      hsbDelay_Change();
  });
  connect(cmdResults, &QPushButton::clicked, this, &frmTable::cmdResults_Click);
  connect(cmdRevNext, &QPushButton::clicked, this, &frmTable::ShowNextWrong);
  connect(cmdRevStop, &QPushButton::clicked, this, &frmTable::EndReview);
}

void frmTable::cmdStart_Click() {
  if (mRunning == 0) {
    mRunning = 1;
    ++runSerial_;
    fraChoice->hide();
    fraMode->setEnabled(false);
    fraTimer->setEnabled(false);
    cmdPrint->hide();
    lblPrint->hide();
    lblStart->setCaption(QStringLiteral("Stop Practice"));
    cmdStart->setAccessibleName(lblStart->caption());
    cmdStart->setPicture(imgButton[1]->picture());
    // Enter started the run; Esc stops it.
    roles->clearDefault(cmdStart);
    roles->setCancel(cmdStart);
    if (gTimerMode > 0) Timer1->setEnabled(true);
    resetCounts();
    ResetClock();
    fraKey->show();
    lblProblem->setCaption(QString());
    lblWrong->setCaption(QString());
    lblProblem->Refresh();
    lblWrong->Refresh();
    NextProblem();
    picPractice->clear();
    DrawProblem(mOpIndex, 0.5f, questionMarks(), look::kBlack);
    return;
  }

  mRunning = 0;
  picPractice->clear();
  Timer1->setEnabled(false);
  lblProblem->setCaption(QString());
  lblWrong->setCaption(QString());
  fraKey->hide();
  if (mTried == 0) {
    EndReview();
    return;
  }

  const int elapsed = elapsedSeconds(gTimerMode, mClock, gTimeLimit);
  const auto lines = resultsLines(mTried, mWrongCount, gTimerMode, elapsed);
  for (std::size_t i = 0; i < lines.size(); ++i) lblResults[i]->setCaption(lines[i]);

  imgResults->setPicture(QIcon());
  imgResults->setAccessibleDescription(QString());
  const double inner = picPractice->scaleHeight();
  fraResults->resize(fraResults->width(), tw(0.45 * inner));
  const int percent = percentCorrect(mTried, mWrongCount);
  if (const auto reward = rewardFor(mTried, percent)) {
    fraResults->resize(fraResults->width(), tw(inner));
    imgResults->setPicture(imgReward[static_cast<std::size_t>(*reward)]->picture());
    imgResults->setAccessibleDescription(imgReward[static_cast<std::size_t>(*reward)]->accessibleName());
  }
  if (mWrongCount == 0) {
    cmdResults->setText(QStringLiteral("&OK"));
    mReviewPending = 0;
  } else {
    cmdResults->setText(QStringLiteral("&Review"));
    mReviewPending = 1;
    mReviewPos = 0;
  }
  roles->clearCancel(cmdStart);
  roles->setDefault(cmdResults);
  fraPractice->setEnabled(false);
  fraType->setEnabled(false);
  fraFactor->setEnabled(false);
  fraDelay->setEnabled(false);
  fraResults->show();
  PlayWave(mSoundTada, 1);
}

void frmTable::NextProblem() {
  std::array<bool, 4> ticked{};
  for (std::size_t i = 0; i < ticked.size(); ++i) ticked[i] = chkType[i]->isChecked();
  setProblem(chooseProblem(gPracticeFactor, ticked, mTypeCount));
  picPractice->setFocus();
}

void frmTable::DrawProblem(std::int16_t opIndex, float position, const QString& answerText, Rgb answerColour) {
  mTyped.clear();
  picPractice->setForeColour(answerColour);
  const auto cell = drawProblem(*picPractice, opIndex, position, mFirst, mSecond, answerText, answerColour);
  picPractice->setAccessibleDescription(problemText(opIndex, mFirst, mSecond));
  picPractice->setForeColour(look::kBlack);
  if (cell) {
    mCellX = toInt16(cell->x());
    mCellY = toInt16(cell->y());
  }
}
