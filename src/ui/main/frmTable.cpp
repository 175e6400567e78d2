#include "ui/main/frmTable.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <utility>

#include "core/base/Format.h"
#include "core/base/Units.h"
#include "core/events/HandlerGate.h"
#include "core/options/Globals.h"
#include "core/options/OptionRanges.h"
#include "core/practice/Clock.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/accessibility/AccessibleLabel.h"
#include "ui/accessibility/AccessibleScrollBar.h"
#include "ui/accessibility/AccessibleSpinButton.h"
#include "ui/desktop/Startup.h"
#include "ui/widgets/ButtonRoles.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/IntervalTimer.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/OptionGroup.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/PushButton.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/ThreeDButton.h"
#include "ui/widgets/WindowLook.h"

using namespace quillbee;

namespace {

const QString kSans = QStringLiteral("MS Sans Serif");
const QString kArial = QStringLiteral("Arial");

Frame* frame(QWidget* parent, const QString& name, int l, int t, int w, int h, const QString& caption, Rgb back,
             double captionPoints = 9.75) {
  auto* f = new Frame(parent);
  f->setObjectName(name);
  placeTwips(f, l, t, w, h);
  f->setBackColour(back);
  f->setCaption(caption);
  f->setCaptionColour(look::kYellow);
  setFontSpec(f, kSans, captionPoints, true);
  return f;
}

template <typename Button>
Button* choice(QWidget* parent, const QString& name, int l, int t, int w, int h, const QString& caption, Rgb back,
               double points = 9.75, bool bold = false) {
  auto* b = new Button(parent);
  b->setObjectName(name);
  placeTwips(b, l, t, w, h);
  b->setText(caption);
  setColours(b, look::kWhite, back);
  setFontSpec(b, kSans, points, bold);
  b->setFocusPolicy(Qt::StrongFocus);
  return b;
}

QPushButton* push(QWidget* parent, const QString& name, int l, int t, int w, int h, const QString& caption) {
  auto* b = new PushButton(caption, parent);
  b->setObjectName(name);
  placeTwips(b, l, t, w, h);
  setFontSpec(b, kSans, 9.75, false);
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::StrongFocus);
  usePlatformColours(b);
  return b;
}

ThreeDButton* button3d(QWidget* parent, const QString& name, int l, int t, int w, int h) {
  auto* b = new ThreeDButton(parent);
  b->setObjectName(name);
  placeTwips(b, l, t, w, h);
  return b;
}

ImageBox* image(QWidget* parent, const QString& name, int l, int t, int w, int h, const QIcon& picture) {
  auto* im = new ImageBox(parent);
  im->setObjectName(name);
  placeTwips(im, l, t, w, h);
  im->setPicture(picture);
  return im;
}

PictureBox* picture(QWidget* parent, const QString& name, int l, int t, int w, int h, Rgb back, Rgb fore) {
  auto* p = new PictureBox(parent);
  p->setObjectName(name);
  placeTwips(p, l, t, w, h);
  p->setBackColour(back);
  p->setForeColour(fore);
  p->setFont(FontSpec{kArial, 36});
  p->setFocusPolicy(Qt::StrongFocus);
  return p;
}

}  // namespace

frmTable::frmTable() : QWidget(nullptr, look::fixedWindowFlags()) {
  setObjectName(QStringLiteral("frmTable"));
  setWindowTitle(QStringLiteral("Quillbee"));
  setWindowIcon(look::programIcon());
  setFixedSize(tw(9570), tw(6585));
  move(tw(630), tw(1695));
  setColours(this, look::kRed, look::kPaleYellow);
  createControls();
  setTabOrder();
  connectHandlers();
}

void frmTable::createControls() {
  // Top-level controls in their creation order: a control created later lies on top.
  createStudyDelayAndTimerFrames();
  createChooseFrame();
  createPracticePicture();
  createModeFactorAndTypeFrames();
  createCommandsAndPictures();

  // Labels and images are painted on their container's own surface, beneath its frames,
  // picture boxes and buttons.
  look::putLabelsAndImagesUnderneath(this);
  nameForScreenReaders();

  roles = new ButtonRoles(this);
  roles->setDefault(cmdResults);
  roles->setCancel(cmdRevStop);
}

