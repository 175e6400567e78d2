// The fact picture window: its layout, how a click on the study table opens it, and the
// building of a fact with its sounds and pause, all through the recording pacing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Random.h"
#include "core/options/Globals.h"
#include "core/picture/FactObject.h"
#include "core/study/StudyTable.h"
#include "support/RecordingPacing.h"
#include "support/RecordingSurface.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/main/frmTable.h"
#include "ui/picture/frmHMath.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

using Kind = RecordingSurface::Kind;
using Step = RecordingPacing::Step;

// The two sounds of the picture window, told apart by their lengths.
const QByteArray kSingle = silentWave(0.25);
const QByteArray kBoing = silentWave(0.5);

QByteArray studySettings(int factor) {
  return QStringLiteral("0\r\n3,%1\r\n0,0,1,0,-1\r\n0,4,1000\r\n").arg(factor).toLatin1();
}

void giveSounds(ProgramWindows& windows) {
  windows.folder().write(QStringLiteral("single.wav"), kSingle);
  windows.folder().write(QStringLiteral("boing.wav"), kBoing);
}

frmHMath* openPicture() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* picture = qobject_cast<frmHMath*>(w); picture && picture->isVisible()) return picture;
  return nullptr;
}

int pictureWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<frmHMath*>(w) != nullptr;
  return n;
}

// Runs `open` (which shows a picture window modally and returns when it has closed). Once the
// picture is built, `whileOpen` looks at it and OK is pressed. A guard closes the window should
// it never get that far, so a fault fails the test instead of hanging it.
void whilePictureOpen(const std::function<void()>& open, const std::function<void(frmHMath&)>& whileOpen,
                      bool pressOk = true) {
  bool looked = false;
  QTimer poll;
  poll.setInterval(1);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    frmHMath* w = openPicture();
    // The building runs in one go without returning to the event loop: once it has started,
    // it is complete by the time this runs.
    if (!w || w->mPictureStarted == 0 || looked) return;
    looked = true;
    whileOpen(*w);
    if (pressOk) w->Command1->click();
  });
  bool timedOut = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    if (frmHMath* w = openPicture()) w->Command1->click();
  });
  poll.start();
  guard.start(10000);
  open();
  poll.stop();
  guard.stop();
  EXPECT_FALSE(timedOut) << "the picture window was still open after 10 s";
  EXPECT_TRUE(looked || !pressOk);
}

// A window of our own with the fact number x factor, drawing on `surface` when one is given.
void showFact(int number, int factor, RecordingSurface* surface, const std::function<void(frmHMath&)>& whileOpen) {
  gPicNumber = static_cast<std::int16_t>(number);
  gPicFactor = static_cast<std::int16_t>(factor);
  frmHMath w;
  w.drawOn(surface);
  w.Form_Load();
  whilePictureOpen([&] { w.ShowModal(); }, whileOpen);
}

QString stepName(const Step& s) {
  if (s.kind == RecordingPacing::Kind::Pause) return QStringLiteral("pause %1").arg(s.seconds);
  const QString name = s.sound == kSingle  ? QStringLiteral("single")
                       : s.sound == kBoing ? QStringLiteral("boing")
                                           : QStringLiteral("sound?");
  return s.waited ? name : name + QStringLiteral(" (not waited)");
}

// Everything that shows, in the order it shows: the objects drawn, each label as it is painted
// with a new caption, and each sound and pause.
class Timeline : public QObject {
 public:
  Timeline(frmHMath& w, RecordingSurface& surface, RecordingPacing& pacing) : surface_(surface), pacing_(pacing) {
    for (Label* l : w.findChildren<Label*>()) l->installEventFilter(this);
    pacing.onStep = [this](const Step& s) {
      catchUp();
      events.push_back(stepName(s));
    };
  }
  ~Timeline() override { pacing_.onStep = nullptr; }

  std::vector<QString> events;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* l = static_cast<Label*>(watched);
      auto [it, fresh] = captions_.try_emplace(l, QString());
      if (l->caption() != it->second) {
        catchUp();
        events.push_back(l->objectName() + u' ' + l->caption());
        it->second = l->caption();
      }
    }
    return false;
  }

 private:
  void catchUp() {
    for (; seen_ < surface_.ops().size(); ++seen_)
      events.push_back(surface_.ops()[seen_].kind == Kind::Clear ? QStringLiteral("clear") : QStringLiteral("object"));
  }

  RecordingSurface& surface_;
  RecordingPacing& pacing_;
  std::size_t seen_ = 0;
  std::map<QObject*, QString> captions_;
};

std::vector<QString> repeat(std::vector<QString> v, int times) {
  std::vector<QString> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), v.begin(), v.end());
  return out;
}

