#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "print/PdfTools.h"
#include "print/PrintServer.h"

using namespace quillbee::test;

namespace {

constexpr int kDpi = 100;

// The printable area of US Letter in the queue's PPD, in points from the top left of the page.
QRectF printableLetter(QString* why) {
  QFile ppd(PrintServer::ppd());
  if (!ppd.open(QIODevice::ReadOnly)) {
    *why = "cannot read " + PrintServer::ppd();
    return {};
  }
  const QString text = QString::fromLatin1(ppd.readAll());
  const auto area =
      QRegularExpression(R"re(\*ImageableArea Letter/[^:]*: "([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+)")re").match(text);
  const auto paper = QRegularExpression(R"re(\*PaperDimension Letter/[^:]*: "([\d.]+) ([\d.]+)")re").match(text);
  if (!area.hasMatch() || !paper.hasMatch()) {
    *why = "no Letter size in " + PrintServer::ppd();
    return {};
  }
  const double height = paper.captured(2).toDouble();
  const double x1 = area.captured(1).toDouble(), y1 = area.captured(2).toDouble();
  const double x2 = area.captured(3).toDouble(), y2 = area.captured(4).toDouble();
  return QRectF(x1, height - y2, x2 - x1, y2 - y1);
}

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 200; }

// The share of the points from `from` to `to` along a line (vertical at x, or horizontal at y)
// that are dark within two pixels of it.
double darkShare(const QImage& image, bool vertical, double at, double from, double to) {
  int dark = 0, all = 0;
  for (int t = static_cast<int>(from); t <= static_cast<int>(to); ++t, ++all) {
    for (int d = -2; d <= 2; ++d) {
      const int a = static_cast<int>(std::lround(at)) + d;
      if (vertical ? ::dark(image, a, t) : ::dark(image, t, a)) {
        ++dark;
        break;
      }
    }
  }
  return all ? static_cast<double>(dark) / all : 0;
}

// Presses the worksheet button in the program's windows, in a process of its own that talks to
// this test's print server, and checks the page that the cups-pdf queue makes of it.
TEST(CupsPrintTest, TheButtonPrintsTheGridOnTheDefaultPrinter) {
  if (geteuid() != 0)
    GTEST_SKIP() << "the real print needs root: the cups-pdf backend runs only under a cupsd started as root";
  PrintServer server;
  QString why;
  ASSERT_TRUE(server.start(&why)) << "cannot start a CUPS server for the print test: " << why.toStdString();

  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("CUPS_SERVER", server.socket());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  probe.setProcessEnvironment(env);
  probe.setProcessChannelMode(QProcess::MergedChannels);
  probe.start(QStringLiteral(QUILLBEE_PRINT_PROBE), {});
  ASSERT_TRUE(probe.waitForStarted(10000)) << probe.errorString().toStdString();
  ASSERT_TRUE(probe.waitForFinished(120000)) << "the program did not come back from printing";
  ASSERT_EQ(probe.exitCode(), 0) << probe.readAll().toStdString() << server.errors().toStdString();

  const QString pdf = server.waitForPdf(60000, &why);
  ASSERT_FALSE(pdf.isEmpty()) << why.toStdString();
  const auto info = pdfInfo(pdf, &why);
  ASSERT_TRUE(info) << why.toStdString();
  EXPECT_EQ(info->pages, 1);
  EXPECT_NEAR(info->pageSize.width(), 612, 1);
  EXPECT_NEAR(info->pageSize.height(), 792, 1);

  const QRectF area = printableLetter(&why);
  ASSERT_FALSE(area.isEmpty()) << why.toStdString();
  const QImage page = pdfPageImage(pdf, kDpi, &why);
  ASSERT_FALSE(page.isNull()) << why.toStdString();
  const double px = kDpi / 72.0;
  auto x = [&](double unit) { return (area.left() + unit * area.width() / 850) * px; };
  auto y = [&](double unit) { return (area.top() + unit * area.height() / 1100) * px; };
  ASSERT_GE(page.width(), x(850) - 2);
  ASSERT_GE(page.height(), y(1100) - 2);
  page.save(QStringLiteral(QUILLBEE_STAGE_DIR "/../screenshots/cups-worksheet.png"));

  // Eleven lines each way run the whole grid, where the frame puts them; just beside them
  // (inside the boxes, where no problem is written) the paper is blank.
  for (int k = 0; k <= 10; ++k) {
    const double vx = 50 + 75 * k, hy = 110 + 95 * k;
    EXPECT_GT(darkShare(page, true, x(vx), y(112), y(1058)), 0.95) << "vertical line " << k;
    EXPECT_GT(darkShare(page, false, y(hy), x(52), x(798)), 0.95) << "horizontal line " << k;
    if (k < 10) {
      EXPECT_LT(darkShare(page, true, x(vx + 6), y(112), y(1058)), 0.05) << "beside vertical line " << k;
      EXPECT_LT(darkShare(page, false, y(hy + 5), x(52), x(798)), 0.05) << "below horizontal line " << k;
    }
  }
  // Something is written in every box and in the heading.
  auto inked = [&](double left, double top, double right, double bottom) {
    for (int yy = static_cast<int>(y(top)); yy < static_cast<int>(y(bottom)); ++yy) {
      for (int xx = static_cast<int>(x(left)); xx < static_cast<int>(x(right)); ++xx) {
        if (dark(page, xx, yy)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(inked(50, 45, 400, 105)) << "the heading";
  for (int i = 0; i < 100; ++i) {
    const double left = 50 + 75 * (i % 10), top = 110 + 95 * (i / 10);
    EXPECT_TRUE(inked(left + 10, top + 8, left + 70, top + 80)) << "box " << i;
  }
}

}  // namespace