void frmTable::createStudyDelayAndTimerFrames() {
  fraStudy = frame(this, QStringLiteral("fraStudy"), 120, 4320, 1935, 975, QString(), look::kBlue);
  //: In the box under the modes, in Study mode: what a click on a fact of the table does (two lines at
  //: most, in bold).
  Label1 = label(fraStudy, QStringLiteral("Label1"), 120, 240, 1695, 495, tr("Click Problem to See Picture"),
                 look::kYellow, look::kBlue, kSans, 9.75, true, Qt::AlignHCenter);

  //: The box with the bar that sets the pause after each answer, and what a screen reader calls that
  //: bar.
  fraDelay = frame(this, QStringLiteral("fraDelay"), 7440, 5040, 2055, 1215, tr("Delay"), look::kBlue);
  hsbDelay = new QScrollBar(Qt::Horizontal, fraDelay);
  hsbDelay->setObjectName(QStringLiteral("hsbDelay"));
  placeTwips(hsbDelay, 120, 840, 1815, 255);
  hsbDelay->setRange(kDelayRange.lowest, kDelayRange.highest);
  hsbDelay->setSingleStep(50);
  hsbDelay->setPageStep(1000);
  hsbDelay->setValue(0);
  hsbDelay->setFocusPolicy(Qt::StrongFocus);
  // A longer pause lies to the right: Right, Up and PageUp lengthen it (a scroll bar's keys and
  // wheel would run the other way), and the wheel turns as on a slider.
  hsbDelay->setInvertedControls(false);
  usePlatformColours(hsbDelay);
  lblDelay = label(fraDelay, QStringLiteral("lblDelay"), 240, 360, 1575, 375, delayText(1000), look::kRed, look::kWhite,
                   kSans, 12, true, Qt::AlignHCenter, true);
  fraDelay->hide();

  Timer1 = new IntervalTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);

  //: The box of the clock's three options.
  fraTimer = frame(this, QStringLiteral("fraTimer"), 7440, 2520, 2055, 2415, tr("Timer Options"), look::kBlue);
  optTimer[0] =
      //: The clock's option: no clock.
      choice<QRadioButton>(fraTimer, indexedName("optTimer", 0), 240, 360, 1575, 255, tr("Timer Off"), look::kBlue);
  optTimer[1] =
      //: The clock's option: the clock counts up from 0:00, and a run stops at 30:00.
      choice<QRadioButton>(fraTimer, indexedName("optTimer", 1), 240, 720, 1695, 255, tr("On-Count Up"), look::kBlue);
  //: The clock's option: the clock counts down from a time set with the arrows beside it.
  optTimer[2] = choice<QRadioButton>(fraTimer, indexedName("optTimer", 2), 240, 1080, 1695, 255, tr("On-Count Down"),
                                     look::kBlue);
  lblTimer = label(fraTimer, QStringLiteral("lblTimer"), 240, 1560, 1335, 615, QStringLiteral("0:00"), look::kRed,
                   look::kWhite, QStringLiteral("Times New Roman"), 24, true, Qt::AlignHCenter, true);
  spnTimer = new SpinButton(fraTimer);
  spnTimer->setObjectName(QStringLiteral("spnTimer"));
  placeTwips(spnTimer, 1560, 1560, 255, 615);
}

void frmTable::createChooseFrame() {
  //: The box of the start button and the printer button, in Practice mode.
  fraPractice = frame(this, QStringLiteral("fraPractice"), 7440, 720, 2055, 1695, tr("Choose"), look::kBlue);
  //: Beside the green start button (two lines at most), and what a screen reader calls that button.
  lblStart = label(fraPractice, QStringLiteral("lblStart"), 120, 240, 1095, 615, tr("Start Practice"), look::kWhite,
                   look::kBlue, kSans, 9.75, false, Qt::AlignHCenter);
  cmdStart = button3d(fraPractice, QStringLiteral("cmdStart"), 1320, 240, 615, 615);
  cmdStart->setIconSize(QSize(32, 32));
  cmdStart->setPicture(look::goPicture());
  //: Beside the printer button (two lines at most), what a screen reader calls it, and the title of the
  //: box that asks before printing.
  lblPrint = label(fraPractice, QStringLiteral("lblPrint"), 120, 960, 1095, 615, tr("Print Worksheet"), look::kWhite,
                   look::kBlue, kSans, 9.75, false, Qt::AlignHCenter);
  cmdPrint = button3d(fraPractice, QStringLiteral("cmdPrint"), 1320, 960, 615, 615);
  cmdPrint->setIconSize(QSize(16, 16));
  cmdPrint->setPicture(look::printerPicture());
}