std::vector<QString> visibleLabels(frmHMath& w) {
  std::vector<QString> out;
  for (Label* l : w.findChildren<Label*>())
    if (l->isVisible() && l->parentWidget() == &w) out.push_back(l->objectName());
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<QString> names(const char* array, int from, int to) {
  std::vector<QString> out;
  for (int i = from; i <= to; ++i) out.push_back(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
  return out;
}

QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

}  // namespace

TEST(FactPictureTest, TheWindowAsLaidOut) {
  frmHMath w;
  EXPECT_EQ(w.size(), QSize(394, 307));
  EXPECT_EQ(w.pos(), QPoint(38, 74));  // 570, 1110 twips, before the load step centres it
  EXPECT_TRUE(w.windowTitle().isEmpty());
  EXPECT_TRUE(w.windowIcon().isNull());
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0xFFFFFF));

  struct Placed {
    QWidget* control;
    QWidget* parent;
    QRect pixels;
    bool visible;
    const char* caption;
    double points;
    Qt::Alignment alignment;
  };
  std::vector<Placed> placed{
      {w.Frame1, &w, {16, 16, 113, 241}, true, "", 0, {}},
      {w.lbltutor[0], w.Frame1, {24, 24, 65, 65}, true, "", 36, Qt::AlignRight},
      {w.lbltutor[1], w.Frame1, {24, 88, 65, 65}, true, "", 36, Qt::AlignRight},
      {w.lbltutor[2], w.Frame1, {24, 168, 65, 65}, true, "", 36, Qt::AlignRight},
      {w.Command1, &w, {248, 256, 41, 33}, true, "OK", 0, {}},
      {w.lblFact[9], &w, {136, 8, 25, 25}, true, "0", 14.25, Qt::AlignHCenter},
  };
  for (int i = 0; i <= 8; ++i) {
    placed.push_back({w.lblFact[static_cast<std::size_t>(i)],
                      &w,
                      {112, 32 + 24 * i, 41, 25},
                      false,
                      nullptr,
                      14.25,
                      Qt::AlignRight});
  }
  for (int k = 1; k <= 9; ++k) {
    placed.push_back({w.lblFact1[static_cast<std::size_t>(k)],
                      &w,
                      {160 + 24 * (k - 1), 8, 25, 25},
                      false,
                      nullptr,
                      14.25,
                      Qt::AlignHCenter});
  }
  for (const Placed& p : placed) {
    SCOPED_TRACE(p.control->objectName().toStdString());
    EXPECT_EQ(p.control->parentWidget(), p.parent);
    EXPECT_EQ(p.control->geometry(), p.pixels);
    EXPECT_EQ(!p.control->isHidden(), p.visible);
    if (p.caption) {
      auto* b = qobject_cast<QPushButton*>(p.control);
      auto* f = qobject_cast<Frame*>(p.control);
      EXPECT_EQ(b ? b->text() : f ? f->caption() : static_cast<Label*>(p.control)->caption(), QLatin1String(p.caption));
    }
    if (p.points > 0) {
      auto* l = static_cast<Label*>(p.control);
      EXPECT_EQ(l->font().family(), QStringLiteral("Liberation Sans"));  // for Arial
      EXPECT_DOUBLE_EQ(l->font().pointSizeF(), p.points);
      EXPECT_FALSE(l->font().bold());
      EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, p.alignment);
      EXPECT_FALSE(l->singleBorder());
    }
  }
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(w.lblFact[static_cast<std::size_t>(i)]->caption(), QString::number(i + 1));
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(w.lblFact1[static_cast<std::size_t>(k)]->caption(), QString::number(k));
  EXPECT_EQ(w.lblFact1[0], nullptr);
  EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("lblFact1(0)")), nullptr);
  for (int i = 0; i <= 9; ++i) {
    EXPECT_EQ(w.findChild<Label*>(QStringLiteral("lblFact(%1)").arg(i)), w.lblFact[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(w.findChild<Label*>(QStringLiteral("lblFact1(9)")), w.lblFact1[9]);

  // The column sum's colours, and the grid: black lines, a pixel wide, every 24 pixels.
  EXPECT_EQ(w.Frame1->backColour(), rgbHex(0xFFFFC0));
  EXPECT_EQ(w.lbltutor[0]->palette().color(QPalette::WindowText), QColor(0xFF0000));
  EXPECT_EQ(w.lbltutor[0]->palette().color(QPalette::Window), QColor(0xFFFFC0));
  EXPECT_EQ(w.lblFact[0]->palette().color(QPalette::Window), QColor(0xFFFFFF));
  // The rule: three pixels thick, centred on the points (8, 160) and (104, 160) of Frame1.
  EXPECT_EQ(w.Line1->geometry(), QRect(QPoint(7, 159), QPoint(105, 161)));
  EXPECT_EQ(w.Line1->lineWidth(), 3);
  EXPECT_EQ(w.Line1->frameShape(), QFrame::HLine);
  EXPECT_EQ(w.Line1->parentWidget(), w.Frame1);
  for (int i = 0; i <= 9; ++i) {
    const QFrame* v = w.Line3[static_cast<std::size_t>(i)];
    const QFrame* h = w.Line2[static_cast<std::size_t>(i)];
    // Each line from its start point to its end point, both included.
    EXPECT_EQ(v->geometry(), QRect(QPoint(160 + 24 * i, 32), QPoint(160 + 24 * i, 248)));
    EXPECT_EQ(h->geometry(), QRect(QPoint(160, 32 + 24 * i), QPoint(376, 32 + 24 * i)));
    EXPECT_EQ(v->frameShape(), QFrame::VLine);
    EXPECT_EQ(h->frameShape(), QFrame::HLine);
    EXPECT_EQ(v->lineWidth(), 1);
    EXPECT_EQ(h->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(v->objectName(), QStringLiteral("Line3(%1)").arg(i));
    EXPECT_EQ(h->objectName(), QStringLiteral("Line2(%1)").arg(i));
  }

  // OK is the only control that takes the focus, in the window's default dialog font.
  for (QWidget* c : w.findChildren<QWidget*>())
    EXPECT_EQ(c->focusPolicy() != Qt::NoFocus, c == w.Command1) << c->objectName().toStdString();
  EXPECT_EQ(w.Command1->font().family(), QStringLiteral("Liberation Sans"));  // for MS Sans Serif
  EXPECT_DOUBLE_EQ(w.Command1->font().pointSizeF(), 8.25);
}

TEST(FactPictureTest, TheLoadStepReadsTheGridAndCentresTheWindow) {
  ProgramWindows windows;
  giveSounds(windows);
  frmHMath w;
  w.Form_Load();
  EXPECT_EQ(w.mPictureStarted, 0);
  // The start points of the grid lines.
  EXPECT_EQ(w.Line3[1]->x(), 184);
  EXPECT_EQ(w.Line3[0]->x(), 160);
  EXPECT_EQ(w.Line2[1]->y(), 56);
  EXPECT_EQ(w.Line2[0]->y(), 32);
  EXPECT_EQ(w.mColStep, 24);
  EXPECT_EQ(w.mRowStep, 24);
  EXPECT_EQ((std::vector<int>(w.mColours.begin() + 1, w.mColours.end())), (std::vector<int>{12, 11, 10, 14}));
  EXPECT_EQ(w.mSoundSingle, kSingle);
  EXPECT_EQ(w.mSoundBoing, kBoing);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(w.pos(), QPoint((screen.width() - 394) / 2, (screen.height() - 307) / 2));
}

TEST(FactPictureTest, AClickOnTheStudyTableOpensTheFactUnderItModally) {
  ProgramWindows windows(studySettings(7));
  giveSounds(windows);
  frmTable& main = windows.main();
  ASSERT_EQ(gPicFactor, 7);
  // picFactor is 489 x 321 pixels: the columns end at 97.8, 195.6, ... and the rows at 160.5.
  struct Case {
    QPoint at;
    int number;
  };
  const Case cases[] = {
      {{146, 240}, 6},                                 // the second fact of the lower row
      {{1, 1}, 0},     {{97, 10}, 0},  {{98, 10}, 1},  // the first column boundary
      {{195, 10}, 1},  {{196, 10}, 2}, {{293, 10}, 2}, {{294, 10}, 3},
      {{391, 10}, 3},  {{392, 10}, 4}, {{488, 10}, 4},  // the last column runs to the edge
      {{20, 160}, 0},  {{20, 161}, 5},                  // the row boundary
      {{488, 320}, 9}, {{0, 320}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x() << ", " << c.at.y());
    gPicNumber = -1;
    whilePictureOpen([&] { QTest::mouseClick(main.picFactor, Qt::LeftButton, {}, c.at); },
                     [&](frmHMath& w) {
                       EXPECT_EQ(gPicNumber, c.number);
                       EXPECT_EQ(QApplication::activeModalWidget(), &w);
                       EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
                       // A dialog over the main window, whose title bar reads blank.
                       ASSERT_NE(w.windowHandle(), nullptr);
                       EXPECT_EQ(w.windowHandle()->transientParent(), main.windowHandle());
                       EXPECT_TRUE(w.windowTitle().isEmpty());
                       EXPECT_EQ(w.windowHandle()->title(), QStringLiteral(" "));
                       EXPECT_EQ(w.lbltutor[2]->caption(), QString::number(c.number * 7));
                       // Created anew: only this fact's column numbers have ever been shown.
                       for (int k = 1; k <= 9; ++k)
                         EXPECT_EQ(w.lblFact1[static_cast<std::size_t>(k)]->isVisible(), k <= c.number) << k;
                     });
    EXPECT_EQ(pictureWindows(), 0);  // destroyed by OK
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  // Any mouse button opens it.
  whilePictureOpen([&] { QTest::mouseClick(main.picFactor, Qt::RightButton, {}, QPoint(450, 300)); },
                   [&](frmHMath&) { EXPECT_EQ(gPicNumber, 9); });
}

TEST(FactPictureTest, ThreeTimesFourInOrderWithItsSoundsAndPause) {
  ProgramWindows windows;
  giveSounds(windows);
  RecordingSurface surface(394, 307);
  ScriptedRandom random({0.1, 0.6});  // a square, then the third colour: bright green
  std::unique_ptr<Timeline> timeline;
  gPicNumber = 3;
  gPicFactor = 4;
  frmHMath w;
  w.drawOn(&surface);
  w.Form_Load();
  timeline = std::make_unique<Timeline>(w, surface, windows.pacing());
  whilePictureOpen([&] { w.ShowModal(); }, [&](frmHMath&) {});
  EXPECT_EQ(random.drawsTaken(), 2u);
  EXPECT_EQ(w.mShape, kSquare);
  EXPECT_EQ(w.mColour, 10);

  // The corner "0" is there from the start.
  std::vector<QString> expected{QStringLiteral("lblFact(9) 0"), QStringLiteral("clear")};
  for (int k = 1; k <= 3; ++k) {
    expected.insert(expected.end(),
                    {QStringLiteral("object"), QStringLiteral("lblFact1(%1) %1").arg(k), QStringLiteral("single")});
  }
  expected.insert(expected.end(), {QStringLiteral("lbltutor(0) 3"), QStringLiteral("pause 1")});
  for (int i = 1; i <= 4; ++i) {
    expected.push_back(QStringLiteral("lblFact(%1) %2").arg(i - 1).arg(i));
    const auto row = repeat({QStringLiteral("object")}, 3);
    expected.insert(expected.end(), row.begin(), row.end());
    expected.push_back(QStringLiteral("boing"));
  }
  expected.insert(expected.end(), {QStringLiteral("lbltutor(1) x 4"), QStringLiteral("lbltutor(2) 12")});
  EXPECT_EQ(timeline->events, expected);

  // The pacing saw exactly the sounds and the pause: three singles, the pause, four boings.
  std::vector<QString> steps;
  for (const Step& s : windows.pacing().steps()) steps.push_back(stepName(s));
  std::vector<QString> sequence = repeat({QStringLiteral("single")}, 3);
  sequence.push_back(QStringLiteral("pause 1"));
  const auto boings = repeat({QStringLiteral("boing")}, 4);
  sequence.insert(sequence.end(), boings.begin(), boings.end());
  EXPECT_EQ(steps, sequence);

  // Each object in its cell: the first row, then rows 0 to 3, left to right.
  const auto boxes = surface.opsOf(Kind::FilledBox);
  ASSERT_EQ(boxes.size(), 15u);
  for (std::size_t n = 0; n < boxes.size(); ++n) {
    const int row = n < 3 ? 0 : static_cast<int>(n - 3) / 3;
    const int column = static_cast<int>(n % 3);
    const int left = 160 + 24 * column, top = 32 + 24 * row;
    EXPECT_EQ((std::vector<double>{boxes[n].x1, boxes[n].y1, boxes[n].x2, boxes[n].y2}),
              (std::vector<double>{left + 1.0, top + 1.0, left + 23.0, top + 23.0}))
        << n;
    EXPECT_EQ(boxes[n].fill, rgbHex(0x00FF00));
    EXPECT_EQ(boxes[n].colour, rgbHex(0x000000));
  }
}

TEST(FactPictureTest, ZeroNumbersZeroFactorsAndTheFullGrid) {
  struct Case {
    int number, factor;
    int objects;  // drawn, including the first row drawn twice
    int singles, boings;
    std::vector<QString> labels;  // visible at the end, besides the corner "0"
    const char* sum[3];
    bool clearedAfterPause;
  };
  auto with = [](std::vector<QString> a, const std::vector<QString>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {0, 5, 0, 0, 5, names("lblFact", 0, 4), {"0", "x 5", "0"}, false},
      {4, 0, 4, 4, 0, names("lblFact1", 1, 4), {"4", "x 0", "0"}, true},
      {0, 0, 0, 0, 0, {}, {"0", "x 0", "0"}, true},
      {9, 9, 90, 9, 9, with(names("lblFact", 0, 8), names("lblFact1", 1, 9)), {"9", "x 9", "81"}, false},
      {1, 1, 2, 1, 1, {QStringLiteral("lblFact(0)"), QStringLiteral("lblFact1(1)")}, {"1", "x 1", "1"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " x " << c.factor);
    ProgramWindows windows;
    giveSounds(windows);
    RecordingSurface surface(394, 307);
    ScriptedRandom random({0.3, 0.9});  // a circle in yellow
    showFact(c.number, c.factor, &surface, [&](frmHMath& w) {
      auto labels = with(c.labels, {QStringLiteral("lblFact(9)")});
      std::sort(labels.begin(), labels.end());
      EXPECT_EQ(visibleLabels(w), labels);
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.lbltutor[static_cast<std::size_t>(i)]->caption(), QLatin1String(c.sum[i])) << i;
      EXPECT_EQ(w.mProduct, c.number * c.factor);
      EXPECT_EQ(w.focusWidget(), w.Command1);
    });
    const auto circles = surface.opsOf(Kind::Circle);
    EXPECT_EQ(static_cast<int>(circles.size()), c.objects);
    for (const auto& circle : circles) EXPECT_EQ(circle.fill, rgbHex(0xFFFF00));
    // The cells of the last row pass, all different: 9 x 9 fills all 81.
    std::set<std::pair<double, double>> cells;
    for (std::size_t n = c.number; n < circles.size(); ++n) cells.insert({circles[n].x1, circles[n].y1});
    EXPECT_EQ(static_cast<int>(cells.size()), c.number * c.factor);
    // A clear at the start, and one after the pause when there are no rows.
    EXPECT_EQ(surface.opsOf(Kind::Clear).size(), c.clearedAfterPause ? 2u : 1u);
    if (c.clearedAfterPause) {
      EXPECT_EQ(surface.ops().back().kind, Kind::Clear);  // the first row went again
    }
    const RecordingPacing& pacing = windows.pacing();
    int singles = 0, boings = 0;
    for (const Step& s : pacing.stepsOf(RecordingPacing::Kind::Sound)) (s.sound == kSingle ? singles : boings) += 1;
    EXPECT_EQ(singles, c.singles);
    EXPECT_EQ(boings, c.boings);
    ASSERT_EQ(pacing.stepsOf(RecordingPacing::Kind::Pause).size(), 1u);
    EXPECT_DOUBLE_EQ(pacing.stepsOf(RecordingPacing::Kind::Pause)[0].seconds, 1.0);
  }
}

TEST(FactPictureTest, WithoutItsWaveFilesThePictureIsBuiltSilentlyWithTheSamePause) {
  ProgramWindows windows;  // no single.wav, no boing.wav
  RecordingSurface surface(394, 307);
  showFact(3, 4, &surface, [](frmHMath& w) { EXPECT_EQ(w.lbltutor[2]->caption(), QStringLiteral("12")); });
  ASSERT_EQ(windows.pacing().steps().size(), 1u);
  EXPECT_EQ(stepName(windows.pacing().steps()[0]), QStringLiteral("pause 1"));
  EXPECT_EQ(
      surface.opsOf(Kind::FilledBox).size() + surface.opsOf(Kind::Circle).size() + surface.opsOf(Kind::Polygon).size(),
      15u);
}

TEST(FactPictureTest, ShapeAndColourAreDrawnInThatOrderEachOneOfFour) {
  struct Case {
    double r1, r2;
    int shape, colour;
  };
  const Case cases[] = {{0.0, 0.0, kSquare, 12},  {0.3, 0.3, kCircle, 11},  {0.55, 0.55, kTriangle, 10},
                        {0.8, 0.8, kHexagon, 14}, {0.8, 0.0, kHexagon, 12}, {0.0, 0.8, kSquare, 14}};
  for (const Case& c : cases) {
    ProgramWindows windows;
    RecordingSurface surface(394, 307);
    ScriptedRandom random({c.r1, c.r2});
    showFact(2, 1, &surface, [&](frmHMath& w) {
      EXPECT_EQ(w.mShape, c.shape) << c.r1;
      EXPECT_EQ(w.mColour, c.colour) << c.r2;
    });
    EXPECT_EQ(random.drawsTaken(), 2u);
  }
}

TEST(FactPictureTest, ThreeTimesFourOnTheScreenAndRepaintedSilentlyInTheSameShapeAndColour) {
  const std::pair<double, const char*> shapes[] = {
      {0.0, "square"}, {0.3, "circle"}, {0.55, "triangle"}, {0.8, "hexagon"}};
  for (auto [draw, shape] : shapes) {
    SCOPED_TRACE(shape);
    ProgramWindows windows;
    giveSounds(windows);
    ScriptedRandom random({draw, 0.0});  // in bright red
    showFact(3, 4, nullptr, [&](frmHMath& w) {
      const QImage shot = screenshot(w, QStringLiteral("picture-3x4-%1").arg(QLatin1String(shape)));
      for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
          const bool filled = row < 4 && column < 3;
          EXPECT_EQ(at(shot, 160 + 24 * column + 12, 32 + 24 * row + 12), filled ? 0xFF0000u : 0xFFFFFFu)
              << "row " << row << ", column " << column;
        }
      }
      if (draw == 0.0) {
        // Outlines are whole pixels: the square of the first cell (160, 32) is outlined on
        // the columns 161 and 183, inside the grid lines 160 and 184.
        EXPECT_EQ(at(shot, 161, 44), 0x000000u);
        EXPECT_EQ(at(shot, 162, 44), 0xFF0000u);
        EXPECT_EQ(at(shot, 182, 44), 0xFF0000u);
        EXPECT_EQ(at(shot, 183, 44), 0x000000u);
        EXPECT_EQ(at(shot, 172, 33), 0x000000u);
        EXPECT_EQ(at(shot, 172, 34), 0xFF0000u);
      }
      // The grid and the column sum.
      EXPECT_EQ(at(shot, 160, 140), 0x000000u);
      EXPECT_EQ(at(shot, 376, 140), 0x000000u);
      EXPECT_EQ(at(shot, 250, 248), 0x000000u);
      EXPECT_EQ(at(shot, 250, 32), 0x000000u);  // the top edge, under the column numbers
      EXPECT_EQ(at(shot, 60, 16 + 160), 0x000000u);
      EXPECT_EQ(at(shot, 60, 16 + 159), 0x000000u);  // the rule is three pixels thick
      EXPECT_EQ(at(shot, 60, 16 + 161), 0x000000u);
      EXPECT_EQ(at(shot, 60, 16 + 162), 0xFFFFC0u);
      EXPECT_EQ(at(shot, 16 + 7, 16 + 160), 0x000000u);  // its square ends, a pixel beyond 8 and 104
      EXPECT_EQ(at(shot, 16 + 6, 16 + 160), 0xFFFFC0u);
      EXPECT_EQ(at(shot, 16 + 105, 16 + 160), 0x000000u);
      EXPECT_EQ(at(shot, 16 + 106, 16 + 160), 0xFFFFC0u);
      EXPECT_EQ(at(shot, 30, 30), 0xFFFFC0u);

      // Covered and uncovered: the same picture again, with no sound.
      const std::size_t steps = windows.pacing().steps().size();
      w.hide();
      w.show();
      w.repaint();
      const QRect picture(0, 0, 394, 250);  // all but the button, whose focus may have moved
      EXPECT_EQ(w.grab().toImage().copy(picture), shot.copy(picture));
      EXPECT_EQ(windows.pacing().steps().size(), steps);
    });
  }
}

TEST(FactPictureTest, AClickOnOkDuringTheBuildingTakesEffectAfterwards) {
  ProgramWindows windows;
  giveSounds(windows);
  gPicNumber = 3;
  gPicFactor = 4;
  frmHMath w;
  w.Form_Load();
  QString productWhenClosed = QStringLiteral("(not closed)");
  QObject::connect(w.Command1, &QPushButton::clicked, [&] { productWhenClosed = w.lbltutor[2]->caption(); });
  // The child clicks OK while the first row is being built.
  bool clicked = false;
  windows.pacing().onStep = [&](const Step&) {
    if (clicked) return;
    clicked = true;
    const QPointF centre = QRectF(w.Command1->rect()).center();
    const QPointF global = w.Command1->mapToGlobal(centre);
    QCoreApplication::postEvent(
        w.Command1, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(
        w.Command1, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, {}));
  };
  whilePictureOpen([&] { w.ShowModal(); }, [](frmHMath&) {}, false);
  windows.pacing().onStep = nullptr;
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(productWhenClosed, QStringLiteral("12"));
  EXPECT_EQ(windows.pacing().steps().size(), 8u);
}

// Enter on OK and Esc anywhere in the window each close it as OK does, once the picture is built:
// a key pressed while it builds acts when the building ends, one pressed afterwards at once.
TEST(FactPictureTest, EnterOnOkAndEscCloseTheWindowOnceThePictureIsBuilt) {
  ProgramWindows windows;
  giveSounds(windows);
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    for (const bool duringTheBuilding : {true, false}) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(key).arg(duringTheBuilding).toStdString());
      gPicNumber = 3;
      gPicFactor = 4;
      frmHMath w;
      w.Form_Load();
      QString productWhenClosed = QStringLiteral("(not closed)");
      QObject::connect(w.Command1, &QPushButton::clicked, [&] { productWhenClosed = w.lbltutor[2]->caption(); });
      bool pressed = false;
      windows.pacing().onStep = [&](const Step&) {
        if (!duringTheBuilding || std::exchange(pressed, true)) return;
        QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
      };
      bool openWhenBuilt = false;
      whilePictureOpen([&] { w.ShowModal(); },
                       [&](frmHMath& open) {
                         openWhenBuilt = open.isVisible();
                         if (duringTheBuilding) return;
                         QApplication::setActiveWindow(&open);
                         ASSERT_EQ(QApplication::focusWidget(), open.Command1);
                         QTest::keyClick(&open, key);
                       },
                       false);
      windows.pacing().onStep = nullptr;
      EXPECT_FALSE(w.isVisible());
      EXPECT_EQ(productWhenClosed, QStringLiteral("12"));  // closed once the building had ended
      if (!duringTheBuilding) {
        EXPECT_TRUE(openWhenBuilt);
      }
    }
  }
}

