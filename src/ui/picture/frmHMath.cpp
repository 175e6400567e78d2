#include "ui/picture/frmHMath.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "core/base/Format.h"
#include "core/base/Operation.h"
#include "core/base/Random.h"
#include "core/base/Units.h"
#include "core/drawing/PixelSurface.h"
#include "core/events/HandlerGate.h"
#include "core/options/Globals.h"
#include "core/picture/FactObject.h"
#include "core/practice/Spoken.h"
#include "core/sound/Sound.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/desktop/Startup.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ModalDialog.h"
#include "ui/widgets/PainterSurface.h"
#include "ui/widgets/PushButton.h"
#include "ui/widgets/WindowLook.h"

using namespace quillbee;

namespace {

const QString kArial = QStringLiteral("Arial");

// The largest number the grid's nine columns and nine rows (and their labels) can show.
constexpr std::int16_t kMostPerRow = 9;

// A level or upright black line given in twips from its start point to its end point, both
// part of it: a plain QFrame line `pixels` thick, centred on the points it joins and reaching
// half its thickness beyond them, as a pen with square ends draws it. A one-pixel line's start
// point is the frame's top-left corner.
QFrame* line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, int pixels) {
  auto* ln = new QFrame(parent);
  ln->setObjectName(name);
  ln->setFrameStyle((y1 == y2 ? QFrame::HLine : QFrame::VLine) | QFrame::Plain);
  ln->setLineWidth(pixels);
  QPalette ink = ln->palette();
  ink.setColor(QPalette::WindowText, toQColor(look::kBlack));
  ln->setPalette(ink);
  ln->setAttribute(Qt::WA_TransparentForMouseEvents);
  const int before = (pixels - 1) / 2, after = pixels - 1 - before;
  placePixels(ln, QRect(QPoint(tw(x1) - before, tw(y1) - before), QPoint(tw(x2) + after, tw(y2) + after)));
  return ln;
}

std::int16_t inGrid(std::int16_t n) { return std::clamp<std::int16_t>(n, 0, kMostPerRow); }

}  // namespace

frmHMath::frmHMath(QWidget* over) : QDialog(over, look::fixedDialogFlags()) {
  setObjectName(QStringLiteral("frmHMath"));
  setWindowTitle(QString());
  setWindowIcon(QIcon());
  setFixedSize(tw(5910), tw(4605));
  move(tw(570), tw(1110));
  setColours(this, look::kBlack, look::kWhite);
  painter_ = std::make_unique<PainterSurface>(&image_, 1.0, 1.0, width(), height(), look::kWhite);
  pixels_ = std::make_unique<PixelSurface>(*painter_);
  createControls();
}

frmHMath::~frmHMath() = default;

