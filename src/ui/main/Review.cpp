// The results panel's button, the review of wrong answers, and the way back to the idle view.
#include <QPushButton>

#include "core/base/Format.h"
#include "core/base/Units.h"
#include "core/options/Globals.h"
#include "core/practice/ProblemDrawing.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/ButtonRoles.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/ThreeDButton.h"
#include "ui/widgets/WindowLook.h"

using namespace quillbee;

namespace {

// The review's headings stand out while it runs.
void setHeading(Label* label, bool on) {
  QFont f = label->font();
  f.setUnderline(on);
  label->setFont(f);
}

// Moves a button of the review frame to a left edge given in twips.
void placeLeft(QPushButton* button, double twips) { button->move(tw(twips), button->y()); }

double twipsOf(int pixels) { return pixelsToTwips(pixels, logicalDpi()); }

}  // namespace

void frmTable::cmdResults_Click() {
  if (mReviewPending != 1) {
    EndReview();
    return;
  }
  fraResults->hide();
  fraReview->show();
  const double frame = twipsOf(fraReview->width());
  const double button = twipsOf(cmdRevNext->width());
  placeLeft(cmdRevNext, leftCentredOn(0.25, frame, button));
  placeLeft(cmdRevStop, leftCentredOn(0.75, frame, button));
  roles->setDefault(cmdRevNext);
  roles->setCancel(cmdRevStop);
  lblProblem->setCaption(QStringLiteral("Your Answer:"));
  lblWrong->setCaption(QStringLiteral("Correct:"));
  setHeading(lblProblem, true);
  setHeading(lblWrong, true);
  cmdRevNext->setFocus();
  ShowNextWrong();
}

void frmTable::ShowNextWrong() {
  mReviewPos = countUp(mReviewPos);
  if (mReviewPos > reviewCount()) {
    EndReview();
    return;
  }
  picPractice->clear();
  const WrongAnswer& entry = wrongAt(mReviewPos);
  mFirst = entry.first;
  mSecond = entry.second;
  const QString correct = correctAnswerText(entry);
  const std::int16_t op = operationNumber(entry.op);
  DrawProblem(op, 0.225f, formatNumber(entry.given, u"#0"), look::kRed);
  DrawProblem(op, 0.725f, correct, look::kBlack);
  picPractice->setAccessibleDescription(QStringLiteral("%1: your answer %2, correct %3")
                                            .arg(problemText(op, mFirst, mSecond))
                                            .arg(entry.given)
                                            .arg(correct));
  if (mReviewPos == reviewCount()) {
    cmdRevNext->hide();
    placeLeft(cmdRevStop, leftCentredOn(0.5, twipsOf(fraReview->width()), twipsOf(cmdRevNext->width())));
  }
}

void frmTable::EndReview() {
  fraReview->hide();
  cmdRevNext->show();
  fraMode->setEnabled(true);
  fraResults->hide();
  fraChoice->show();
  fraTimer->setEnabled(true);
  fraPractice->setEnabled(true);
  fraType->setEnabled(true);
  fraFactor->setEnabled(true);
  fraDelay->setEnabled(true);
  picPractice->clear();
  lblProblem->setCaption(QString());
  lblWrong->setCaption(QString());
  setHeading(lblProblem, false);
  setHeading(lblWrong, false);
  lblStart->setCaption(QStringLiteral("Start Practice"));
  cmdStart->setAccessibleName(lblStart->caption());
  cmdStart->setPicture(imgButton[0]->picture());
  roles->setDefault(cmdStart);  // Enter starts the next run
  lblPrint->show();
  cmdPrint->show();
  ResetClock();
}