// The desktop takes the open picture window away (a window manager or a tool closes or unmaps it
// from outside): the window ends, and the main window takes input again.
TEST(FactPictureTest, APictureWindowTakenAwayFromOutsideGivesTheMainWindowBack) {
  ProgramWindows windows(studySettings(4));
  giveSounds(windows);
  frmTable& main = windows.main();
  QPointer<frmHMath> picture;
  QTimer guard;  // should the window never end, the test fails instead of hanging
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (picture) picture->done(QDialog::Rejected);
  });
  whilePictureOpen([&] { QTest::mouseClick(main.picFactor, Qt::LeftButton, {}, QPoint(150, 60)); },
                   [&](frmHMath& w) {
                     picture = &w;
                     ASSERT_TRUE(w.windowHandle()->isExposed());
                     // The native window goes off the screen, not by the program's doing.
                     w.windowHandle()->hide();
                     guard.start(5000);
                   },
                   false);
  EXPECT_TRUE(guard.isActive()) << "the picture window had to be ended by the test";
  EXPECT_EQ(pictureWindows(), 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The next click opens a new picture as ever.
  whilePictureOpen([&] { QTest::mouseClick(main.picFactor, Qt::LeftButton, {}, QPoint(150, 60)); },
                   [&](frmHMath& w) { EXPECT_EQ(w.lbltutor[2]->caption(), QStringLiteral("4")); });
}

