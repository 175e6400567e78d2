#include <gtest/gtest.h>

#include <set>

#include "core/base/Random.h"
#include "support/ScriptedRandom.h"

using namespace quillbee;

TEST(RandomTest, FractionsStayBelowOneAndSpreadOverTheRange) {
  Randomize();
  int buckets[10] = {};
  for (int i = 0; i < 20000; ++i) {
    const double r = Rnd();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    ++buckets[static_cast<int>(r * 10)];
  }
  for (int b : buckets) EXPECT_NEAR(b, 2000, 300);
}

TEST(RandomTest, AScriptReplacesTheGeneratorInOrderAndNests) {
  {
    ScriptedRandom outer({0.1, 0.2});
    EXPECT_DOUBLE_EQ(Rnd(), 0.1);
    {
      ScriptedRandom inner({0.9});
      EXPECT_DOUBLE_EQ(Rnd(), 0.9);
      EXPECT_DOUBLE_EQ(Rnd(), 0.9);  // the last value repeats
      EXPECT_EQ(inner.drawsTaken(), 2u);
    }
    EXPECT_DOUBLE_EQ(Rnd(), 0.2);
    EXPECT_EQ(outer.drawsTaken(), 2u);
  }
  // The real generator again: no longer the script's last value over and over.
  std::set<double> seen;
  for (int i = 0; i < 8; ++i) seen.insert(Rnd());
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_FALSE(seen.count(0.2));
}