void frmHMath::createControls() {
  // In their creation order: a control created later lies on top.
  Frame1 = new Frame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  placeTwips(Frame1, 240, 240, 1695, 3615);
  Frame1->setBackColour(look::kLightYellow);
  // The rule of the column sum, heavier than the grid, as under a sum written on paper.
  Line1 = line(Frame1, QStringLiteral("Line1"), 120, 2400, 1560, 2400, 3);
  const int tutorTops[] = {360, 1320, 2520};
  for (int i = 0; i < 3; ++i) {
    lbltutor[static_cast<std::size_t>(i)] =
        label(Frame1, indexedName("lbltutor", i), 360, tutorTops[i], 975, 975, QString(), look::kRed,
              look::kLightYellow, kArial, 36, false, Qt::AlignRight);
    // A column sum is written as on paper in every language: its digits line up on the right (its
    // text, digits and a sign, reads from the left).
    lbltutor[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignTop);
  }

  //: The fact picture window's button that closes it: a small button (about 40 pixels wide), with the
  //: same word as the About window's OK.
  auto* ok = new PushButton(tr("OK"), this);
  ok->setLooksDefaultWhileFocused(true);
  Command1 = ok;
  Command1->setObjectName(QStringLiteral("Command1"));
  placeTwips(Command1, 3720, 3840, 615, 495);
  setFontSpec(Command1, QStringLiteral("MS Sans Serif"), 8.25, false);
  Command1->setAutoDefault(false);  // Enter presses it while it has the focus (keyPressEvent)
  Command1->setFocusPolicy(Qt::StrongFocus);
  // Pressed while the picture is being built, it acts once the building is over.
  connect(Command1, &QPushButton::clicked, this, [this] {
    handlerGate().passInModalWindow([window = QPointer<frmHMath>(this)] {
      if (window) window->Command1_Click();
    });
  });

  for (int i = 0; i <= 8; ++i) {
    lblFact[static_cast<std::size_t>(i)] =
        label(this, indexedName("lblFact", i), 1680, 480 + 360 * i, 615, 375, QString::number(i + 1), look::kBlack,
              look::kWhite, kArial, 14.25, false, Qt::AlignRight);
    lblFact[static_cast<std::size_t>(i)]->hide();
  }
  lblFact[9] = label(this, indexedName("lblFact", 9), 2040, 120, 375, 375, QStringLiteral("0"), look::kBlack,
                     look::kWhite, kArial, 14.25, false, Qt::AlignHCenter);

  for (int i = 0; i <= 9; ++i) {
    Line3[static_cast<std::size_t>(i)] =
        line(this, indexedName("Line3", i), 2400 + 360 * i, 480, 2400 + 360 * i, 3720, 1);
  }
  for (int i = 0; i <= 9; ++i) {
    Line2[static_cast<std::size_t>(i)] =
        line(this, indexedName("Line2", i), 2400, 480 + 360 * i, 5640, 480 + 360 * i, 1);
  }

  lblFact1[0] = nullptr;
  for (int k = 1; k <= 9; ++k) {
    lblFact1[static_cast<std::size_t>(k)] =
        label(this, indexedName("lblFact1", k), 2400 + 360 * (k - 1), 120, 375, 375, QString::number(k), look::kBlack,
              look::kWhite, kArial, 14.25, false, Qt::AlignHCenter);
    lblFact1[static_cast<std::size_t>(k)]->hide();
  }

  // What a screen reader says of the controls without a caption of their own.
  //: What a screen reader calls the fact picture window.
  setAccessibleName(tr("Fact picture"));
  //: What a screen reader calls the fact written as a column sum on the left of the fact picture.
  Frame1->setAccessibleName(tr("The fact"));
  const char* tutors[] = {
      //: What a screen reader calls the upper number of the column sum on the left of the fact picture.
      QT_TR_NOOP("Top number"),
      //: What a screen reader calls the lower number of the column sum (the table's number).
      QT_TR_NOOP("Second number"),
      //: What a screen reader calls the answer under the column sum's line.
      QT_TR_NOOP("Product")};
  for (std::size_t i = 0; i < 3; ++i) lbltutor[i]->setPurpose(tr(tutors[i]));
  //: What a screen reader calls the line under the column sum.
  Line1->setAccessibleName(tr("Rule"));
  // The grid and the numbers along it are left out: the fact, said once the picture is built,
  // says what they show.
  //: What a screen reader calls each line of the fact picture's grid.
  for (QFrame* grid : Line3) grid->setAccessibleName(tr("Grid line"));
  for (QFrame* grid : Line2) grid->setAccessibleName(tr("Grid line"));
  for (QFrame* grid : Line3) AccessibleControl::hideFromScreenReaders(grid);
  for (QFrame* grid : Line2) AccessibleControl::hideFromScreenReaders(grid);
  for (Label* number : lblFact) AccessibleControl::hideFromScreenReaders(number);
  for (Label* number : lblFact1)
    if (number) AccessibleControl::hideFromScreenReaders(number);

  // Labels are painted on the window's own surface, beneath its frame, button and lines: the
  // row numbers pass under the frame's edge, and the grid stays whole under the column numbers.
  look::putLabelsAndImagesUnderneath(this);
}

void frmHMath::Form_Load() {
  mPictureStarted = 0;
  mSoundSingle = LoadWave(QStringLiteral("single.wav"));
  mSoundBoing = LoadWave(QStringLiteral("boing.wav"));
  centreOnScreen(*this);
  mColours = {0, 12, 11, 10, 14};
  // Measured as the lines were placed: from the window's left, or its right where the window is
  // laid out from right to left and the rows are laid out from the right.
  mColStep = static_cast<std::int16_t>(placeOf(Line3[1]).x() - placeOf(Line3[0]).x());
  mRowStep = static_cast<std::int16_t>(placeOf(Line2[1]).y() - placeOf(Line2[0]).y());
  // Said as the window opens, with its name, before the picture is built: a child who listens
  // knows the fact while it builds, even one who presses OK at once.
  setAccessibleDescription(spokenFact(inGrid(gPicNumber), inGrid(gPicFactor)));
}

void frmHMath::Form_Activate() {
  mPictureStarted = 1;
  AnimatePicture();
}

void frmHMath::Command1_Click() {
  // Closing ends the modal show; whoever showed the window destroys it and brings the main
  // window back to the front.
  accept();
}