namespace {

// The pixels of `table`'s grab that differ from its kept drawing, inside and outside the
// screen rectangle of `fact`'s cell.
struct Marked {
  int inCell = 0, elsewhere = 0;
};
Marked marked(PictureBox& table, int fact) {
  const QImage shown = table.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage kept = table.image().convertToFormat(QImage::Format_RGB32);
  const double k = table.width() / table.scaleWidth();
  const QRectF c = studyCell(fact, table.scaleWidth(), table.scaleHeight());
  const QRect cell(QPointF(c.left() * k, c.top() * k).toPoint(), QPointF(c.right() * k, c.bottom() * k).toPoint());
  Marked m;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != kept.pixel(x, y)) ++(cell.contains(x, y) ? m.inCell : m.elsewhere);
  return m;
}

// Whether every pixel that differs from the kept drawing lies on the ring two pixels wide, one
// pixel inside the box's edge, where the focus of the whole box is marked.
bool onlyTheBoxIsMarked(PictureBox& table) {
  const QImage shown = table.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage kept = table.image().convertToFormat(QImage::Format_RGB32);
  int ring = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == kept.pixel(x, y)) continue;
      const auto near = [](int at, int edge) { return at == edge || at == edge + 1; };
      const bool onRing = near(x, 1) || near(y, 1) || near(shown.width() - 2 - x, 0) || near(shown.height() - 2 - y, 0);
      if (!onRing) return false;
      ++ring;
    }
  return ring > 100;
}

}  // namespace

