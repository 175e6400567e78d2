// The results panel's button, the review of wrong answers, and the way back to the idle view.
#include <QAccessible>
#include <QPushButton>

#include "core/base/Centring.h"
#include "core/base/Format.h"
#include "core/base/Units.h"
#include "core/options/Globals.h"
#include "core/practice/Results.h"
#include "core/practice/Spoken.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/ButtonRoles.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/ThreeDButton.h"
#include "ui/widgets/WindowLook.h"

using namespace quillbee;

namespace {

// Moves a button of the review frame to a left edge given in twips (a right edge in a frame laid
// out from right to left).
void placeLeft(QPushButton* button, double twips) {
  placePixels(button, QRect(QPoint(tw(twips), button->y()), button->size()));
}

double twipsOf(int pixels) { return pixelsToTwips(pixels, logicalDpi()); }

}  // namespace

void frmTable::cmdResults_Click() {
  if (!run.startReview()) {
    EndReview();
    // The focus stays on (or comes back to) the practice picture, said again with what Enter
    // does there now.
    if (picPractice->hasFocus()) {
      QAccessibleEvent again(picPractice, QAccessible::Focus);
      QAccessible::updateAccessibility(&again);
    } else {
      picPractice->setFocus(Qt::OtherFocusReason);
    }
    return;
  }
  ShowView();
  const double frame = twipsOf(fraReview->width());
  const double button = twipsOf(cmdRevNext->width());
  placeLeft(cmdRevNext, leftCentredOn(0.25, frame, button));
  placeLeft(cmdRevStop, leftCentredOn(0.75, frame, button));
  cmdRevNext->setFocus();
  ShowNextWrong();
}

void frmTable::ShowNextWrong() {
  const WrongAnswer* entry = run.nextWrong();
  if (!entry) {
    EndReview();
    return;
  }
  picPractice->clear();
  // The run has put the entry's problem up: DrawProblem draws mFirst and mSecond.
  const QString correct = correctAnswerText(*entry);
  const std::int16_t op = operationNumber(entry->op);
  // The child's answer first, under its heading: on the left, or on the right in a language
  // written from right to left, where the headings stand mirrored. Each problem itself is written
  // as on paper.
  const bool fromRight = picPractice->isRightToLeft();
  DrawProblem(op, fromRight ? 0.725f : 0.225f, formatNumber(entry->given, u"#0"), look::kRed);
  DrawProblem(op, fromRight ? 0.225f : 0.725f, correct, look::kBlack);
  if (run.atLastWrong()) {
    cmdRevNext->hide();
    placeLeft(cmdRevStop, leftCentredOn(0.5, twipsOf(fraReview->width()), twipsOf(cmdRevNext->width())));
  }
  // Said once the focus has settled: on Next, or on Stop once Next has gone.
  AccessibleControl::announce(picPractice, spokenReviewEntry(run.mReviewPos(), run.reviewCount(), *entry));
}

void frmTable::EndReview() {
  run.toIdle();
  ShowView();
  picPractice->clear();
  AccessibleControl::clearAnnouncement(picPractice);
  ResetClock();
}
