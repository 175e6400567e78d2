// Practice run control: Start and Stop, the next problem and its drawing.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/base/Format.h"
#include "core/base/Units.h"
#include "core/options/Globals.h"
#include "core/practice/Clock.h"
#include "core/practice/ProblemDrawing.h"
#include "core/practice/Results.h"
#include "core/practice/Spoken.h"
#include "core/sound/Sound.h"
#include "ui/accessibility/AccessibleControl.h"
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

void frmTable::cmdStart_Click() {
  if (run.mRunning() == 0) {
    // With the results or the review on screen the button is locked: a click that comes all the
    // same starts nothing.
    if (!run.start(gTimerMode, gTimeLimit)) return;
    ShowView();
    lblProblem->Refresh();
    lblWrong->Refresh();
    if (gTimerMode > 0) {
      Timer1->setEnabled(true);
      ShowClock(run.mClock());
    }
    NextProblem();
    picPractice->clear();
    DrawProblem(run.mOpIndex(), 0.5f, run.questionMarks(), look::kBlack);
    return;
  }

  // A run that the clock stopped says so before anything else.
  const bool timeUp = clockRanOut(gTimerMode, run.mClock());
  run.stop();
  picPractice->clear();
  Timer1->setEnabled(false);
  lblProblem->setCaption(QString());
  lblWrong->setCaption(QString());
  // The keypad goes with the view that follows: the idle view, or the results.
  if (run.mTried() == 0) {
    EndReview();
    AccessibleControl::announce(picPractice,
                                spokenInTurn({timeUp ? spokenTimeUp() : QString(), spokenPracticeStopped()}));
    return;
  }

  const int elapsed = elapsedSeconds(gTimerMode, run.mClock(), gTimeLimit);
  const auto lines = resultsLines(run.mTried(), run.mWrongCount(), gTimerMode, elapsed);
  for (std::size_t i = 0; i < lines.size(); ++i) lblResults[i]->setCaption(lines[i]);

  imgResults->setPicture(QIcon());
  imgResults->setAccessibleDescription(QString());
  const double inner = picPractice->scaleHeight();
  fraResults->resize(fraResults->width(), tw(0.45 * inner));
  if (const auto reward = rewardFor(run.mTried(), percentCorrect(run.mTried(), run.mWrongCount()))) {
    fraResults->resize(fraResults->width(), tw(inner));
    imgResults->setPicture(imgReward[static_cast<std::size_t>(*reward)]->picture());
    imgResults->setAccessibleDescription(imgReward[static_cast<std::size_t>(*reward)]->accessibleName());
  }
  cmdResults->setText(run.mReviewPending() == 1 ? tr("&Review")
                                                :  //: The results' button when every answer was right: it closes
                                                   //: the results. The letter after "&" is its key with Alt.
                          tr("&OK"));
  ShowView();
  AccessibleControl::announce(picPractice, spokenInTurn({timeUp ? spokenTimeUp() : QString(), SayResults()}));
  PlayWave(mSoundTada, 1);
}

QString frmTable::SayResults() const {
  std::array<QString, 4> lines;
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = lblResults[i]->caption();
  return spokenInTurn(
      {spokenResults(lines, imgResults->accessibleDescription()), spokenEnterPresses(cmdResults->text())});
}

QString frmTable::DescribePractice() const {
  switch (run.phase()) {
    case Phase::Idle:
      //: What a screen reader says of the practice picture while no run is on.
      return tr("Enter starts a practice run");
    case Phase::Running: {
      // Once the answer is whole it counts as tried, until the next problem comes up.
      const bool whole = run.mTyped().size() >= run.mDigitsNeeded();
      return spokenRunState(run.mTried() + (whole ? 0 : 1), run.mOpIndex(), run.mFirst(), run.mSecond(), run.mTyped(),
                            run.mTried(), run.mTried() - run.mWrongCount(), spokenClock(gTimerMode, run.mClock()));
    }
    case Phase::Results:
      return SayResults();
    case Phase::Review:
      if (run.mReviewPos() < 1 || run.mReviewPos() > run.reviewCount()) return {};
      return spokenReviewEntry(run.mReviewPos(), run.reviewCount(), run.wrongAt(run.mReviewPos()));
  }
  return {};
}

void frmTable::NextProblem() {
  std::array<bool, 4> ticked{};
  for (std::size_t i = 0; i < ticked.size(); ++i) ticked[i] = chkType[i]->isChecked();
  run.setProblem(chooseProblem(gPracticeFactor, ticked, mTypeCount));
  picPractice->setFocus();
  AccessibleControl::announce(picPractice,
                              spokenNewProblem(run.mTried() + 1, run.mOpIndex(), run.mFirst(), run.mSecond()));
}

void frmTable::DrawProblem(std::int16_t opIndex, float position, const QString& answerText, Rgb answerColour) {
  picPractice->setForeColour(answerColour);
  const auto cell = drawProblem(*picPractice, opIndex, position, run.mFirst(), run.mSecond(), answerText, answerColour);
  picPractice->setForeColour(look::kBlack);
  if (cell) {
    mCellX = toInt16(cell->x());
    mCellY = toInt16(cell->y());
  }
}
