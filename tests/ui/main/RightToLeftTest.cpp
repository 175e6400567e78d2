// The windows in a language written from right to left (Hebrew): every control stands mirrored
// within its container, the captions and texts are set from the right, and the arithmetic stays
// as it is written on paper: the numbers, the problems, the column sum and the keypad's digits.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>
#include <map>
#include <memory>

#include "core/base/WritingDirection.h"
#include "core/options/Globals.h"
#include "core/worksheet/WorksheetPage.h"
#include "support/Practice.h"
#include "support/RecordingSurface.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/accessibility/AccessibleControl.h"
#include "ui/desktop/WorksheetPrinter.h"
#include "ui/main/frmTable.h"
#include "ui/picture/frmHMath.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

// Every control of a window by its layout name, where it stands in its container (in pixels).
std::map<QString, QRect> places(QWidget& window) {
  std::map<QString, QRect> out;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || w->isWindow()) continue;
    out[name] = w->geometry();
  }
  return out;
}

// Each control of `hebrew` where the same control of `english` stands, mirrored within its
// container: its right edge as far from the container's right edge as its left edge is from the
// left one in English. The controls of the containers named in `asWritten` keep their English
// places. Gives back the controls that do not stand so.
QStringList notMirrored(QWidget& english, QWidget& hebrew, const QStringList& asWritten) {
  const std::map<QString, QRect> before = places(english);
  const std::map<QString, QRect> after = places(hebrew);
  QStringList out;
  if (before.size() != after.size())
    out << QStringLiteral("%1 controls, %2 in English").arg(after.size()).arg(before.size());
  for (const auto& [name, was] : before) {
    const auto found = after.find(name);
    auto* control = hebrew.findChild<QWidget*>(name);
    if (found == after.end() || !control) {
      out << name + QStringLiteral(" is missing");
      continue;
    }
    const QWidget* container = control->parentWidget();
    const bool kept = asWritten.contains(container->objectName());
    const QRect want =
        kept ? was : QRect(container->width() - was.x() - was.width(), was.y(), was.width(), was.height());
    if (found->second != want)
      out << QStringLiteral("%1 at %2,%3 %4x%5, not %6,%7")
                 .arg(name)
                 .arg(found->second.x())
                 .arg(found->second.y())
                 .arg(found->second.width())
                 .arg(found->second.height())
                 .arg(want.x())
                 .arg(want.y());
  }
  return out;
}

// The span across of the pixels of `colour` in a picture's top `rows` rows, or an empty span.
std::pair<int, int> spanOf(const QImage& image, QRgb colour, int rows) {
  int first = image.width(), last = -1;
  for (int y = 0; y < std::min(rows, image.height()); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) first = std::min(first, x), last = std::max(last, x);
  return {first, last};
}

// The fact picture of 3 x 2, built in the program's language, its objects squares.
std::unique_ptr<frmHMath> builtPicture() {
  gPicNumber = 3;
  gPicFactor = 2;
  auto picture = std::make_unique<frmHMath>();
  picture->Form_Load();
  ScriptedRandom squares({0.0, 0.0});
  picture->mPictureStarted = 1;
  picture->AnimatePicture();
  return picture;
}

}  // namespace

