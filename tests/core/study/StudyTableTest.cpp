#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "core/study/StudyTable.h"
#include "support/RecordingSurface.h"

using namespace quillbee;

namespace {

using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

// A table on 7275 x 4815 has cells 1455 wide and 2408 high (2407.5 goes to the even 2408).
// Every character is 400 wide and 800 high, so a digit centred on an anchor starts 200 to
// its left and 400 above it.
constexpr double kWidth = 7275;
constexpr double kHeight = 4815;
constexpr double kChar = 400;
constexpr double kLine = 800;
constexpr double kCellW = 1455;
constexpr double kCellH = 2408;
constexpr double kTolerance = 1e-6;

constexpr Rgb kRed = rgbHex(0xFF0000);
constexpr Rgb kBlue = rgbHex(0x0000FF);
constexpr Rgb kBlack = rgbHex(0x000000);

RecordingSurface drawn(int studyType, int factor, Rgb textColour = kRed) {
  RecordingSurface s(kWidth, kHeight, kChar, kLine);
  drawStudyTable(s, studyType, factor, textColour);
  return s;
}

double cellX(int fact) { return (fact % 5) * kCellW; }
double cellY(int fact) { return (fact / 5) * kCellH; }

// The texts and lines of one fact, in drawing order: everything other than the clear and the
// blue grid whose middle falls inside the fact's cell.
std::vector<Op> cellOps(const RecordingSurface& s, int fact) {
  std::vector<Op> out;
  for (const Op& op : s.ops()) {
    double cx = 0, cy = 0;
    if (op.kind == Kind::Text) {
      cx = op.x1 + 0.5 * kChar * static_cast<double>(op.text.size());
      cy = op.y1 + 0.5 * kLine;
    } else if (op.kind == Kind::Line && op.colour != kBlue) {
      cx = 0.5 * (op.x1 + op.x2);
      cy = 0.5 * (op.y1 + op.y2);
    } else {
      continue;
    }
    const double x = cx - cellX(fact), y = cy - cellY(fact);
    if (x >= 0 && x < kCellW && y >= 0 && y < kCellH) out.push_back(op);
  }
  return out;
}

void expectText(const Op& op, const QString& text, double x, double y) {
  EXPECT_EQ(op.kind, Kind::Text);
  EXPECT_EQ(op.text, text);
  EXPECT_NEAR(op.x1, x, kTolerance) << op.text.toStdString();
  EXPECT_NEAR(op.y1, y, kTolerance) << op.text.toStdString();
}

void expectLine(const Op& op, double x1, double y1, double x2, double y2, double pen, Rgb colour) {
  ASSERT_EQ(op.kind, Kind::Line);
  EXPECT_NEAR(op.x1, x1, kTolerance);
  EXPECT_NEAR(op.y1, y1, kTolerance);
  EXPECT_NEAR(op.x2, x2, kTolerance);
  EXPECT_NEAR(op.y2, y2, kTolerance);
  EXPECT_EQ(op.penWidth, pen);
  EXPECT_EQ(op.colour, colour);
}

// The number spelt by digit texts drawn one at a time from the right, checking that the
// j-th digit from the right starts (j - 1) characters left of `unitsX`, all at height `y`.
QString rightAlignedNumber(const std::vector<Op>& ops, std::size_t first, std::size_t count, double unitsX, double y) {
  QString number;
  for (std::size_t j = 0; j < count; ++j) {
    const Op& op = ops.at(first + j);
    EXPECT_EQ(op.text.size(), 1) << op.text.toStdString();
    EXPECT_NEAR(op.x1, unitsX - static_cast<double>(j) * kChar, kTolerance) << op.text.toStdString();
    EXPECT_NEAR(op.y1, y, kTolerance) << op.text.toStdString();
    number.prepend(op.text);
  }
  return number;
}

}  // namespace

TEST(StudyTableTest, ClearsThenDrawsTheBlueGridForEveryStudyType) {
  struct Scale {
    double width, height, cellW, cellH;
  };
  const Scale scales[] = {
      {7275, 4815, 1455, 2408},    // 2407.5 rounds up to the even 2408
      {7262.5, 4805, 1452, 2402},  // 1452.5 and 2402.5 round down to the even neighbour
      {7280, 4810, 1456, 2405},
  };
  for (const Scale& sc : scales) {
    for (int studyType = 0; studyType <= 5; ++studyType) {
      SCOPED_TRACE(testing::Message() << sc.width << " x " << sc.height << ", study type " << studyType);
      RecordingSurface s(sc.width, sc.height, kChar, kLine);
      drawStudyTable(s, studyType, 7, kRed);
      const std::vector<Op>& ops = s.ops();
      ASSERT_GE(ops.size(), 6u);
      EXPECT_EQ(ops[0].kind, Kind::Clear);
      EXPECT_EQ(s.opsOf(Kind::Clear).size(), 1u);
      for (int k = 1; k <= 4; ++k) expectLine(ops[k], k * sc.cellW, 0, k * sc.cellW, sc.height, 2, kBlue);
      expectLine(ops[5], 0, sc.cellH, sc.width, sc.cellH, 2, kBlue);
    }
  }
}

