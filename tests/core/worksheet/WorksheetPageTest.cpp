#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/base/Random.h"
#include "core/worksheet/WorksheetPage.h"
#include "support/RecordingSurface.h"
#include "support/ScriptedRandom.h"

using namespace quillbee;

namespace {

using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;
using Ticks = std::array<bool, 4>;

constexpr Ticks kMultiplication{false, false, true, false};
constexpr Ticks kDivision{false, false, false, true};
constexpr Ticks kAll{true, true, true, true};
constexpr double kTolerance = 1e-9;

// Draws made by the three shuffles of 10, 10 and 100 numbers.
constexpr std::size_t kShuffleDraws = 9 + 9 + 99;

TEST(WorksheetTextsTest, ConfirmationAndSubtitleListTheTickedOperationsAndTheFactor) {
  struct Case {
    QStringList captions;
    Ticks ticked;
    std::int16_t factor;
    QString confirmation;
    QString subtitle;
  };
  const Case cases[] = {
      {{"Multiplication (x)"},
       kMultiplication,
       -1,
       "Problems on Worksheet:\r\rMultiplication (x)\rFactor: Random\r\rMake sure printer is on-line and ready.",
       "Multiplication, Factor: Random"},
      {{"Addition (+)", "Subtraction (-)"},
       {true, true, false, false},
       3,
       "Problems on Worksheet:\r\rAddition (+)\rSubtraction (-)\rFactor: 3\r\rMake sure printer is on-line and ready.",
       "Addition-Subtraction, Factor: 3"},
      {{"Addition (+)", "Subtraction (-)", "Multiplication (x)", "Division (/)"},
       kAll,
       0,
       "Problems on Worksheet:\r\rAddition (+)\rSubtraction (-)\rMultiplication (x)\rDivision (/)\rFactor: 0\r\r"
       "Make sure printer is on-line and ready.",
       "Addition-Subtraction-Multiplication-Division, Factor: 0"},
      {{"Division (/)"},
       kDivision,
       9,
       "Problems on Worksheet:\r\rDivision (/)\rFactor: 9\r\rMake sure printer is on-line and ready.",
       "Division, Factor: 9"},
      // No operation at all (the options never allow it): the texts still hold together.
      {{}, {}, 7, "Problems on Worksheet:\r\rFactor: 7\r\rMake sure printer is on-line and ready.", ", Factor: 7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(worksheetConfirmation(c.captions, c.factor), c.confirmation);
    EXPECT_EQ(worksheetSubtitle(c.ticked, c.factor), c.subtitle);
  }
  EXPECT_FALSE(worksheetConfirmation({"Multiplication (x)"}, 5).contains(u'\n')) << "carriage returns only";
}

TEST(WorksheetTextsTest, HeadingNamesThePublisherThenTheBlanks) {
  const QString heading = worksheetHeading();
  EXPECT_TRUE(heading.startsWith("Numblossom, "));
  EXPECT_TRUE(heading.contains("Brightleaf"));
  EXPECT_TRUE(heading.contains("(360) 555-0142"));
  EXPECT_TRUE(heading.endsWith("  Score_________  Time_________"));
  // In 12-point Courier (a tenth of an inch a character) the line fits within the grid's
  // 7.5 inches.
  EXPECT_LE(heading.size(), 75);
}

TEST(WorksheetProblemsTest, AFixedFactorWithMultiplicationGivesEveryProductTenTimes) {
  Randomize();
  for (const std::int16_t f : {0, 3, 9}) {
    const auto problems = chooseWorksheetProblems(kMultiplication, 1, f);
    std::map<int, int> firsts;
    for (const WorksheetProblem& p : problems) {
      EXPECT_EQ(p.op, Operation::Multiplication);
      EXPECT_EQ(p.second, f);
      ++firsts[p.first];
    }
    EXPECT_EQ(firsts.size(), 10u);
    for (const auto& [first, count] : firsts) {
      EXPECT_TRUE(first >= 0 && first <= 9);
      EXPECT_EQ(count, 10) << first << " x " << f;
    }
  }
}

TEST(WorksheetProblemsTest, RandomGivesEveryPairOfFirstNumberAndFactorOnce) {
  Randomize();
  for (int round = 0; round < 5; ++round) {
    const auto problems = chooseWorksheetProblems(kMultiplication, 1, -1);
    std::set<std::pair<int, int>> pairs;
    for (const WorksheetProblem& p : problems) {
      EXPECT_TRUE(p.first >= 0 && p.first <= 9 && p.second >= 0 && p.second <= 9);
      pairs.insert({p.first, p.second});
    }
    EXPECT_EQ(pairs.size(), 100u);
  }
}

TEST(WorksheetProblemsTest, DivisionNeverDividesByZeroAndAlwaysComesOutEven) {
  Randomize();
  for (const std::int16_t f : {0, -1, 4}) {
    std::set<int> divisors;
    for (const WorksheetProblem& p : chooseWorksheetProblems(kDivision, 1, f)) {
      ASSERT_EQ(p.op, Operation::Division);
      ASSERT_TRUE(p.second >= 1 && p.second <= 9) << p.first << " / " << p.second;
      EXPECT_EQ(p.first % p.second, 0);
      EXPECT_TRUE(p.first / p.second >= 0 && p.first / p.second <= 9);
      divisors.insert(p.second);
    }
    if (f == 4) {
      EXPECT_EQ(divisors, std::set<int>{4});
    }
  }
  // The factor 0 leaves every divisor to the two extra draws; over a page they spread over 1 to 9.
  std::set<int> divisors;
  for (const WorksheetProblem& p : chooseWorksheetProblems(kDivision, 1, 0)) divisors.insert(p.second);
  EXPECT_GE(divisors.size(), 5u);
}

TEST(WorksheetProblemsTest, SubtractionIsNeverNegativeAndItsTopIsAtMostEighteen) {
  Randomize();
  int subtractions = 0;
  for (int round = 0; round < 5; ++round) {
    for (const WorksheetProblem& p : chooseWorksheetProblems(kAll, 4, -1)) {
      if (p.op == Operation::Addition || p.op == Operation::Multiplication) {
        EXPECT_TRUE(p.first >= 0 && p.first <= 9 && p.second >= 0 && p.second <= 9);
      }
      if (p.op != Operation::Subtraction) continue;
      ++subtractions;
      EXPECT_GE(p.first - p.second, 0);
      EXPECT_LE(p.first, 18);
      EXPECT_LE(p.first - p.second, 9);
    }
  }
  EXPECT_GT(subtractions, 0);
}

TEST(WorksheetProblemsTest, DrawsTheShufflesThenEachBoxsOperationThenAZeroDivisorsReplacement) {
  {
    // Division by the factor 0 in every box: after the shuffles, each box draws its operation,
    // then r1 for the divisor and r2 for the quotient.
    std::vector<double> script(kShuffleDraws, 0.0);
    script.insert(script.end(), {0.0, 0.5, 0.35});   // box 1: divisor int(4.5) + 1 = 5, dividend int(3.5) x 5
    script.insert(script.end(), {0.0, 0.99, 0.99});  // box 2: divisor 9, dividend 9 x 9
    script.push_back(0.0);                           // the rest: divisor 1, dividend 0
    ScriptedRandom random(script);
    const auto problems = chooseWorksheetProblems(kDivision, 1, 0);
    EXPECT_EQ(random.drawsTaken(), kShuffleDraws + 100 * 3);
    EXPECT_EQ(problems[0], (WorksheetProblem{Operation::Division, 15, 5}));
    EXPECT_EQ(problems[1], (WorksheetProblem{Operation::Division, 81, 9}));
    EXPECT_EQ(problems[2], (WorksheetProblem{Operation::Division, 0, 1}));
  }
  {
    // Addition and division ticked with the factor 3: k = int(r x 2) + 1 picks the first or the
    // second ticked operation; no divisor is 0, so each box takes one draw.
    std::vector<double> script(kShuffleDraws, 0.0);
    script.insert(script.end(), {0.4, 0.6, 0.0, 0.99});
    ScriptedRandom random(script);
    const auto problems = chooseWorksheetProblems({true, false, false, true}, 2, 3);
    EXPECT_EQ(random.drawsTaken(), kShuffleDraws + 100);
    const Operation expected[] = {Operation::Addition, Operation::Division, Operation::Addition, Operation::Division};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(problems[i].op, expected[i]) << "box " << i + 1;
    EXPECT_EQ(problems[1].first % 3, 0);
  }
  {
    // A count of ticked operations that is larger than the boxes show falls back on the last
    // ticked one rather than on none.
    ScriptedRandom random({0.99});
    for (const WorksheetProblem& p : chooseWorksheetProblems({true, true, false, false}, 4, 2)) {
      EXPECT_EQ(p.op, Operation::Subtraction);
    }
  }
}

// ---- The page on a recording surface ----

// Every character is 10 units wide and 20 high: a digit centred on (x, y) starts at
// (x - 5, y - 10).
constexpr double kChar = 10;
constexpr double kLine = 20;

double boxX(std::size_t i) { return 50 + 75 * static_cast<double>(i % 10); }
double boxY(std::size_t i) { return 110 + 95 * static_cast<double>(i / 10); }

RecordingSurface drawn(const WorksheetPage& page) {
  RecordingSurface s(850, 1100, kChar, kLine);
  drawWorksheet(s, page);
  return s;
}

// The texts and lines whose middle lies in box i.
std::vector<Op> boxOps(const RecordingSurface& s, std::size_t i) {
  std::vector<Op> out;
  for (const Op& op : s.ops()) {
    double x = 0, y = 0;
    if (op.kind == Kind::Text) {
      x = op.x1 + 0.5 * kChar * static_cast<double>(op.text.size());
      y = op.y1 + 0.5 * kLine;
    } else if (op.kind == Kind::Line) {
      x = 0.5 * (op.x1 + op.x2);
      y = 0.5 * (op.y1 + op.y2);
      if (op.x1 == 50 || op.y1 == 110) continue;  // the grid
    } else {
      continue;
    }
    if (x > boxX(i) && x < boxX(i) + 75 && y > boxY(i) && y < boxY(i) + 95) out.push_back(op);
  }
  return out;
}

void expectText(const Op& op, const QString& text, double x, double y) {
  EXPECT_EQ(op.kind, Kind::Text);
  EXPECT_EQ(op.text, text);
  EXPECT_NEAR(op.x1, x, kTolerance) << text.toStdString();
  EXPECT_NEAR(op.y1, y, kTolerance) << text.toStdString();
  EXPECT_EQ(op.colour, rgbHex(0x000000));
}

void expectLine(const Op& op, double x1, double y1, double x2, double y2) {
  EXPECT_EQ(op.kind, Kind::Line);
  EXPECT_NEAR(op.x1, x1, kTolerance);
  EXPECT_NEAR(op.y1, y1, kTolerance);
  EXPECT_NEAR(op.x2, x2, kTolerance);
  EXPECT_NEAR(op.y2, y2, kTolerance);
  EXPECT_EQ(op.colour, rgbHex(0x000000));
}

WorksheetPage samplePage() {
  WorksheetPage page = makeWorksheetPage(kMultiplication, 1, -1);
  page.problems[0] = {Operation::Multiplication, 7, 8};
  page.problems[1] = {Operation::Subtraction, 12, 5};
  page.problems[11] = {Operation::Division, 56, 8};
  page.problems[99] = {Operation::Addition, 9, 9};
  return page;
}

TEST(WorksheetDrawingTest, HeadingInCourierThenTheGrid) {
  const WorksheetPage page = samplePage();
  const RecordingSurface s = drawn(page);
  const std::vector<Op>& ops = s.ops();
  ASSERT_GE(ops.size(), 3u + 19u);
  EXPECT_EQ(ops[0].kind, Kind::Font);
  EXPECT_EQ(ops[0].font, (FontSpec{"Courier New", 12}));
  expectText(ops[1], page.heading, 50, 50);
  expectText(ops[2], "Multiplication, Factor: Random", 50, 50 + kLine);  // on the next line
  EXPECT_EQ(ops[3].kind, Kind::Box);
  EXPECT_EQ((std::array{ops[3].x1, ops[3].y1, ops[3].x2, ops[3].y2}), (std::array<double, 4>{50, 110, 800, 1060}));
  for (int k = 1; k <= 9; ++k) {
    expectLine(ops[static_cast<std::size_t>(2 + 2 * k)], 50, 110 + 95 * k, 800, 110 + 95 * k);
    expectLine(ops[static_cast<std::size_t>(3 + 2 * k)], 50 + 75 * k, 110, 50 + 75 * k, 1060);
  }
}

// The frame's 850 units span the paper's printable width, so a character of 12-point Courier (a
// tenth of an inch) takes more of them on a narrower paper: 10 on Letter, 10.3 on A4, 14.6 on A5.
// Where the heading's longer line would then run past the grid, both lines are set smaller, at the
// largest tenth of a point at which it ends within the grid; the problems keep 12 points.
TEST(WorksheetDrawingTest, OnANarrowPaperTheHeadingIsSetOnlyAsSmallAsItMustToEndWithinTheGrid) {
  const WorksheetPage page = makeWorksheetPage(kAll, 4, -1);
  const double headingChars = static_cast<double>(std::max(page.heading.size(), page.subtitle.size()));
  for (const auto& [paper, millimetres] :
       {std::pair{"Letter", 215.9}, std::pair{"A4", 210.0}, std::pair{"A5", 148.0}, std::pair{"A6", 105.0}}) {
    SCOPED_TRACE(paper);
    const double charWidth = 25.4 / 10 * 850 / millimetres;  // at 12 points
    RecordingSurface s(850, 1100, charWidth, kLine);
    s.measureByFontSize(12);
    drawWorksheet(s, page);
    const std::vector<Op>& ops = s.ops();
    std::size_t heading = 0;
    while (heading < ops.size() && ops[heading].kind != Kind::Text) ++heading;
    ASSERT_GE(heading, 1u);
    ASSERT_LT(heading + 1, ops.size());
    const double points = ops[heading - 1].font.points;
    EXPECT_EQ(ops[heading - 1].font.face, "Courier New");
    const auto widthAt = [&](double size) { return headingChars * charWidth * size / 12; };
    if (widthAt(12) <= 750) {
      EXPECT_EQ(points, 12) << "12 points wherever the heading fits";
      EXPECT_EQ(ops[heading - 1].font, (FontSpec{"Courier New", 12}));
    } else {
      EXPECT_LE(widthAt(points), 750 + kTolerance) << points << " points";
      EXPECT_GT(widthAt(points + 0.1), 750) << points << " points is smaller than it must be";
    }
    expectText(ops[heading], page.heading, 50, 50);
    expectText(ops[heading + 1], page.subtitle, 50, 50 + kLine * points / 12);
    // The problems in 12 points, the grid as ever.
    EXPECT_EQ(s.opsOf(Kind::Font).back().font, (FontSpec{"Courier New", 12}));
    ASSERT_EQ(s.opsOf(Kind::Box).size(), 1u);
    EXPECT_EQ(s.opsOf(Kind::Box)[0].x2, 800);
  }
}

TEST(WorksheetDrawingTest, StackedProblemsLineUpTheirUnitsAboveTheBar) {
  const RecordingSurface s = drawn(samplePage());
  {
    const std::vector<Op> ops = boxOps(s, 0);  // 7 x 8 in the first box
    ASSERT_EQ(ops.size(), 4u);
    const double x = 50, y = 110;
    expectText(ops[0], "7", x + 48.75 - 5, y + 19 - 10);
    expectText(ops[1], "8", x + 48.75 - 5, y + 38 - 10);
    expectText(ops[2], "x", x + 28.125 - 5, y + 38 - 10);
    expectLine(ops[3], x + 24.375, y + 49.875, x + 54.375, y + 49.875);
  }
  {
    const std::vector<Op> ops = boxOps(s, 1);  // 12 - 5: the tens digit one digit to the left
    ASSERT_EQ(ops.size(), 5u);
    const double x = 125, y = 110;
    expectText(ops[0], "2", x + 48.75 - 5, y + 19 - 10);
    expectText(ops[1], "1", x + 48.75 - 10 - 5, y + 19 - 10);
    expectText(ops[2], "5", x + 48.75 - 5, y + 38 - 10);
    expectText(ops[3], "-", x + 28.125 - 5, y + 38 - 10);
  }
  {
    const std::vector<Op> ops = boxOps(s, 99);  // 9 + 9 in the last box
    ASSERT_EQ(ops.size(), 4u);
    expectText(ops[2], "+", 725 + 28.125 - 5, 965 + 38 - 10);
  }
}

TEST(WorksheetDrawingTest, DivisionSitsUnderTheBracketWithTheDivisorOnTheLeft) {
  const std::vector<Op> ops = boxOps(drawn(samplePage()), 11);  // second row, second box
  ASSERT_EQ(ops.size(), 5u);
  const double x = 125, y = 205;
  expectText(ops[0], "6", x + 52.5 - 5, y + 61.75 - 10);
  expectText(ops[1], "5", x + 52.5 - 10 - 5, y + 61.75 - 10);
  expectText(ops[2], "8", x + 22.5 - 5, y + 61.75 - 10);
  expectLine(ops[3], x + 33.75, y + 68.875, x + 33.75, y + 49.875);
  expectLine(ops[4], x + 33.75, y + 49.875, x + 60, y + 49.875);
}

TEST(WorksheetDrawingTest, ProblemsFillTheBoxesLeftToRightThenTopToBottom) {
  Randomize();
  const WorksheetPage page = makeWorksheetPage(kAll, 4, -1);
  const RecordingSurface s = drawn(page);
  std::size_t texts = 0;
  for (std::size_t i = 0; i < 100; ++i) {
    const WorksheetProblem& p = page.problems[i];
    QString written;
    for (const Op& op : boxOps(s, i)) {
      if (op.kind == Kind::Text) written += op.text;
    }
    // Digits of the first number from the units up, then the second number, then the sign.
    QString first = QString::number(p.first);
    std::reverse(first.begin(), first.end());
    const QString expected = p.op == Operation::Division ? first + QString::number(p.second)
                                                         : first + QString::number(p.second) + operationSign(p.op);
    EXPECT_EQ(written, expected) << "box " << i;
    texts += static_cast<std::size_t>(written.size());
  }
  EXPECT_EQ(s.opsOf(Kind::Text).size(), 2 + texts) << "nothing but the heading is drawn outside the boxes";
}

}  // namespace