// The practice picture and what lies inside it, in their own creation order.
void frmTable::createPracticePicture() {
  picPractice = picture(this, QStringLiteral("picPractice"), 2160, 720, 5175, 4575, look::kWhite, look::kBlack);
  fraReview = frame(picPractice, QStringLiteral("fraReview"), 1320, 3600, 2535, 855, QString(), look::kLightRed);
  //: The review's button that ends the review; the letter after "&" is its key with Alt.
  cmdRevStop = push(fraReview, QStringLiteral("cmdRevStop"), 1320, 240, 975, 495, tr("&Stop"));
  //: The review's button that shows the next wrong answer; the letter after "&" is its key with Alt.
  cmdRevNext = push(fraReview, QStringLiteral("cmdRevNext"), 240, 240, 975, 495, tr("&Next"));
  fraReview->hide();
  //: The title of the results' box after a run.
  fraResults = frame(picPractice, QStringLiteral("fraResults"), 0, 0, 5295, 4575, tr("Results"), look::kBlack, 12);
  //: The results' button that starts the review of the wrong answers, when there are any; the letter
  //: after "&" is its key with Alt.
  cmdResults = push(fraResults, QStringLiteral("cmdResults"), 3840, 720, 1215, 495, tr("&Review"));
  imgResults = image(fraResults, QStringLiteral("imgResults"), 1440, 1800, 2430, 2655, QIcon());
  // Sample lines, in the words and numbers of the results: the results of every run replace them
  // before the frame is ever shown.
  const QString results[] = {
      QCoreApplication::translate("Practice", "Problems Tried: %1").arg(123),
      QCoreApplication::translate("Practice", "Problems Correct: %1 (%2)")
          .arg(123)
          .arg(percentText(QStringLiteral("88"))),
      QCoreApplication::translate("Practice", "Elapsed Time: %1").arg(QStringLiteral("20:22")),
      QCoreApplication::translate("Practice", "Time Per Problem: %1 sec").arg(localNumber(10.22, u"#0.00"))};
  for (int i = 0; i < 4; ++i) {
    lblResults[static_cast<std::size_t>(i)] =
        label(fraResults, indexedName("lblResults", i), 120, 360 + 360 * i, i == 3 ? 4335 : 3855, 375, results[i],
              look::kWhite, look::kBlack, kSans, 12, true, Qt::AlignLeft);
  }
  fraResults->hide();
  fraKey = frame(picPractice, QStringLiteral("fraKey"), -120, 3600, 5415, 975, QString(), look::kBlue);
  // The keypad's digits stand in their order from the left in every language, as numbers are
  // written.
  fraKey->setLayoutDirection(Qt::LeftToRight);
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
    const int left = k == 0 ? 4560 : 240 + 480 * (k - 1);
    lblKey[static_cast<std::size_t>(k)] =
        label(fraKey, indexedName("lblKey", k), left, 240, 495, 495, QString::number(k), look::kDarkGrey,
              look::kLightYellow, kArial, 18, true, Qt::AlignHCenter, true);
  }
  fraKey->hide();
  lblWrong = label(picPractice, QStringLiteral("lblWrong"), 2520, 0, 2655, 495, QString(), look::kRed, look::kWhite,
                   kArial, 15.75, false, Qt::AlignHCenter);
  lblProblem = label(picPractice, QStringLiteral("lblProblem"), 0, 0, 2655, 495, QString(), look::kRed, look::kWhite,
                     kArial, 15.75, false, Qt::AlignHCenter);
  picPractice->hide();
}

