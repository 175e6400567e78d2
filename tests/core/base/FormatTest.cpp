#include <gtest/gtest.h>

#include "core/base/Format.h"
#include "support/LineBreaks.h"

using namespace quillbee;

TEST(FormatTest, PatternsAsTheWindowsAndThePageUseThem) {
  struct Case {
    double value;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {7, "0", "7"},
      {0, "0", "0"},
      {12, "0", "12"},  // never cut short
      {5, "00", "05"},
      {0, "00", "00"},
      {59, "00", "59"},
      {0, "#0", "0"},
      {81, "#0", "81"},
      {9, "#0", "9"},
      {88, "##0", "88"},
      {100, "##0", "100"},
      {0, "##0", "0"},
      {3, "###0", "3"},
      {12345, "###0", "12345"},
      {1.0, "0.00", "1.00"},
      {0.25, "0.00", "0.25"},
      {0.05, "0.00", "0.05"},
      {5.0, "0.00", "5.00"},
      {6.25, "#0.00", "6.25"},
      {7.5, "#0.00", "7.50"},
      {10.2222, "#0.00", "10.22"},
      {0.125, "#0.00", "0.13"},  // a half rounds away from zero on screen
      // Halves in decimal that lie just below the half in binary still round up: the time per
      // problem of 29 s over 40 problems, 107 s over 40 and 29 s over 200.
      {29.0 / 40, "#0.00", "0.73"},
      {107.0 / 40, "#0.00", "2.68"},
      {29.0 / 200, "0.00", "0.15"},
      {1.0 / 200, "0.00", "0.01"},
      {2.5, "0", "3"},
      {4, "x 0", "x 4"},
      {0, "x 0", "x 0"},
      {-3, "#0", "-3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
        << c.value << " with " << c.pattern;
  }
}

TEST(FormatTest, SignSpaceAndStoringRealsIntoIntegers) {
  EXPECT_EQ(QStringLiteral("Factor:") + signSpaced(7), QStringLiteral("Factor: 7"));
  EXPECT_EQ(signSpaced(0), QStringLiteral(" 0"));
  EXPECT_EQ(signSpaced(-1), QStringLiteral("-1"));

  struct Case {
    double value;
    int expected;
  };
  const Case cases[] = {{12.5, 12}, {87.5, 88},  {0.5, 0},    {1.5, 2},      {2.5, 2},       {-2.5, -2},
                        {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {88.8889, 89}, {40000, 32767}, {-40000, -32768}};
  for (const Case& c : cases) EXPECT_EQ(toInt16(c.value), c.expected) << c.value;
}

using quillbee::test::lineBreaks;

// A path in a message breaks only after a "/" that ends a folder's name: never right after the
// opening quote or the leading "/", never inside a name, at its spaces, hyphens or between two
// ideographs, and never before the closing quote.
TEST(FormatTest, APathInAMessageBreaksOnlyAfterTheSlashThatEndsAName) {
  struct Case {
    const char* path;
    const char* lines;
  };
  const Case cases[] = {
      {"/home/anna/Documents", "/home/|anna/|Documents"},
      {"/tmp/Quillbee-gnDUPN", "/tmp/|Quillbee-gnDUPN"},
      {"/home/ana/Fichas de trabalho/3.\u00ba ano", "/home/|ana/|Fichas de trabalho/|3.\u00ba ano"},
      {"/media/usb/2026/05", "/media/|usb/|2026/|05"},
      {"/home/anna/\u6587\u6863/\u6570\u5b66", "/home/|anna/|\u6587\u6863/|\u6570\u5b66"},
      {"//server//share/", "//server//|share/"},
      {"/", "/"},
      {"Quillbee worksheet.pdf", "Quillbee worksheet.pdf"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const QString path = QString::fromUtf8(c.path);
    const QString marked = pathForMessage(path);
    EXPECT_EQ(QString(marked).remove(QChar(kWordJoiner)).remove(QChar(kZeroWidthSpace)), path)
        << "only invisible marks are added";
    const QString message = QStringLiteral("saved in the folder \"%1\" today.").arg(marked);
    EXPECT_EQ(lineBreaks(message),
              QStringLiteral("saved |in |the |folder |\"%1\" |today.").arg(QString::fromUtf8(c.lines)));
    // Quotation marks with a no-break space inside, as French writes them.
    EXPECT_EQ(lineBreaks(QStringLiteral("\u00ab\u00a0%1\u00a0\u00bb").arg(marked)),
              QStringLiteral("\u00ab\u00a0%1\u00a0\u00bb").arg(QString::fromUtf8(c.lines)));
  }
}
