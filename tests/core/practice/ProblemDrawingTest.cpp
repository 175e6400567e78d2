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
  const char* text;
  double x, y;  // fractions of W and H
};

void expectCentredAt(const Op& op, const At& at) {
  EXPECT_EQ(op.text, QLatin1String(at.text));
  EXPECT_NEAR(op.x1 + CW * static_cast<double>(op.text.size()) / 2, at.x * W, 1e-6) << at.text;
  EXPECT_NEAR(op.y1 + LH / 2, at.y * H, 1e-6) << at.text;
}

std::vector<Op> texts(const RecordingSurface& s) { return s.opsOf(Kind::Text); }

}  // namespace

TEST(ProblemDrawingTest, EachFormInPracticeWithOneAndTwoDigitNumbers) {
  constexpr double c = CW / W;  // one character's width, as a fraction of the picture
  struct Line {
    double x1, y1, x2, y2;  // fractions of W and H
  };
  struct Case {
    const char* name;
    int opIndex, first, second;
    const char* answer;
    std::vector<At> texts;    // in the order they are drawn
    std::vector<Line> lines;  // all 4 pixels wide
    std::size_t cell;         // the text whose corner is the first answer cell
  };
  const Case cases[] = {
      // 7 x 8: the answer row from the right, its right "?" under the 7 and 8, the left one a
      // character further.
      {"7 x 8",
       3,
       7,
       8,
       "??",
       {{"7", 0.575, 0.2}, {"8", 0.575, 0.375}, {"x", 0.45, 0.375}, {"?", 0.575, 0.625}, {"?", 0.575 - c, 0.625}},
       {{0.4, 0.5, 0.65, 0.5}},
       4},
      // 0 + 4: one question mark, which is the answer cell.
      {"0 + 4",
       1,
       0,
       4,
       "?",
       {{"0", 0.575, 0.2}, {"4", 0.575, 0.375}, {"+", 0.45, 0.375}, {"?", 0.575, 0.625}},
       {{0.4, 0.5, 0.65, 0.5}},
       3},
      // 12 - 3: the 2 stands over the 3, the 1 a character to its left.
      {"12 - 3",
       2,
       12,
       3,
       "?",
       {{"2", 0.575, 0.2}, {"1", 0.575 - c, 0.2}, {"3", 0.575, 0.375}, {"-", 0.45, 0.375}, {"?", 0.575, 0.625}},
       {{0.4, 0.5, 0.65, 0.5}},
       4},
      // 63 / 7: the divisor left of the bracket, 63 inside with its 3 on 0.625, the answer above;
      // no sign.
      {"63 / 7",
       4,
       63,
       7,
       "?",
       {{"3", 0.625, 0.55}, {"6", 0.625 - c, 0.55}, {"7", 0.375, 0.55}, {"?", 0.625, 0.325}},
       {{0.45, 0.65, 0.45, 0.45}, {0.45, 0.45, 0.7, 0.45}},
       3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    RecordingSurface s(W, H, CW, LH);
    const auto cell = drawProblem(s, k.opIndex, 0.5, k.first, k.second, QLatin1String(k.answer), kBlack);
    const auto t = texts(s);
    ASSERT_EQ(t.size(), k.texts.size());
    for (std::size_t i = 0; i < t.size(); ++i) expectCentredAt(t[i], k.texts[i]);
    ASSERT_TRUE(cell);
    EXPECT_DOUBLE_EQ(cell->x(), t[k.cell].x1);
    EXPECT_DOUBLE_EQ(cell->y(), t[k.cell].y1);
    const auto lines = s.opsOf(Kind::Line);
    ASSERT_EQ(lines.size(), k.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(lines[i].x1, k.lines[i].x1 * W, 1e-6) << i;
      EXPECT_NEAR(lines[i].y1, k.lines[i].y1 * H, 1e-6) << i;
      EXPECT_NEAR(lines[i].x2, k.lines[i].x2 * W, 1e-6) << i;
      EXPECT_NEAR(lines[i].y2, k.lines[i].y2 * H, 1e-6) << i;
      EXPECT_EQ(lines[i].penWidth, 4) << i;
    }
    for (const Op& op : s.ops()) EXPECT_EQ(op.colour, kBlack);
    EXPECT_TRUE(s.opsOf(Kind::Clear).empty());  // the caller clears
  }
  // Anything but the four operations draws nothing.
  RecordingSurface s(W, H, CW, LH);
  EXPECT_FALSE(drawProblem(s, 0, 0.5, 1, 2, QStringLiteral("?"), kBlack));
  EXPECT_FALSE(drawProblem(s, 5, 0.5, 1, 2, QStringLiteral("?"), kBlack));
  EXPECT_TRUE(s.ops().empty());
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