void frmTable::createModeFactorAndTypeFrames() {
  //: The box of the two modes.
  fraMode = frame(this, QStringLiteral("fraMode"), 120, 720, 1935, 1215, tr("Mode"), look::kRed, 12);
  optMode[0] =
      //: The mode that shows a whole table and its facts' pictures, and what a screen reader calls the
      //: box under the modes in that mode.
      choice<QRadioButton>(fraMode, indexedName("optMode", 0), 240, 360, 1455, 300, tr("Study"), look::kRed, 12, true);
  //: The mode that asks one problem at a time.
  optMode[1] = choice<QRadioButton>(fraMode, indexedName("optMode", 1), 240, 720, 1455, 300, tr("Practice"), look::kRed,
                                    12, true);

  //: The box of the table to study or practise: the numbers 0 to 9, and Random in Practice mode.
  fraFactor = frame(this, QStringLiteral("fraFactor"), 120, 2040, 1935, 2175, tr("Factor Value"), look::kBlue);
  optFactor[0] =
      //: The choice in the box "Factor Value" that takes a new table for every problem (Practice mode
      //: only).
      choice<QRadioButton>(fraFactor, indexedName("optFactor", 0), 240, 360, 1095, 255, tr("Random"), look::kBlue);
  for (int k = 1; k <= 10; ++k) {
    const int column = k <= 4 ? 0 : (k <= 7 ? 1 : 2);
    const int row = k <= 4 ? k - 1 : (k <= 7 ? k - 5 : k - 8);
    optFactor[static_cast<std::size_t>(k)] =
        choice<QRadioButton>(fraFactor, indexedName("optFactor", k), 240 + 480 * column, 720 + 360 * row, 495, 255,
                             QString::number(k - 1), look::kBlue);
  }

  //: The box of the operations (hidden while the program does multiplication only): one is chosen in
  //: Study mode.
  fraType = frame(this, QStringLiteral("fraType"), 1440, 2040, 1935, 1935, tr("Type"), look::kBlue);
  const char* types[] = {//: An operation to study or practise, in the box "Type" (hidden while the program does
                         //: multiplication only; the ticked ones are listed in the box that asks before printing).
                         QT_TR_NOOP("Addition (+)"),
                         //: An operation to study or practise, in the box "Type" (hidden while the program does
                         //: multiplication only; the ticked ones are listed in the box that asks before printing).
                         QT_TR_NOOP("Subtraction (-)"),
                         //: An operation to study or practise, in the box "Type", listed in the box that asks before
                         //: printing: write the times sign of the context Writing in the brackets.
                         QT_TR_NOOP("Multiplication (x)"),
                         //: An operation to study or practise, in the box "Type" (hidden while the program does
                         //: multiplication only; listed in the box that asks before printing when it is ticked): write
                         //: the division sign of the context Writing in the brackets.
                         QT_TR_NOOP("Division (/)")};
  const int checkWidths[] = {1575, 1575, 1695, 1335};
  const int optionWidths[] = {1575, 1575, 1695, 1575};
  for (int i = 0; i < 4; ++i) {
    const auto u = static_cast<std::size_t>(i);
    chkType[u] = choice<QCheckBox>(fraType, indexedName("chkType", i), 120, 360 + 360 * i, checkWidths[i], 255,
                                   tr(types[i]), look::kBlue);
  }
  for (int i = 0; i < 4; ++i) {
    const auto u = static_cast<std::size_t>(i);
    optType[u] = choice<QRadioButton>(fraType, indexedName("optType", i), 120, 360 + 360 * i, optionWidths[i], 255,
                                      tr(types[i]), look::kBlue);
  }
  fraType->hide();
}

