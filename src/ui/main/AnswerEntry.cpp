// Answer entry: digits typed or clicked on the keypad, judged at the last digit.
#include <QCoreApplication>
#include <QScrollBar>
#include <utility>

#include "core/base/Format.h"
#include "core/events/HandlerGate.h"
#include "core/practice/Spoken.h"
#include "core/sound/Pacing.h"
#include "core/sound/Sound.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Beep.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/WindowLook.h"

using namespace quillbee;

void frmTable::picPractice_KeyPress(std::int16_t& KeyAscii) {
  const bool waited = std::exchange(mKeyWaited, false);
  if (run.mRunning() == 0) return;
  {
    // Pending window events (a repaint, the desktop's messages) are served first. Nothing of
    // the program runs meanwhile: the child's own input and anything else that would start a
    // handler (a clock tick, a queued click) wait their turn, so keys are taken in their order.
    WaitScope waiting;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  if (KeyAscii < '0' || KeyAscii > '9') {
    Beep();
    KeyAscii = 0;
    return;
  }
  PlayWave(mSoundDing, 1);
  // A key pressed during the pause reaches the problem that came after it before a screen
  // reader could say that problem: it is said first.
  const bool heldThroughPause = run.mTyped().isEmpty() && (waited || (mKeyTime != 0 && mKeyTime < mPausedUntil));
  const QChar digit(static_cast<char16_t>(KeyAscii));
  const bool complete = run.typeDigit(digit);
  const QString mark = QStringLiteral("?");
  const double w = picPractice->textWidth(mark);
  const double h = picPractice->textHeight(mark);
  picPractice->fillBox(mCellX, mCellY, mCellX + w, mCellY + h, picPractice->backColour(), std::nullopt);
  picPractice->printText(mCellX, mCellY, QString(digit), picPractice->foreColour());
  picPractice->Refresh();
  // A whole answer is said with the word for what its sound says.
  const QString typed =
      complete ? spokenJudged(run.mOpIndex(), run.mFirst(), run.mSecond(), run.mTyped(), run.answerIsRight())
               : spokenTyped(run.mOpIndex(), run.mFirst(), run.mSecond(), run.mTyped());
  AccessibleControl::announce(
      picPractice,
      heldThroughPause
          ? spokenInTurn({spokenNewProblem(run.mTried() + 1, run.mOpIndex(), run.mFirst(), run.mSecond()), typed})
          : typed);
  mCellX = toInt16(mCellX + w);
  if (!complete) return;

  // How long the window is held, from the key that judged the answer on.
  const unsigned long judgedAt = mKeyTime;
  const double heldFrom = pacing().now();
  if (!run.judge()) PlayWave(mSoundUhoh, 0);
  lblProblem->setCaption(run.triedLine());
  lblWrong->setCaption(run.correctLine());
  lblProblem->Refresh();
  lblWrong->Refresh();
  WaitSeconds(static_cast<float>(hsbDelay->value()) / 1000.0f);
  mPausedUntil = judgedAt == 0 ? 0 : judgedAt + static_cast<unsigned long>(1000 * (pacing().now() - heldFrom));
  NextProblem();
  picPractice->clear();
  DrawProblem(run.mOpIndex(), 0.5f, run.questionMarks(), look::kBlack);
}

void frmTable::lblKey_Click(int Index) {
  std::int16_t KeyAscii = static_cast<std::int16_t>('0' + Index);
  mKeyTime = 0;
  picPractice_KeyPress(KeyAscii);
  picPractice->setFocus();
}