TEST(FactPictureTest, TheKeysOpenEveryFactOfTheStudyTableAsAClickDoes) {
  ProgramWindows windows(studySettings(7));
  giveSounds(windows);
  frmTable& main = windows.main();
  QApplication::setActiveWindow(&main);
  main.optMode[0]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(main.optMode[0], Qt::Key_Tab);  // the table comes after the selected mode
  ASSERT_EQ(QApplication::focusWidget(), main.picFactor);

  // Each fact in turn, from the fact the last one left the keyboard on; Enter and Space by turns.
  const struct {
    std::vector<Qt::Key> keys;
    int number;
  } routes[] = {
      {{}, 0},
      {{Qt::Key_Right}, 1},
      {{Qt::Key_Down}, 6},
      {{Qt::Key_Left}, 5},
      {{Qt::Key_Left}, 4},  // from the start of the bottom row back to the end of the top one
      {{Qt::Key_End}, 9},
      {{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}, 2},
      {{Qt::Key_Down}, 7},
      {{Qt::Key_Right}, 8},
      {{Qt::Key_Up}, 3},
  };
  bool space = false;
  for (const auto& r : routes) {
    SCOPED_TRACE(r.number);
    gPicNumber = -1;
    whilePictureOpen(
        [&] {
          for (Qt::Key key : r.keys) QTest::keyClick(main.picFactor, key);
          QTest::keyClick(main.picFactor, space ? Qt::Key_Space : Qt::Key_Return);
        },
        [&](frmHMath& w) {
          EXPECT_EQ(gPicNumber, r.number);
          EXPECT_EQ(QApplication::activeModalWidget(), &w);
          EXPECT_EQ(w.lbltutor[2]->caption(), QString::number(r.number * 7));
        });
    space = !space;
    EXPECT_EQ(pictureWindows(), 0);
    // Back on the table, on the same fact.
    EXPECT_EQ(main.focusWidget(), main.picFactor);
    EXPECT_EQ(main.mStudyFact, r.number);
  }

  // The same sounds as a click on the same fact, in the same order.
  auto sounds = [&](const std::function<void()>& open) {
    windows.pacing().clear();
    whilePictureOpen(open, [](frmHMath&) {});
    QStringList names;
    for (const Step& s : windows.pacing().steps()) names << stepName(s);
    return names;
  };
  const QStringList byKey = sounds([&] { QTest::keyClick(main.picFactor, Qt::Key_Return); });
  const QStringList byClick = sounds([&] { QTest::mouseClick(main.picFactor, Qt::LeftButton, {}, QPoint(340, 40)); });
  EXPECT_EQ(byKey, byClick);
  EXPECT_EQ(byKey.count(QStringLiteral("single")), 3);

  // A click makes the clicked fact the current one: the keys go on from there.
  whilePictureOpen([&] { QTest::mouseClick(main.picFactor, Qt::LeftButton, {}, QPoint(146, 240)); },
                   [&](frmHMath&) { EXPECT_EQ(gPicNumber, 6); });
  whilePictureOpen(
      [&] {
        QTest::keyClick(main.picFactor, Qt::Key_Right);
        QTest::keyClick(main.picFactor, Qt::Key_Return);
      },
      [&](frmHMath&) { EXPECT_EQ(gPicNumber, 7); });
}