void frmTable::createCommandsAndPictures() {
  fraChoice = frame(this, QStringLiteral("fraChoice"), 2880, 5640, 3735, 855, QString(), look::kBlue);
  const std::pair<ThreeDButton**, std::pair<const char*, int>> commands[] = {
      //: The main window's button under the picture that shows the About window again; the letter
      //: after "&" is its key with Alt, which no other button of the window may have.
      {&cmdInfo, {QT_TR_NOOP("&Info?"), 120}},
      //: The main window's button that opens the help; the letter after "&" is its key with Alt.
      {&cmdHelp, {QT_TR_NOOP("&Help"), 1320}},
      //: The main window's button that saves the options and ends the program; the letter after
      //: "&" is its key with Alt.
      {&cmdExit, {QT_TR_NOOP("E&xit"), 2520}}};
  const char* commandNames[] = {"cmdInfo", "cmdHelp", "cmdExit"};
  for (std::size_t i = 0; i < 3; ++i) {
    ThreeDButton* b = button3d(fraChoice, QLatin1String(commandNames[i]), commands[i].second.second, 240, 1095, 495);
    b->setText(tr(commands[i].second.first));
    setFontSpec(b, kSans, 8.25, true);
    usePlatformColours(b);              // captions in the button text colour
    b->setFocusPolicy(Qt::ClickFocus);  // reached by mouse or access key, never by Tab
    *commands[i].first = b;
  }

  picFactor = picture(this, QStringLiteral("picFactor"), 2160, 720, 7335, 4815, look::kLightYellow, look::kRed);

  imgButton[0] = image(this, indexedName("imgButton", 0), 0, 360, 495, 375, look::goPicture());
  imgButton[1] = image(this, indexedName("imgButton", 1), 720, 360, 495, 375, look::stopPicture());
  for (int i = 0; i < 4; ++i) {
    imgReward[static_cast<std::size_t>(i)] =
        image(this, indexedName("imgReward", i), 1440 + 360 * i, 0, 375, 495, look::rewardPicture(i));
  }
  for (ImageBox* im : imgButton) im->hide();
  for (ImageBox* im : imgReward) im->hide();

  //: The main window's title line as it is made; the mode's title replaces it before the window shows.
  lbltitle = label(this, QStringLiteral("lbltitle"), 1200, 0, 6255, 615, tr("Practice Numblossom"), look::kBlue,
                   look::kPaleYellow, QStringLiteral("Britannic Bold"), 24, true, Qt::AlignHCenter);
}

void frmTable::nameForScreenReaders() {
  // What a screen reader says of the controls without a caption of their own (the others are
  // named by their captions), what the keypad's keys and the spin button are to it.
  fraStudy->setAccessibleName(tr("Study"));
  //: What a screen reader calls the box of the buttons Info?, Help and Exit.
  fraChoice->setAccessibleName(tr("Commands"));
  //: What a screen reader calls the on-screen number keys.
  fraKey->setAccessibleName(tr("Keypad"));
  //: What a screen reader calls the review's box of buttons.
  fraReview->setAccessibleName(tr("Review"));
  hsbDelay->setAccessibleName(tr("Delay"));
  //: What a screen reader calls the arrows that set the count-down's length.
  spnTimer->setAccessibleName(tr("Count-down length in minutes"));
  constexpr double kMinutesPerStep = kTimeLimitStepSeconds / 60.0;
  AccessibleSpinButton::setValue(
      spnTimer,
      SpinValue{[] { return gTimeLimit * kMinutesPerStep; }, [] { return clockText(countDownSeconds(gTimeLimit)); },
                kTimeLimitRange.lowest * kMinutesPerStep, kTimeLimitRange.highest * kMinutesPerStep, kMinutesPerStep});
  cmdStart->setAccessibleName(lblStart->caption());
  cmdPrint->setAccessibleName(lblPrint->caption());
  // A caption beside a button is that button's label, said with it and not again on its own; the
  // delay's label shows the bar's value, which the bar says itself.
  AccessibleLabel::tie(lblStart, cmdStart);
  AccessibleLabel::tie(lblPrint, cmdPrint);
  AccessibleControl::hideFromScreenReaders(lblDelay);
  AccessibleScrollBar::setShownValue(hsbDelay, [this] { return lblDelay->caption(); });
  //: What a screen reader calls the table of the Study mode.
  picFactor->setAccessibleName(tr("Study table"));
  //: What a screen reader calls the picture where the problems come up.
  picPractice->setAccessibleName(tr("Practice problem"));
  AccessibleControl::setDescription(picPractice, [this] { return DescribePractice(); });
  //: What a screen reader calls the count of problems tried at the top left of a run.
  lblProblem->setPurpose(tr("Problems tried"));
  //: What a screen reader calls the count of right answers at the top right of a run.
  lblWrong->setPurpose(tr("Problems correct"));
  for (std::size_t k = 0; k < lblKey.size(); ++k) {
    //: What a screen reader calls an on-screen number key: %1 its digit.
    lblKey[k]->setAccessibleName(tr("Type %1").arg(k));
    AccessibleLabel::presentAsKey(lblKey[k]);
  }
  //: What a screen reader calls the green start picture.
  imgButton[0]->setAccessibleName(tr("Start picture"));
  //: What a screen reader calls the red stop picture.
  imgButton[1]->setAccessibleName(tr("Stop picture"));
  const char* ribbons[] = {
      //: What a screen reader calls the ribbon for 90 % right or more, and says of it with the results.
      QT_TR_NOOP("First place ribbon"),
      //: What a screen reader calls the ribbon for 80 % right or more, and says of it with the results.
      QT_TR_NOOP("Second place ribbon"),
      //: What a screen reader calls the ribbon for 70 % right or more, and says of it with the results.
      QT_TR_NOOP("Third place ribbon"),
      //: What a screen reader calls the ribbon for a run below 70 %, and says of it with the results:
      //: the words of its picture (context Pictures).
      QT_TR_NOOP("Honorable mention ribbon")};
  for (std::size_t i = 0; i < imgReward.size(); ++i) imgReward[i]->setAccessibleName(tr(ribbons[i]));
  //: What a screen reader calls the ribbon shown with the results.
  imgResults->setAccessibleName(tr("Reward"));
}

