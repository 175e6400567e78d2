// The main window's views: which half shows, what the practice picture holds, which frames take
// clicks, the captions that change with the phase, and the keys Enter and Esc.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "core/base/Format.h"
#include "core/base/Operation.h"
#include "core/options/Globals.h"
#include "ui/main/View.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/ButtonRoles.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;

namespace {

// Moves a control so that it stands centred over (or under) another.
void centreOver(QWidget* w, const QWidget* over) {
  const double left = over->x() + 0.5 * (over->width() - w->width());
  w->move(static_cast<int>(roundHalfEven(left)), w->y());
}

// The review's headings stand out while it runs.
void setHeading(Label* label, const QString& caption, bool on) {
  label->setCaption(caption);
  QFont f = label->font();
  f.setUnderline(on);
  label->setFont(f);
}

}  // namespace

void frmTable::ShowView() {
  const View& view = viewFor(run.phase(), gMode);
  // The half of the window for the mode.
  fraStudy->setVisible(view.study);
  picFactor->setVisible(view.study);
  // Practice never shows the study table, and the study view draws it anew.
  if (!view.study) picFactor->releaseImage();
  for (QWidget* w : {static_cast<QWidget*>(picPractice), static_cast<QWidget*>(fraPractice),
                     static_cast<QWidget*>(fraTimer), static_cast<QWidget*>(fraDelay)})
    w->setVisible(!view.study);
  for (QRadioButton* o : optType) o->setVisible(view.study);
  for (QCheckBox* c : chkType) c->setVisible(!view.study);
  fraType->setCaption(view.study ? tr("Type") :  //: The box of the operations in Practice mode, where several may be
                                                 //: ticked (hidden while the program does multiplication only).
                          tr("Type(s)"));
  optFactor[0]->setEnabled(!view.study);  // Random is for practice only
  ShowTitle();
  centreOver(fraChoice, view.study ? static_cast<QWidget*>(picFactor) : static_cast<QWidget*>(picPractice));

  // The practice picture and what lies beside it.
  fraKey->setVisible(view.keypad);
  fraResults->setVisible(view.results);
  fraReview->setVisible(view.review);
  if (!view.review) cmdRevNext->show();  // the review hides it at its last entry
  //: The review's heading over the child's wrong answer, in red, on the left of the practice picture
  //: (half its width).
  setHeading(lblProblem, view.reviewHeadings ? tr("Your Answer:") : QString(), view.reviewHeadings);
  //: The review's heading over the right answer, on the right of the practice picture (half its width).
  setHeading(lblWrong, view.reviewHeadings ? tr("Correct:") : QString(), view.reviewHeadings);
  fraChoice->setVisible(view.commands);
  lblPrint->setVisible(view.print);
  cmdPrint->setVisible(view.print);
  //: Beside the red stop button during a run (two lines at most), and what a screen reader calls that
  //: button.
  lblStart->setCaption(view.stopShown ? tr("Stop Practice") : tr("Start Practice"));
  cmdStart->setAccessibleName(lblStart->caption());
  cmdStart->setPicture(imgButton[view.stopShown ? 1 : 0]->picture());

  fraMode->setEnabled(view.modeEnabled);
  fraTimer->setEnabled(view.timerEnabled);
  for (Frame* f : {fraPractice, fraType, fraFactor, fraDelay}) f->setEnabled(view.choicesEnabled);

  switch (view.keys) {
    case View::Keys::StartOnEnter:
      roles->setDefault(cmdStart);
      roles->setCancel(nullptr);
      break;
    case View::Keys::StopOnEsc:
      roles->setDefault(nullptr);
      roles->setCancel(cmdStart);
      break;
    case View::Keys::ResultsOnEnter:
      roles->setDefault(cmdResults);
      roles->setCancel(nullptr);
      break;
    case View::Keys::ReviewNextAndStop:
      roles->setDefault(cmdRevNext);
      roles->setCancel(cmdRevStop);
      break;
  }
}

void frmTable::ShowTitle() {
  if (gMode == 0) {
    // Multiplication, the times tables, is studied under the program's own name; any other
    // operation is named by its sign. A study type that is no operation leaves the title as it is.
    if (const auto op = operationFromNumber(gStudyType)) {
      //: The main window's title line in Study mode, in large letters.
      lbltitle->setCaption(*op == Operation::Multiplication
                               ? tr("Study Quillbee")
                               :  //: The title line in Study mode for another operation than multiplication,
                                  //: %1 its sign (not seen while the program does multiplication only).
                               tr("Study Numblossom (%1)").arg(operationSign(*op)));
    }
    centreOver(lbltitle, picFactor);
  } else {
    //: The main window's title line in Practice mode, in large letters.
    lbltitle->setCaption(tr("Practice Quillbee"));
    centreOver(lbltitle, picPractice);
  }
}
