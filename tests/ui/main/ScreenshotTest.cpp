#include <gtest/gtest.h>

#include <QImage>

#include "support/Windows.h"
#include "ui/about/frmAbout.h"
#include "ui/main/frmTable.h"

using namespace quillbee::test;

namespace {

QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

}  // namespace

TEST(ScreenshotTest, StudyMode) {
  ProgramWindows windows("0\r\n3,7\r\n0,0,1,0,-1\r\n0,4,1000\r\n");
  const QImage shot = screenshot(windows.main(), QStringLiteral("main-study"));
  EXPECT_EQ(at(shot, 3, 3), 0xFFFF80u);
}

TEST(ScreenshotTest, PracticeMode) {
  ProgramWindows windows("1\r\n3,7\r\n0,0,1,0,-1\r\n2,4,1000\r\n");
  const QImage shot = screenshot(windows.main(), QStringLiteral("main-practice"));
  EXPECT_EQ(at(shot, 3, 3), 0xFFFF80u);
}

TEST(ScreenshotTest, About) {
  ProgramWindows windows;
  const QImage shot = screenshot(windows.about(), QStringLiteral("about"));
  EXPECT_EQ(at(shot, 2, 330), 0xC0C0C0u);
}