void frmHMath::AnimatePicture() {
  surface().clear();
  showDrawn(rect());
  for (Label* tutor : lbltutor) {
    tutor->setCaption(QString());
    tutor->Refresh();
  }

  // Shape and colour are drawn in this order, each one of four.
  mShape = static_cast<std::int16_t>(factChoiceOfFour(Rnd()));
  mColour = mColours[static_cast<std::size_t>(factChoiceOfFour(Rnd()))];

  // The grid has room for nine of each; the study table never hands over more.
  mPerRow = inGrid(gPicNumber);
  mRows = inGrid(gPicFactor);
  mProduct = static_cast<std::int16_t>(mPerRow * mRows);

  // The first row, one object at a time, each with its sound.
  DrawRow(1, 0);
  lbltutor[0]->setCaption(formatNumber(mPerRow, u"0"));
  lbltutor[0]->Refresh();

  WaitSeconds(1);

  // No rows at all: the first row goes again (its column numbers stay).
  if (mRows == 0) {
    surface().clear();
    showDrawn(rect());
  }

  // Row after row, each with its number and a boing; the first pass redraws row 0 and adds its
  // number.
  for (std::int16_t i = 1; i <= mRows; ++i) {
    Label* rowNumber = lblFact[static_cast<std::size_t>(i - 1)];
    rowNumber->show();
    rowNumber->Refresh();
    DrawRow(0, static_cast<std::int16_t>(i - 1));
    PlayWave(mSoundBoing, 0);
  }

  const QString times = operationSign(Operation::Multiplication) + u' ' + formatNumber(mRows, u"0");
  // A times sign wider than "x" keeps its number beside it on the line: the label grows to the
  // left, its right edge, where the column's digits line up, staying where it is.
  Label* middle = lbltutor[1];
  const int missing = QFontMetrics(middle->font()).horizontalAdvance(times) + 1 - middle->contentsRect().width();
  if (missing > 0) middle->setGeometry(middle->geometry().adjusted(-missing, 0, 0, 0));
  middle->setCaption(times);
  middle->Refresh();
  lbltutor[2]->setCaption(formatNumber(mProduct, u"#0"));
  lbltutor[2]->Refresh();

  activateWindow();
  Command1->setFocus(Qt::OtherFocusReason);
  // Once the picture is built, its fact is said.
  AccessibleControl::announce(this, spokenFact(mPerRow, mRows));
}

void frmHMath::DrawRow(std::int16_t withSound, std::int16_t row) {
  int left = placeOf(Line3[0]).x();
  const int top = placeOf(Line2[static_cast<std::size_t>(std::clamp<std::int16_t>(row, 0, 9))]).y();
  foreColour_ = paletteColour(0);
  fillColour_ = paletteColour(mColour);
  for (std::int16_t k = 1; k <= inGrid(mPerRow); ++k) {
    DrawObject(static_cast<std::int16_t>(top), static_cast<std::int16_t>(left));
    Label* column = lblFact1[static_cast<std::size_t>(k)];
    column->show();
    column->Refresh();
    if (withSound == 1) PlayWave(mSoundSingle, 0);
    left += mColStep;
  }
}

void frmHMath::DrawObject(std::int16_t top, std::int16_t left) {
  drawFactObject(surface(), mShape, top, left, mColStep, mRowStep, fillColour_, foreColour_);
  showDrawn(QRect(left, top, mColStep + 1, mRowStep + 1));
}

void frmHMath::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  execModal(*this);
}

void frmHMath::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  open_ = true;
  exposed_ = false;
  if (QWindow* window = windowHandle()) {
    window->setTitle(QLatin1String(kBlankTitle));
    window->installEventFilter(this);
  }
}

void frmHMath::done(int result) {
  open_ = false;
  QDialog::done(result);
}

bool frmHMath::eventFilter(QObject* watched, QEvent* event) {
  // The desktop took the window off the screen (closed, destroyed or unmapped it from outside)
  // while it is still open: it ends as OK ends it, once the program is back in its event loop.
  if (watched == windowHandle() && event->type() == QEvent::Expose) {
    const bool exposed = windowHandle()->isExposed();
    if (exposed_ && !exposed && open_) {
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (open_ && !(windowHandle() && windowHandle()->isExposed())) Command1_Click();
          },
          Qt::QueuedConnection);
    }
    exposed_ = exposed_ || exposed;
  }
  return QDialog::eventFilter(watched, event);
}

void frmHMath::keyPressEvent(QKeyEvent* event) {
  // Enter presses OK while it has the focus, and Esc presses it as a cancel button, wherever the
  // focus is; either acts once the picture is built, as a click on OK does. Neither closes the
  // window any other way.
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    if (key == Qt::Key_Escape || focusWidget() == Command1) Command1->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

Surface& frmHMath::surface() {
  if (other_) return *other_;
  // The kept drawing has the window's size at the screen's pixel ratio.
  const qreal dpr = devicePixelRatioF();
  const QSize want = size() * dpr;
  if (image_.size() != want || image_.devicePixelRatio() != dpr) {
    QImage fresh(want, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(dpr);
    fresh.fill(toQColor(look::kWhite));
    if (!image_.isNull()) {
      QPainter p(&fresh);
      p.drawImage(QRectF(QPointF(0, 0), QSizeF(size())), image_);
    }
    image_ = fresh;
  }
  painter_->setScale(1.0, 1.0, width(), height());
  // The objects are drawn where the lines were placed: mirrored with them in a window laid out
  // from right to left (the shapes look the same either way round).
  painter_->setMirrored(isRightToLeft());
  return *pixels_;
}

void frmHMath::showDrawn(const QRect& area) {
  if (isVisible()) repaint(QStyle::visualRect(layoutDirection(), rect(), area));
}

void frmHMath::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), toQColor(look::kWhite));
  if (mPictureStarted != 0 && !image_.isNull()) p.drawImage(QRectF(rect()), image_);

  // The picture is built once, as soon as the window is on the screen, and not inside this
  // repaint: the building repaints the window as it goes.
  if (!activationQueued_ && isVisible()) {
    activationQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (isVisible() && mPictureStarted == 0) Form_Activate();
        },
        Qt::QueuedConnection);
  }
}