// Each window's controls stand mirrored within their containers; the keypad keeps its digits
// in their order from the left.
TEST(RightToLeftTest, EveryControlStandsMirroredWithinItsContainer) {
  std::unique_ptr<ProgramWindows> englishProgram = std::make_unique<ProgramWindows>();
  frmTable englishMain;
  frmHMath englishPicture;
  {
    ScopedLanguage hebrew(QStringLiteral("he"));
    ASSERT_TRUE(hebrew.loaded());
    EXPECT_TRUE(writtenRightToLeft());
    ProgramWindows program;
    EXPECT_EQ(program.about().layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(notMirrored(englishProgram->about(), program.about(), {}), QStringList());
    frmTable main;
    EXPECT_EQ(notMirrored(englishMain, main, {QStringLiteral("fraKey")}), QStringList());
    EXPECT_LT(main.lblKey[1]->x(), main.lblKey[9]->x());
    EXPECT_LT(main.lblKey[9]->x(), main.lblKey[0]->x());
    frmHMath picture;
    EXPECT_EQ(notMirrored(englishPicture, picture, {}), QStringList());
  }
  // English again afterwards.
  EXPECT_FALSE(writtenRightToLeft());
  frmTable again;
  EXPECT_EQ(again.layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(places(again), places(englishMain));
}

// A frame's caption stands at its right, an option button's circle at the right of its caption,
// and a label set from the left is set from the right, numbers too; the column sum keeps its
// digits on the right.
TEST(RightToLeftTest, CaptionsAndTextsAreSetFromTheRight) {
  for (const char* language : {"en", "he"}) {
    SCOPED_TRACE(language);
    ScopedLanguage lang(QString::fromLatin1(language));
    const bool fromRight = writtenRightToLeft();
    frmTable w;
    w.show();
    for (Frame* frame : {w.fraMode, w.fraFactor, w.fraTimer}) {
      SCOPED_TRACE(frame->objectName().toStdString());
      const auto [first, last] = spanOf(frame->grab().toImage(), 0xFFFF00, 12);  // the yellow caption
      ASSERT_GE(last, 0);
      // Eight pixels in from the edge it starts at, with two of the frame's own.
      if (fromRight) {
        EXPECT_GT(first, 14);
        EXPECT_GE(last, frame->width() - 14);
      } else {
        EXPECT_LE(first, 14);
        EXPECT_LT(last, frame->width() - 14);
      }
    }
    QStyleOptionButton option;
    option.initFrom(w.optMode[0]);
    const QRect circle = w.optMode[0]->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, w.optMode[0]);
    EXPECT_EQ(circle.center().x() > w.optMode[0]->width() / 2, fromRight);

    const Qt::Alignment start = fromRight ? Qt::AlignRight : Qt::AlignLeft;
    EXPECT_TRUE(w.lblResults[0]->alignment() & start);
    frmHMath picture;
    // The row numbers stand beside the grid, set towards it; the column sum's digits line up on
    // the right.
    EXPECT_TRUE(picture.lblFact[0]->alignment() & (fromRight ? Qt::AlignLeft : Qt::AlignRight));
    EXPECT_TRUE(picture.lblFact[0]->alignment() & Qt::AlignAbsolute || !fromRight);
    for (Label* tutor : picture.lbltutor)
      EXPECT_EQ(tutor->alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter), Qt::AlignRight);
  }
}