void frmTable::setTabOrder() {
  std::vector<QWidget*> order{optType[0], optType[1]};
  for (QRadioButton* o : optFactor) order.push_back(o);
  order.insert(order.end(), {optType[2], optType[3]});
  for (QCheckBox* c : chkType) order.push_back(c);
  order.insert(order.end(), {optMode[1], optMode[0], picFactor, picPractice, cmdStart, cmdPrint, optTimer[0],
                             optTimer[1], optTimer[2], spnTimer, hsbDelay, cmdResults, cmdRevNext, cmdRevStop});
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  // Within a group of option buttons only the selected one is a tab stop.
  OptionGroup::manage(std::vector<QRadioButton*>(optMode.begin(), optMode.end()));
  OptionGroup::manage(std::vector<QRadioButton*>(optFactor.begin(), optFactor.end()));
  OptionGroup::manage(std::vector<QRadioButton*>(optType.begin(), optType.end()));
  OptionGroup::manage(std::vector<QRadioButton*>(optTimer.begin(), optTimer.end()));
}

void frmTable::setValue(QRadioButton* option) {
  if (!option->isChecked()) {
    option->setChecked(true);  // the change raises Click
  } else if (auto click = clickOf_.find(option); click != clickOf_.end()) {
    click->second();
  }
}

void frmTable::setValue(QCheckBox* box, bool ticked) {
  if (box->isChecked() != ticked) {
    box->setChecked(ticked);  // the change raises Click
  } else if (auto click = clickOf_.find(box); click != clickOf_.end()) {
    click->second();
  }
}