TEST(StudyTableTest, UnknownStudyTypeDrawsOnlyTheGrid) {
  for (int studyType : {0, 5, -1, 99}) {
    const RecordingSurface s = drawn(studyType, 4);
    EXPECT_EQ(s.ops().size(), 6u) << studyType;
    EXPECT_TRUE(s.opsOf(Kind::Text).empty()) << studyType;
  }
}

TEST(StudyTableTest, MultiplicationCellLayout) {
  // 7 x 9 = 63 in the bottom row, third column: the cell starts at (2910, 2408).
  const RecordingSurface s = drawn(3, 9);
  const std::vector<Op> ops = cellOps(s, 7);
  ASSERT_EQ(ops.size(), 6u);
  expectText(ops[0], "7", 3801.25, 2393.28);                          // upper number, units on 0.75
  expectText(ops[1], "9", 3801.25, 3091.6);                           // lower number, centred on 0.75
  expectText(ops[2], "x", 3073.75, 3091.6);                           // sign, centred on 0.25
  expectLine(ops[3], 2982.75, 3900.96, 4292.25, 3900.96, 4, kBlack);  // answer bar at 0.62
  expectText(ops[4], "3", 3801.25, 3958.48);                          // units under the units
  expectText(ops[5], "6", 3401.25, 3958.48);                          // tens one character left

  // Top row, first column: 0 x 9 = 0 with a one-digit answer.
  const std::vector<Op> first = cellOps(s, 0);
  ASSERT_EQ(first.size(), 5u);
  expectText(first[0], "0", 891.25, -14.72);
  expectLine(first[3], 72.75, 1492.96, 1382.25, 1492.96, 4, kBlack);
  expectText(first[4], "0", 891.25, 1550.48);
}

TEST(StudyTableTest, ColumnFactsInEveryCell) {
  struct Case {
    int studyType;
    int factor;
    QString sign;
    std::function<int(int)> upper, answer;
  };
  const Case cases[] = {
      {1, 9, "+", [](int i) { return i; }, [](int i) { return i + 9; }},
      {2, 9, "-", [](int i) { return i + 9; }, [](int i) { return i; }},
      {3, 9, "x", [](int i) { return i; }, [](int i) { return i * 9; }},
      {3, 0, "x", [](int i) { return i; }, [](int) { return 0; }},
      {1, 0, "+", [](int i) { return i; }, [](int i) { return i; }},
  };
  for (const Case& c : cases) {
    const RecordingSurface s = drawn(c.studyType, c.factor);
    EXPECT_EQ(s.opsOf(Kind::Line).size(), 15u);  // five grid lines and ten bars
    for (int i = 0; i < 10; ++i) {
      SCOPED_TRACE(testing::Message() << "study type " << c.studyType << ", factor " << c.factor << ", fact " << i);
      const std::vector<Op> ops = cellOps(s, i);
      const QString upper = QString::number(c.upper(i));
      const QString answer = QString::number(c.answer(i));
      const auto u = static_cast<std::size_t>(upper.size());
      const auto a = static_cast<std::size_t>(answer.size());
      ASSERT_EQ(ops.size(), u + 3 + a);  // upper digits, lower, sign, bar, answer digits
      const double unitsX = cellX(i) + 891.25;
      EXPECT_EQ(rightAlignedNumber(ops, 0, u, unitsX, cellY(i) - 14.72), upper);
      expectText(ops[u], QString::number(c.factor), unitsX, cellY(i) + 683.6);
      expectText(ops[u + 1], c.sign, cellX(i) + 163.75, cellY(i) + 683.6);
      EXPECT_EQ(ops[u + 2].kind, Kind::Line);
      EXPECT_EQ(rightAlignedNumber(ops, u + 3, a, unitsX, cellY(i) + 1550.48), answer);
    }
  }
}

TEST(StudyTableTest, DivisionCellLayout) {
  // 12 / 3 = 4 in the top row, last column: the cell starts at (5820, 0).
  const RecordingSurface s = drawn(4, 3);
  const std::vector<Op> ops = cellOps(s, 4);
  ASSERT_EQ(ops.size(), 6u);
  expectText(ops[0], "2", 6820.375, 1406);  // dividend, units on 0.825
  expectText(ops[1], "1", 6420.375, 1406);
  expectText(ops[2], "3", 5874.625, 1406);                        // divisor, centred on 0.175
  expectLine(ops[3], 6329.25, 2287.6, 6329.25, 1204, 3, kBlack);  // bracket: up the left side
  expectLine(ops[4], 6329.25, 1204, 7202.25, 1204, 3, kBlack);    // then along the top
  expectText(ops[5], "4", 6820.375, 322.4);                       // quotient above, at 0.3
}

