#include <gtest/gtest.h>

#include <QByteArray>
#include <QByteArrayList>

#include "core/options/Globals.h"
#include "core/options/Settings.h"

using namespace quillbee;

namespace {

Settings practiceExample() {
  Settings s;
  s.mode = 1;
  s.studyType = 3;
  s.studyFactor = 7;
  s.practiceTypes = {0, 0, 0, 1, 0};
  s.practiceFactor = -1;
  s.timerMode = 2;
  s.timeLimit = 10;
  s.delay = 1000;
  return s;
}

}  // namespace

TEST(SettingsTest, TheExampleFileReadsToItsValuesAndIsWrittenBackTheSame) {
  const QByteArray file("1\r\n3,7\r\n0,0,1,0,-1\r\n2,10,1000\r\n");
  const Settings s = parseSettings(file);
  EXPECT_EQ(s, practiceExample());
  EXPECT_EQ(s.practiceFactor, -1);  // Random survives
  EXPECT_EQ(serializeSettings(s), file);
}

TEST(SettingsTest, EveryValueRoundTripsThroughTheFile) {
  Settings s;
  s.mode = 0;
  s.studyType = 4;
  s.studyFactor = 9;
  s.practiceTypes = {0, 1, 1, 0, 1};
  s.practiceFactor = 2;
  s.timerMode = 1;
  s.timeLimit = 60;
  s.delay = 5000;
  EXPECT_EQ(parseSettings(serializeSettings(s)), s);
}

TEST(SettingsTest, ValuesMaySpreadOverLinesAndSpacesAnyWay) {
  const Settings expected = practiceExample();
  const char* files[] = {
      "1 3 7 0 0 1 0 -1 2 10 1000",
      "1\n3\n7\n0\n0\n1\n0\n-1\n2\n10\n1000\n",
      "1, 3,7 ,0,0,1,0,-1\r\n\r\n  2,\t10,1000",
      "1,3,7,0,0,1,0,-1,2,10,1000,extra,99999",  // anything after the eleventh value is ignored
      "+1 3 7 0 0 +1 0 -1 2 10 1000",
  };
  for (const char* f : files) EXPECT_EQ(parseSettings(QByteArray(f)), expected) << f;
}

// The example's eleven values, in the file's order, so a test can spoil one of them.
// The range of each of the eleven values, in the file's order.
constexpr int kLowest[11] = {0, 1, 0, 0, 0, 0, 0, -1, 0, 1, 0};
constexpr int kHighest[11] = {1, 4, 9, 1, 1, 1, 1, 9, 2, 60, 5000};

std::int16_t& valueAt(Settings& s, int i) {
  switch (i) {
    case 0:
      return s.mode;
    case 1:
      return s.studyType;
    case 2:
      return s.studyFactor;
    case 3:
    case 4:
    case 5:
    case 6:
      return s.practiceTypes[static_cast<std::size_t>(i - 2)];
    case 7:
      return s.practiceFactor;
    case 8:
      return s.timerMode;
    case 9:
      return s.timeLimit;
    default:
      return s.delay;
  }
}

QByteArray exampleWith(int index, const QByteArray& token) {
  Settings s = practiceExample();
  QByteArrayList values;
  for (int i = 0; i < 11; ++i) values << (i == index ? token : QByteArray::number(valueAt(s, i)));
  return values.join(',');
}

Settings exampleWithDefaultAt(int index) {
  Settings s = practiceExample();
  Settings d = defaultSettings();
  valueAt(s, index) = valueAt(d, index);
  return s;
}

TEST(SettingsTest, AValueOutsideItsRangeOrNotANumberTakesItsDefault) {
  const auto& lo = kLowest;
  const auto& hi = kHighest;
  for (int i = 0; i < 11; ++i) {
    for (const QByteArray& bad :
         {QByteArray::number(lo[i] - 1), QByteArray::number(hi[i] + 1), QByteArray("seven"), QByteArray("99999"),
          QByteArray("-40000"), QByteArray("2.5"), QByteArray("\x01\xff")}) {
      EXPECT_EQ(parseSettings(exampleWith(i, bad)), exampleWithDefaultAt(i))
          << "value " << i << " = " << bad.toHex().constData();
    }
    // The limits themselves are kept.
    Settings atLo = practiceExample();
    valueAt(atLo, i) = static_cast<std::int16_t>(lo[i]);
    EXPECT_EQ(parseSettings(exampleWith(i, QByteArray::number(lo[i]))), atLo) << "value " << i;
  }
}

TEST(SettingsTest, ShortEmptyOrGarbledFilesFallBackToTheDefaults) {
  const Settings d = defaultSettings();
  Settings tenValues = practiceExample();
  tenValues.delay = d.delay;
  QByteArray binary;
  for (int i = 0; i < 256; ++i) binary.append(static_cast<char>(i));
  QByteArray huge(1 << 20, '9');

  EXPECT_EQ(parseSettings(QByteArray()), d);
  EXPECT_EQ(parseSettings(QByteArray(" , ,\r\n,")), d);
  EXPECT_EQ(parseSettings(QByteArray("1,3,7,0,0,1,0,-1,2,10")), tenValues);
  EXPECT_EQ(parseSettings(binary), d);
  EXPECT_EQ(parseSettings(huge), d);
  // Every value of the defaults lies in its range: the windows select controls by them.
  EXPECT_EQ(parseSettings(serializeSettings(d)), d);
}

TEST(SettingsTest, TheDefaultsAreTheShippedValuesEachInItsRange) {
  // Pinned as numbers: a default outside its range would come back unchanged through the
  // reader, which puts the default in for any value it refuses.
  const Settings d = defaultSettings();
  EXPECT_EQ(serializeSettings(d), QByteArray("0\r\n3,1\r\n0,0,1,0,-1\r\n0,4,1000\r\n"));
  Settings copy = d;
  for (int i = 0; i < 11; ++i) {
    EXPECT_GE(valueAt(copy, i), kLowest[i]) << "value " << i;
    EXPECT_LE(valueAt(copy, i), kHighest[i]) << "value " << i;
  }
}