void frmTable::connectHandlers() {
  // Every handler takes its turn at the gate: none runs while the program waits.
  auto gated = [](std::function<void()> handler) { return [handler] { handlerGate().pass(handler); }; };
  // An option raises its Click when it becomes selected (not when it is unselected), and when
  // the child clicks it while it is already selected; a check box raises its Click on every
  // change.
  auto option = [this](QRadioButton* b, std::function<void()> click) {
    clickOf_[b] = click;
    connect(b, &QRadioButton::toggled, this, [click](bool on) {
      if (on) handlerGate().pass(click);
    });
    connect(b, &QRadioButton::pressed, this, [this, b] { selectedWhenPressed_ = b->isChecked() ? b : nullptr; });
    connect(b, &QRadioButton::clicked, this, [this, b, click] {
      if (std::exchange(selectedWhenPressed_, nullptr) == b) handlerGate().pass(click);
    });
  };
  for (int i = 0; i < 2; ++i) option(optMode[static_cast<std::size_t>(i)], [this, i] { optMode_Click(i); });
  for (int i = 0; i < 11; ++i) option(optFactor[static_cast<std::size_t>(i)], [this, i] { optFactor_Click(i); });
  for (int i = 0; i < 4; ++i) {
    option(optType[static_cast<std::size_t>(i)], [this, i] { optType_Click(i); });
    QCheckBox* box = chkType[static_cast<std::size_t>(i)];
    clickOf_[box] = [this, i] { chkType_Click(i); };
    connect(box, &QCheckBox::toggled, this, gated(clickOf_[box]));
  }
  for (int i = 0; i < 3; ++i) option(optTimer[static_cast<std::size_t>(i)], [this, i] { optTimer_Click(i); });

  connect(cmdInfo, &ThreeDButton::clicked, this, gated([this] { cmdInfo_Click(); }));
  connect(cmdHelp, &ThreeDButton::clicked, this, gated([this] { cmdHelp_Click(); }));
  connect(cmdExit, &ThreeDButton::clicked, this, gated([this] { cmdExit_Click(); }));
  connect(cmdPrint, &ThreeDButton::clicked, this, gated([this] { cmdPrint_Click(); }));
  connect(picFactor, &PictureBox::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y) {
            handlerGate().pass([=, this] { picFactor_MouseDown(button, shift, x, y); });
          });
  connect(picFactor, &PictureBox::navigationKey, this,
          [this](int key) { handlerGate().pass([this, key] { picFactor_KeyDown(key); }); });
  connect(picFactor, &PictureBox::keyPress, this,
          [this](int key) { handlerGate().pass([this, key] { picFactor_KeyPress(key); }); });
  // The fact the keyboard is on is said once the focus has come to the table by the keyboard
  // (after the screen reader has heard of the table itself).
  connect(picFactor, &PictureBox::focusIn, this, [this](Qt::FocusReason reason) {
    const bool returning = std::exchange(mSayFactOnReturn, false);
    if (reason == Qt::MouseFocusReason || !(picFactor->keyboardFocus() || returning)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (picFactor->hasFocus()) SayStudyFact();
        },
        Qt::QueuedConnection);
  });

  connect(cmdStart, &ThreeDButton::clicked, this, gated([this] { cmdStart_Click(); }));
  // A key or a keypad click that comes during a wait is taken after it; whether it waited is
  // kept with it, and so is when a key was pressed.
  connect(picPractice, &PictureBox::keyPress, this, [this](int key) {
    handlerGate().pass([this, key, at = picPractice->keyTime(), waited = handlerGate().waiting()] {
      std::int16_t KeyAscii = static_cast<std::int16_t>(key);
      mKeyTime = at;
      mKeyWaited = waited;
      picPractice_KeyPress(KeyAscii);
    });
  });
  for (int i = 0; i < 10; ++i)
    connect(lblKey[static_cast<std::size_t>(i)], &Label::clicked, this, [this, i] {
      handlerGate().pass([this, i, waited = handlerGate().waiting()] {
        mKeyWaited = waited;
        lblKey_Click(i);
      });
    });
  // A tick owed from a wait comes once, however many fell due meanwhile.
  connect(Timer1, &IntervalTimer::Timer, this, [this] { handlerGate().pass([this] { Timer1_Timer(); }, Timer1); });
  connect(spnTimer, &SpinButton::spinUp, this, gated([this] { spnTimer_SpinUp(); }));
  connect(spnTimer, &SpinButton::spinDown, this, gated([this] { spnTimer_SpinDown(); }));
  // The bar's value changes both by a click and while its thumb is dragged.
  connect(hsbDelay, &QScrollBar::valueChanged, this, gated([this] {
            if (hsbDelay->isSliderDown())
              hsbDelay_Scroll();
            else
              hsbDelay_Change();
          }));
  connect(cmdResults, &QPushButton::clicked, this, gated([this] { cmdResults_Click(); }));
  connect(cmdRevNext, &QPushButton::clicked, this, gated([this] { ShowNextWrong(); }));
  connect(cmdRevStop, &QPushButton::clicked, this, gated([this] { EndReview(); }));
}

void frmTable::cmdHelp_Click() { OpenHelp(this); }

void frmTable::cmdExit_Click() { SaveSettingsAndEnd(this); }

void frmTable::closeEvent(QCloseEvent* event) {
  // Closing the main window from its title bar ends the program, without saving the options
  // (only Exit saves them). During a wait that comes once the wait is over.
  event->ignore();
  handlerGate().pass(EndProgram, this);
}

void frmTable::cmdInfo_Click() { emit infoClicked(); }