// The fact picture lays its rows out from the right, under column numbers counted from there:
// the grid with its objects is the mirror of the English one, and the column sum is written as
// in English.
TEST(RightToLeftTest, TheFactPicturesRowsAreLaidOutFromTheRight) {
  const std::unique_ptr<frmHMath> english = builtPicture();
  const QImage left = english->grab().toImage();
  ScopedLanguage hebrew(QStringLiteral("he"));
  const std::unique_ptr<frmHMath> picture = builtPicture();
  const QImage right = picture->grab().toImage();
  screenshot(*picture, QStringLiteral("he-the-fact-picture-built"));
  ASSERT_EQ(left.size(), right.size());
  // The grid, its objects and lines: from the first line to the last, pixel for pixel mirrored.
  const int width = left.width();
  const QRect grid = english->Line3[0]->geometry() | english->Line3[9]->geometry();
  int differing = 0;
  for (int y = grid.top(); y <= grid.bottom(); ++y)
    for (int x = grid.left(); x <= grid.right(); ++x) differing += left.pixel(x, y) != right.pixel(width - 1 - x, y);
  EXPECT_EQ(differing, 0);
  // The first object fills the cell left of the grid's first line, at the right; the row's far
  // end, at the left, stays empty.
  const QRect firstLine = picture->Line3[0]->geometry();
  const int middleOfRow = picture->Line2[0]->y() + 12;
  EXPECT_GT(firstLine.x(), width / 2);
  EXPECT_EQ(right.pixel(firstLine.x() - 12, middleOfRow) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(right.pixel(picture->Line3[9]->x() + 12, middleOfRow) & 0xFFFFFF, 0xFFFFFFu);
  // Row numbers to the right of the grid, column 1 over the first object.
  EXPECT_GT(picture->lblFact[0]->x(), firstLine.x());
  EXPECT_LT(picture->lblFact1[1]->x(), firstLine.x());
  EXPECT_GT(picture->lblFact1[1]->x(), picture->lblFact1[2]->x());
  // The column sum as on paper.
  EXPECT_EQ(picture->lbltutor[1]->caption(), QStringLiteral("\u00d7 2"));
  EXPECT_EQ(picture->lbltutor[2]->caption(), QStringLiteral("6"));
}

// In the review the child's answer stands under its heading at the right, the correct one at the
// left; each problem is written as on paper.
TEST(RightToLeftTest, TheReviewShowsTheChildsAnswerAtTheRight) {
  ScopedLanguage hebrew(QStringLiteral("he"));
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,7\r\n0,4,0\r\n");
  frmTable& w = windows.main();
  ScriptedRandom script(multiplicationDraws({8}));
  w.cmdStart->click();
  typeKeys(w, QStringLiteral("55"));  // 8 x 7 wrong
  w.cmdStart->click();
  w.cmdResults->click();
  w.show();
  EXPECT_GT(w.lblProblem->x(), w.lblWrong->x());
  EXPECT_EQ(w.lblProblem->caption(), QStringLiteral("התשובה שלך:"));
  const QImage drawn = w.picPractice->image();
  const int half = drawn.width() / 2;
  int redLeft = 0, redRight = 0, blackLeft = 0, blackRight = 0;
  for (int y = drawn.height() / 2; y < drawn.height(); ++y)  // the answer row
    for (int x = 0; x < drawn.width(); ++x) {
      const QRgb c = drawn.pixel(x, y) & 0xFFFFFF;
      if (c == 0xFF0000) ++(x < half ? redLeft : redRight);
      if (c == 0x000000) ++(x < half ? blackLeft : blackRight);
    }
  EXPECT_EQ(redLeft, 0);
  EXPECT_GT(redRight, 50);
  EXPECT_GT(blackLeft, blackRight);
}

// The worksheet's heading and subtitle end at the grid's right edge; the problems stay where they
// stand in English.
TEST(RightToLeftTest, TheWorksheetsHeadingIsSetFromTheRight) {
  auto drawn = [](const char* language) {
    ScopedLanguage lang(QString::fromLatin1(language));
    ScriptedRandom script({0.5});
    RecordingSurface page(850, 1100, 10, 17);
    drawWorksheet(page, makeWorksheetPage({false, false, true, false}, 1, 7));
    return page.opsOf(RecordingSurface::Kind::Text);
  };
  const auto english = drawn("en");
  const auto hebrew = drawn("he");
  ASSERT_EQ(english.size(), hebrew.size());
  ASSERT_GT(hebrew.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(english[i].x1, 50);
    EXPECT_DOUBLE_EQ(hebrew[i].x1 + 10 * static_cast<double>(hebrew[i].text.size()), 800);
    EXPECT_EQ(hebrew[i].y1, english[i].y1);
  }
  EXPECT_TRUE(hebrew[1].text.contains(QStringLiteral("לוח הכפל של 7"))) << hebrew[1].text.toStdString();
  for (std::size_t i = 2; i < hebrew.size(); ++i) {
    EXPECT_EQ(hebrew[i].x1, english[i].x1);
    EXPECT_EQ(hebrew[i].y1, english[i].y1);
  }
  // On the page (kept for people to look at) the heading's line reads from the right: the
  // publisher's name at the right end, the blanks for the score and the time to its left.
  ScopedLanguage lang(QStringLiteral("he"));
  const QString path = QStringLiteral(QUILLBEE_STAGE_DIR "/../screenshots/he-worksheet.pdf");
  {
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(worksheetPdf(makeWorksheetPage({false, false, true, false}, 1, 7)));
  }
  QProcess words;
  words.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  ASSERT_TRUE(words.waitForFinished(30000));
  double name = -1, rightmostBlank = -1;
  const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  for (auto it = word.globalMatch(QString::fromUtf8(words.readAllStandardOutput())); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(3) == QLatin1String("Numblossom,")) name = m.captured(1).toDouble();
    if (m.captured(3) == QLatin1String("_")) rightmostBlank = std::max(rightmostBlank, m.captured(2).toDouble());
  }
  ASSERT_GT(name, 0);
  ASSERT_GT(rightmostBlank, 0);
  EXPECT_GT(name, rightmostBlank);
}

// A screen reader reads the Hebrew names of the controls, and hears the problems in Hebrew.
TEST(RightToLeftTest, AScreenReaderReadsTheHebrewTexts) {
  ScopedLanguage hebrew(QStringLiteral("he"));
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,7\r\n0,4,0\r\n");
  frmTable& w = windows.main();
  auto name = [](QWidget* c) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c);
    return face ? face->text(QAccessible::Name) : QString();
  };
  EXPECT_EQ(name(w.fraMode), QStringLiteral("מצב"));
  EXPECT_EQ(name(w.optMode[1]), QStringLiteral("תרגול"));
  EXPECT_EQ(name(w.cmdStart), QStringLiteral("התחלת תרגול"));
  EXPECT_EQ(name(w.lblKey[7]), QStringLiteral("הקלדת 7"));
  EXPECT_EQ(name(w.cmdExit), QStringLiteral("יציאה"));
  ScriptedRandom script(multiplicationDraws({8}));
  w.cmdStart->click();
  EXPECT_EQ(AccessibleControl::announced(w.picPractice), QStringLiteral("תרגיל 1: 8 כפול 7"));
}
