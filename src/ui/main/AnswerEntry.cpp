// Answer entry: digits typed or clicked on the keypad, judged at the last digit.
#include <QCoreApplication>
#include <QScrollBar>

#include "core/base/Format.h"
#include "core/practice/ProblemDrawing.h"
#include "core/sound/Sound.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/Beep.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/WindowLook.h"

using namespace quillbee;

void frmTable::keyArrived(std::int16_t KeyAscii) {
  if (handlingKey_) {
    pendingKeys_.push_back({KeyAscii, runSerial_});
    return;
  }
  handlingKey_ = true;
  picPractice_KeyPress(KeyAscii);
  while (!pendingKeys_.empty()) {
    const PendingKey next = pendingKeys_.front();
    pendingKeys_.erase(pendingKeys_.begin());
    std::int16_t key = next.key;
    if (next.run == runSerial_) picPractice_KeyPress(key);  // not a key of a run since stopped
  }
  handlingKey_ = false;
}

void frmTable::picPractice_KeyPress(std::int16_t& KeyAscii) {
  if (mRunning == 0) return;
  // Events that are due (a tick of the clock, a repaint, a click on Stop) come first.
  const unsigned run = runSerial_;
  QCoreApplication::processEvents();
  // A run stopped meanwhile (by the child or by the clock) takes no more keys.
  if (mRunning == 0 || run != runSerial_) return;
  if (KeyAscii < '0' || KeyAscii > '9') {
    Beep();
    KeyAscii = 0;
    return;
  }
  PlayWave(mSoundDing, 1);
  const QString digit(QChar(static_cast<char16_t>(KeyAscii)));
  mTyped += digit;
  const QString mark = QStringLiteral("?");
  const double w = picPractice->textWidth(mark);
  const double h = picPractice->textHeight(mark);
  picPractice->fillBox(mCellX, mCellY, mCellX + w, mCellY + h, picPractice->backColour(), std::nullopt);
  picPractice->printText(mCellX, mCellY, digit, picPractice->foreColour());
  picPractice->Refresh();
  picPractice->setAccessibleDescription(problemText(mOpIndex, mFirst, mSecond) + QStringLiteral(" = ") + mTyped);
  mCellX = toInt16(mCellX + w);
  if (!answerComplete()) return;

  const bool right = answerIsRight();
  if (!right) PlayWave(mSoundUhoh, 0);
  countAnswer(right);
  lblProblem->setCaption(triedLine());
  lblWrong->setCaption(correctLine());
  lblProblem->Refresh();
  lblWrong->Refresh();
  WaitSeconds(static_cast<float>(hsbDelay->value()) / 1000.0f);
  NextProblem();
  picPractice->clear();
  DrawProblem(mOpIndex, 0.5f, questionMarks(), look::kBlack);
}

void frmTable::lblKey_Click(int Index) {
  keyArrived(static_cast<std::int16_t>('0' + Index));
  picPractice->setFocus();
}