TEST(StudyTableTest, DivisionFactsInEveryCell) {
  const RecordingSurface s = drawn(4, 9);
  EXPECT_EQ(s.opsOf(Kind::Line).size(), 25u);  // five grid lines and ten two-line brackets
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(testing::Message() << "fact " << i);
    const std::vector<Op> ops = cellOps(s, i);
    const QString dividend = QString::number(i * 9);
    const auto d = static_cast<std::size_t>(dividend.size());
    ASSERT_EQ(ops.size(), d + 4);
    const double unitsX = cellX(i) + 1000.375;
    EXPECT_EQ(rightAlignedNumber(ops, 0, d, unitsX, cellY(i) + 1406), dividend);
    expectText(ops[d], "9", cellX(i) + 54.625, cellY(i) + 1406);
    expectText(ops[d + 3], QString::number(i), unitsX, cellY(i) + 322.4);
  }
}

TEST(StudyTableTest, TextInTheGivenColourAndLinesInPaletteColours) {
  constexpr Rgb kText = rgbHex(0x123456);
  for (int studyType = 1; studyType <= 4; ++studyType) {
    const RecordingSurface s = drawn(studyType, 6, kText);
    const std::vector<Op> texts = s.opsOf(Kind::Text);
    ASSERT_FALSE(texts.empty()) << studyType;
    for (const Op& op : texts) EXPECT_EQ(op.colour, kText) << studyType << " " << op.text.toStdString();
    const std::vector<Op> lines = s.opsOf(Kind::Line);
    for (std::size_t k = 0; k < lines.size(); ++k)
      EXPECT_EQ(lines[k].colour, k < 5 ? kBlue : kBlack) << studyType << " line " << k;
  }
}

TEST(StudyTableTest, FactUnderAPoint) {
  struct Case {
    double x, y;
    int fact;
  };
  const Case cases[] = {
      {0, 0, 0},             // top-left corner
      {727.5, 1203.75, 0},   // centre of the first cell
      {3637.5, 3611.25, 7},  // centre of fact 7
      {1454.9, 100, 0},      // just left of the first column boundary
      {1455, 100, 1},        // on it
      {100, 2407.5, 0},      // on the row boundary: still the top row
      {100, 2407.6, 5},      // just below it
      {7274.9, 100, 4},      // near the right edge
      {7275, 100, 4},        // on the right edge
      {7275, 4815, 9},       // bottom-right corner
      {8000, 4000, 9},       // past the right edge
      {-10, 100, 0},         // left of the table
      {0, 4815, 5},          // bottom-left corner
  };
  for (const Case& c : cases) EXPECT_EQ(studyFactAt(c.x, c.y, kWidth, kHeight), c.fact) << c.x << ", " << c.y;
}

TEST(StudyTableTest, EachFactHasTheCellItIsDrawnInAndTheClickFindsIt) {
  for (int i = 0; i < 10; ++i) {
    const QRectF cell = studyCell(i, kWidth, kHeight);
    EXPECT_DOUBLE_EQ(cell.left(), (i % 5) * kWidth / 5) << i;
    EXPECT_DOUBLE_EQ(cell.top(), (i / 5) * kHeight / 2) << i;
    EXPECT_DOUBLE_EQ(cell.width(), kWidth / 5) << i;
    EXPECT_DOUBLE_EQ(cell.height(), kHeight / 2) << i;
    EXPECT_EQ(studyFactAt(cell.center().x(), cell.center().y(), kWidth, kHeight), i);
    EXPECT_EQ(studyFactAt(cell.left(), cell.bottom(), kWidth, kHeight), i);  // its top-left and its bottom edge
  }
}

TEST(StudyTableTest, TheKeysMoveAmongTheFactsInTheOrderTheTableLaysThemOut) {
  struct Case {
    int from;
    StudyMove move;
    int to;
  };
  const Case cases[] = {
      {0, StudyMove::Right, 1}, {3, StudyMove::Right, 4}, {4, StudyMove::Right, 5},  // on to the bottom row
      {9, StudyMove::Right, 9},                                                      // the end: stays
      {5, StudyMove::Left, 4},  {1, StudyMove::Left, 0},  {0, StudyMove::Left, 0},
      {2, StudyMove::Down, 7},  {7, StudyMove::Down, 7},  {8, StudyMove::Up, 3},
      {3, StudyMove::Up, 3},    {6, StudyMove::First, 0}, {2, StudyMove::Last, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(studyFactAfter(c.from, c.move), c.to) << c.from;
}

TEST(StudyTableTest, TheNumbersOfAFactAsTheTableWritesThem) {
  const struct {
    int studyType, fact, factor;
    std::optional<StudyFact> numbers;
  } cases[] = {
      {3, 3, 4, StudyFact{3, 4, 12}}, {1, 2, 9, StudyFact{2, 9, 11}}, {2, 3, 9, StudyFact{12, 9, 3}},
      {4, 4, 3, StudyFact{12, 3, 4}}, {0, 4, 3, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = studyFact(c.studyType, c.fact, c.factor);
    ASSERT_EQ(got.has_value(), c.numbers.has_value()) << c.studyType;
    if (got) {
      EXPECT_EQ(std::tuple(got->upper, got->lower, got->answer),
                std::tuple(c.numbers->upper, c.numbers->lower, c.numbers->answer));
    }
  }
}
