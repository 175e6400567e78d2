#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

#include "core/base/Random.h"
#include "core/worksheet/ShuffleNumbers.h"
#include "support/ScriptedRandom.h"

using namespace quillbee;

namespace {

std::vector<std::int16_t> shuffled(std::int16_t n, std::vector<double> script) {
  ScriptedRandom random(std::move(script));
  std::vector<std::int16_t> list(static_cast<std::size_t>(n) + 1, -7);
  ShuffleNumbers(n, list);
  return list;
}

TEST(ShuffleNumbersTest, EveryResultIsAPermutationOfOneToN) {
  const std::vector<std::vector<double>> scripts{{0.0}, {0.999999}, {0.5}, {0.1, 0.9, 0.3, 0.7, 0.25, 0.05}};
  for (const std::int16_t n : {1, 2, 10, 100}) {
    for (const auto& script : scripts) {
      std::vector<std::int16_t> list = shuffled(n, script);
      EXPECT_EQ(list[0], -7) << "element 0 is not part of the list";
      std::vector<std::int16_t> sorted(list.begin() + 1, list.end());
      std::sort(sorted.begin(), sorted.end());
      std::vector<std::int16_t> expected(static_cast<std::size_t>(n));
      std::iota(expected.begin(), expected.end(), std::int16_t{1});
      EXPECT_EQ(sorted, expected) << "n = " << n;
    }
  }
  // And with the program's own generator.
  Randomize();
  for (int round = 0; round < 20; ++round) {
    std::array<std::int16_t, 101> list{};
    ShuffleNumbers(100, list);
    std::vector<std::int16_t> sorted(list.begin() + 1, list.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.front(), 1);
    EXPECT_EQ(sorted.back(), 100);
    EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
  }
}

TEST(ShuffleNumbersTest, SwapsPositionIWithTheDrawnPositionFromTheTopDown) {
  // i = 4: j = int(0.0 x 4) + 1 = 1 -> 4 2 3 1; i = 3: j = int(0.5 x 3) + 1 = 2 -> 4 3 2 1;
  // i = 2: j = int(0.99 x 2) + 1 = 2 -> unchanged.
  EXPECT_EQ(shuffled(4, {0.0, 0.5, 0.99}), (std::vector<std::int16_t>{-7, 4, 3, 2, 1}));
  // i = 5: j = int(0.7 x 5) + 1 = 4 -> 1 2 3 5 4; i = 4: j = int(0.2 x 4) + 1 = 1 -> 5 2 3 1 4;
  // i = 3: j = int(0.9 x 3) + 1 = 3 -> unchanged; i = 2: j = int(0.4 x 2) + 1 = 1 -> 2 5 3 1 4.
  EXPECT_EQ(shuffled(5, {0.7, 0.2, 0.9, 0.4}), (std::vector<std::int16_t>{-7, 2, 5, 3, 1, 4}));
}

TEST(ShuffleNumbersTest, DrawsOneFractionPerPositionFromNDownToTwo) {
  for (const std::int16_t n : {0, 1, 2, 10, 100}) {
    ScriptedRandom random({0.3});
    std::array<std::int16_t, 101> list{};
    ShuffleNumbers(n, list);
    EXPECT_EQ(random.drawsTaken(), static_cast<std::size_t>(std::max(0, n - 1))) << "n = " << n;
  }
}

TEST(ShuffleNumbersTest, ANumberBeyondTheListStaysInsideIt) {
  ScriptedRandom random({0.0});
  std::array<std::int16_t, 4> list{};
  ShuffleNumbers(10, list);  // only elements 1 to 3 exist
  std::vector<std::int16_t> sorted(list.begin() + 1, list.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::int16_t>{1, 2, 3}));
  EXPECT_EQ(list[0], 0);
}

}  // namespace