TEST(FactPictureTest, TheCurrentFactIsFramedOnlyWhileTheKeyboardBroughtTheFocus) {
  ProgramWindows windows(studySettings(7));
  giveSounds(windows);
  frmTable& main = windows.main();
  QApplication::setActiveWindow(&main);
  PictureBox& table = *main.picFactor;
  // Before: no focus, nothing over the drawing.
  main.optTimer[0]->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(marked(table, 0).inCell + marked(table, 0).elsewhere, 0);

  // Tab: a frame around the first fact, nothing elsewhere.
  table.setFocus(Qt::TabFocusReason);
  Marked m = marked(table, 0);
  EXPECT_GE(m.inCell, 100);
  EXPECT_EQ(m.elsewhere, 0);
  screenshot(table, QStringLiteral("study-table-keyboard"));
  // An arrow moves it to the next fact.
  QTest::keyClick(&table, Qt::Key_Right);
  m = marked(table, 1);
  EXPECT_GE(m.inCell, 100);
  EXPECT_EQ(m.elsewhere, 0);
  // Elsewhere, no frame.
  main.optTimer[0]->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(marked(table, 1).inCell + marked(table, 1).elsewhere, 0);
  // Back by the keyboard, on the same fact.
  table.setFocus(Qt::BacktabFocusReason);
  EXPECT_GE(marked(table, 1).inCell, 100);

  // A click: the table looks as it always has after a click, the focus marked around the whole
  // box and no cell framed, also once the picture has closed.
  whilePictureOpen([&] { QTest::mouseClick(&table, Qt::LeftButton, {}, QPoint(340, 40)); }, [](frmHMath&) {});
  EXPECT_EQ(main.focusWidget(), &table);
  QApplication::setActiveWindow(&main);
  ASSERT_TRUE(table.hasFocus());
  EXPECT_TRUE(onlyTheBoxIsMarked(table));
  // The whole window looks as a mouse user has always seen it (but for the Random option,
  // disabled in Study mode, which shows it now): as with the focus put on the table by a click
  // alone, on a window that has never had a key.
  auto withoutRandom = [&](frmTable& w) {
    QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter p(&shot);
    p.fillRect(QRect(w.optFactor[0]->mapTo(&w, QPoint(0, 0)), w.optFactor[0]->size()), Qt::black);
    return shot;
  };
  const QImage clicked = withoutRandom(main);
  screenshot(main, QStringLiteral("study-table-after-a-click"));
  ProgramWindows fresh(studySettings(7));
  frmTable& other = fresh.main();
  QApplication::setActiveWindow(&other);
  other.picFactor->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(withoutRandom(other), clicked);
}
