#include <gtest/gtest.h>

#include "core/practice/ProblemDrawing.h"
#include "support/RecordingSurface.h"

using namespace quillbee;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

namespace {

// The practice picture, 5175 x 4575 twips, with every character 100 wide and 200 high.
constexpr double W = 5175, H = 4575, CW = 100, LH = 200;
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};

// The centre of a recorded character, as fractions of the picture.
struct At {
  QString text;
  double x, y;  // fractions of W and H
};

void expectCentredAt(const Op& op, const At& at) {
  EXPECT_EQ(op.text, at.text);
  EXPECT_NEAR(op.x1 + CW * static_cast<double>(op.text.size()) / 2, at.x * W, 1e-6) << at.text.toStdString();
  EXPECT_NEAR(op.y1 + LH / 2, at.y * H, 1e-6) << at.text.toStdString();
}

std::vector<Op> texts(const RecordingSurface& s) { return s.opsOf(Kind::Text); }

}  // namespace

TEST(ProblemDrawingTest, SevenTimesEightInPractice) {
  RecordingSurface s(W, H, CW, LH);
  const auto cell = drawProblem(s, 3, 0.5, 7, 8, QStringLiteral("??"), kBlack);
  const auto t = texts(s);
  ASSERT_EQ(t.size(), 5u);
  expectCentredAt(t[0], {QStringLiteral("7"), 0.575, 0.2});
  expectCentredAt(t[1], {QStringLiteral("8"), 0.575, 0.375});
  expectCentredAt(t[2], {QStringLiteral("x"), 0.45, 0.375});
  // The answer row from the right: the right "?" under the 7 and 8, the left one a width further.
  expectCentredAt(t[3], {QStringLiteral("?"), 0.575, 0.625});
  expectCentredAt(t[4], {QStringLiteral("?"), 0.575 - CW / W, 0.625});
  ASSERT_TRUE(cell);
  EXPECT_DOUBLE_EQ(cell->x(), t[4].x1);
  EXPECT_DOUBLE_EQ(cell->y(), t[4].y1);

  const auto lines = s.opsOf(Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].x1, 0.4 * W, 1e-6);
  EXPECT_NEAR(lines[0].x2, 0.65 * W, 1e-6);
  EXPECT_NEAR(lines[0].y1, 0.5 * H, 1e-6);
  EXPECT_NEAR(lines[0].y2, 0.5 * H, 1e-6);
  EXPECT_EQ(lines[0].penWidth, 4);
  for (const Op& op : s.ops()) EXPECT_EQ(op.colour, kBlack);
  EXPECT_TRUE(s.opsOf(Kind::Clear).empty());  // the caller clears
}

TEST(ProblemDrawingTest, TheOtherFormsAndTwoDigitNumbers) {
  {
    // 0 + 4: one question mark, which is the answer cell.
    RecordingSurface s(W, H, CW, LH);
    const auto cell = drawProblem(s, 1, 0.5, 0, 4, QStringLiteral("?"), kBlack);
    const auto t = texts(s);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[2].text, QStringLiteral("+"));
    expectCentredAt(t[3], {QStringLiteral("?"), 0.575, 0.625});
    EXPECT_DOUBLE_EQ(cell->x(), t[3].x1);
  }
  {
    // 12 - 3: the 2 stands over the 3, the 1 a character to its left.
    RecordingSurface s(W, H, CW, LH);
    drawProblem(s, 2, 0.5, 12, 3, QStringLiteral("?"), kBlack);
    const auto t = texts(s);
    expectCentredAt(t[0], {QStringLiteral("2"), 0.575, 0.2});
    expectCentredAt(t[1], {QStringLiteral("1"), 0.575 - CW / W, 0.2});
    expectCentredAt(t[2], {QStringLiteral("3"), 0.575, 0.375});
    EXPECT_EQ(t[3].text, QStringLiteral("-"));
  }
  {
    // 63 / 7: the divisor left of the bracket, 63 inside with its 3 on 0.625, the answer above.
    RecordingSurface s(W, H, CW, LH);
    const auto cell = drawProblem(s, 4, 0.5, 63, 7, QStringLiteral("?"), kBlack);
    const auto t = texts(s);
    ASSERT_EQ(t.size(), 4u);  // no sign
    expectCentredAt(t[0], {QStringLiteral("3"), 0.625, 0.55});
    expectCentredAt(t[1], {QStringLiteral("6"), 0.625 - CW / W, 0.55});
    expectCentredAt(t[2], {QStringLiteral("7"), 0.375, 0.55});
    expectCentredAt(t[3], {QStringLiteral("?"), 0.625, 0.325});
    EXPECT_DOUBLE_EQ(cell->y(), t[3].y1);
    const auto lines = s.opsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].x1, 0.45 * W, 1e-6);
    EXPECT_NEAR(lines[0].y1, 0.65 * H, 1e-6);
    EXPECT_NEAR(lines[0].y2, 0.45 * H, 1e-6);
    EXPECT_NEAR(lines[1].x1, 0.45 * W, 1e-6);
    EXPECT_NEAR(lines[1].x2, 0.7 * W, 1e-6);
    EXPECT_NEAR(lines[1].y2, 0.45 * H, 1e-6);
  }
  {
    // Anything but the four operations draws nothing.
    RecordingSurface s(W, H, CW, LH);
    EXPECT_FALSE(drawProblem(s, 0, 0.5, 1, 2, QStringLiteral("?"), kBlack));
    EXPECT_FALSE(drawProblem(s, 5, 0.5, 1, 2, QStringLiteral("?"), kBlack));
    EXPECT_TRUE(s.ops().empty());
  }
}

TEST(ProblemDrawingTest, TheReviewPairStandsSideBySideOnlyTheAnswerInColour) {
  RecordingSurface s(W, H, CW, LH);
  drawProblem(s, 3, 0.225, 7, 8, QStringLiteral("54"), kRed);
  drawProblem(s, 3, 0.725, 7, 8, QStringLiteral("56"), kBlack);
  const auto t = texts(s);
  ASSERT_EQ(t.size(), 10u);
  double leftEnd = 0, rightStart = W;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const bool left = i < 5;
    if (left)
      leftEnd = std::max(leftEnd, t[i].x1 + CW * static_cast<double>(t[i].text.size()));
    else
      rightStart = std::min(rightStart, t[i].x1);
    const bool answer = i % 5 >= 3;
    EXPECT_EQ(t[i].colour, answer && left ? kRed : kBlack) << i;
  }
  EXPECT_LT(leftEnd, rightStart);
  for (const Op& l : s.opsOf(Kind::Line)) EXPECT_EQ(l.colour, kBlack);
  // The child's 54 and the correct 56, each on its own column: half the width apart.
  EXPECT_EQ(t[3].text + t[4].text, QStringLiteral("45"));
  EXPECT_NEAR(t[8].x1 - t[3].x1, 0.5 * W, 1e-6);
}
