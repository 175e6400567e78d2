#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <iostream>
#include <vector>

#include "print/PdfTools.h"
#include "print/PrintServer.h"

using namespace quillbee::test;

namespace {

constexpr int kDpi = 100;

// The printable area of a paper ("Letter", "A4") in the queue's PPD, in points from the top
// left of the page; `paper` gets the paper's size.
QRectF printableArea(const QString& name, QSizeF* paperSize, QString* why) {
  QFile ppd(PrintServer::ppd());
  if (!ppd.open(QIODevice::ReadOnly)) {
    *why = "cannot read " + PrintServer::ppd();
    return {};
  }
  const QString text = QString::fromLatin1(ppd.readAll());
  const auto area =
      QRegularExpression(R"re(\*ImageableArea )re" + name + R"re(/[^:]*: "([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+)")re")
          .match(text);
  const auto paper =
      QRegularExpression(R"re(\*PaperDimension )re" + name + R"re(/[^:]*: "([\d.]+) ([\d.]+)")re").match(text);
  if (!area.hasMatch() || !paper.hasMatch()) {
    *why = "no " + name + " size in " + PrintServer::ppd();
    return {};
  }
  const double height = paper.captured(2).toDouble();
  *paperSize = QSizeF(paper.captured(1).toDouble(), height);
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

// A box or a notice that came up in the probe.
struct ProbeBox {
  QString kind;  // "box" or "notice"
  QString objectName;
  qint64 shownAfterMs = 0;
  QString text;
  QString informativeText;
};

struct ProbeRun {
  bool finished = false;
  int exitCode = -1;
  QString output;
  std::vector<ProbeBox> boxes;  // the message boxes, in order
  std::vector<ProbeBox> notices;
};

// Presses the worksheet button in the program's windows, in a process of its own that talks to
// `server`, and answers the boxes after the confirmation with `answers` ("accept", "reject");
// "Save as PDF..." saves to `savePath`.
// `options` go on the probe's command line after them, and `environment` ("NAME=value") into its
// environment.
ProbeRun runProbe(const QString& server, const QStringList& answers = {}, const QString& savePath = QString(),
                  const QStringList& options = {}, const QStringList& environment = {}) {
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("CUPS_SERVER", server);
  env.insert("QT_QPA_PLATFORM", "offscreen");
  for (const QString& entry : environment) env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
  probe.setProcessEnvironment(env);
  QStringList arguments = answers;
  if (!savePath.isEmpty()) arguments << "--save" << savePath;
  arguments << options;
  probe.start(QStringLiteral(QUILLBEE_PRINT_PROBE), arguments);
  ProbeRun run;
  if (!probe.waitForStarted(10000)) {
    run.output = probe.errorString();
    return run;
  }
  run.finished = probe.waitForFinished(120000);
  if (!run.finished) {
    probe.kill();
    probe.waitForFinished(2000);
  }
  run.exitCode = probe.exitCode();
  const QString out = QString::fromUtf8(probe.readAllStandardOutput());
  run.output = out + QString::fromLocal8Bit(probe.readAllStandardError());
  for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList f = line.split(u'\t');
    if (f.size() < 4) continue;
    ProbeBox box{f[0], f[1], f[2].toLongLong(), QString(f[3]).replace("\\n", "\n"),
                 f.size() > 4 ? QString(f[4]).replace("\\n", "\n") : QString()};
    (box.kind == "notice" ? run.notices : run.boxes).push_back(box);
  }
  return run;
}

// The boxes after the confirmation, for a failure message.
std::string boxesAfterConfirmation(const ProbeRun& run) {
  std::string text;
  for (std::size_t i = 1; i < run.boxes.size(); ++i) {
    text += (run.boxes[i].objectName + ": " + run.boxes[i].text + " " + run.boxes[i].informativeText).toStdString();
    text += "\n";
  }
  return text;
}

bool needsRoot() { return geteuid() != 0; }
constexpr const char* kNeedsRoot =
    "a print server with a real queue needs root: the cups-pdf backend runs only under a cupsd started as root";

// Presses the worksheet button in the program's windows, in a process of its own that talks to
// this test's print server, and checks the page that the cups-pdf queue makes of it: on the
// queue's own paper, whatever the system's paper is, the frame over its printable area.
TEST(CupsPrintTest, TheButtonPrintsTheGridOnTheDefaultPrintersOwnPaper) {
  if (geteuid() != 0)
    GTEST_SKIP() << "the real print needs root: the cups-pdf backend runs only under a cupsd started as root";
  struct Case {
    const char* queuePaper;
    const char* systemPaper;  // PAPERSIZE for the program
  };
  for (const Case& c : {Case{"Letter", "a4"}, Case{"A4", "letter"}}) {
    SCOPED_TRACE(c.queuePaper);
    PrintServer server;
    QString why;
    ASSERT_TRUE(server.start(&why)) << "cannot start a CUPS server for the print test: " << why.toStdString();
    ASSERT_EQ(server.setPaper(c.queuePaper), QString());

    const ProbeRun probe = runProbe(server.socket(), {}, {}, {}, {QStringLiteral("PAPERSIZE=") + c.systemPaper});
    ASSERT_TRUE(probe.finished) << "the program did not come back from printing";
    ASSERT_EQ(probe.exitCode, 0) << probe.output.toStdString() << server.errors().toStdString();
    EXPECT_EQ(probe.boxes.size(), 1u) << "no box after the confirmation: " << boxesAfterConfirmation(probe);
    ASSERT_EQ(probe.notices.size(), 1u) << "a notice says that the page is on its way";
    EXPECT_EQ(probe.notices[0].objectName, "printingWorksheet");

    const QString pdf = server.waitForPdf(60000, &why);
    ASSERT_FALSE(pdf.isEmpty()) << why.toStdString();
    const auto info = pdfInfo(pdf, &why);
    ASSERT_TRUE(info) << why.toStdString();
    EXPECT_EQ(info->pages, 1);
    QSizeF paper;
    const QRectF area = printableArea(c.queuePaper, &paper, &why);
    ASSERT_FALSE(area.isEmpty()) << why.toStdString();
    EXPECT_NEAR(info->pageSize.width(), paper.width(), 1);
    EXPECT_NEAR(info->pageSize.height(), paper.height(), 1);

    const QImage page = pdfPageImage(pdf, kDpi, &why);
    ASSERT_FALSE(page.isNull()) << why.toStdString();
    const double px = kDpi / 72.0;
    auto x = [&](double unit) { return (area.left() + unit * area.width() / 850) * px; };
    auto y = [&](double unit) { return (area.top() + unit * area.height() / 1100) * px; };
    ASSERT_GE(page.width(), x(850) - 2);
    ASSERT_GE(page.height(), y(1100) - 2);
    page.save(QStringLiteral(QUILLBEE_STAGE_DIR "/../screenshots/cups-worksheet-%1.png").arg(c.queuePaper));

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
}

// A printer that does not take the page: the program says that it was not printed, offers the
// PDF and saves it; the queue never prints it.
TEST(CupsPrintTest, APrintThatDoesNotReachThePrinterSaysSoAndOffersThePdf) {
  if (needsRoot()) GTEST_SKIP() << kNeedsRoot;
  struct Case {
    const char* what;
    QString program;
    QStringList arguments;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"a printer that refuses jobs", "cupsreject", {"PDF"}, "is not taking any work"},
      // It says it takes jobs, but the server turns this user's job away when it comes.
      {"a printer this user may not print on", "lpadmin", {"-p", "PDF", "-u", "deny:root"}, "did not take"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrintServer server;
    QString why;
    ASSERT_TRUE(server.start(&why)) << "cannot start a CUPS server for the print test: " << why.toStdString();
    ASSERT_EQ(server.command(c.program, c.arguments), QString());
    QTemporaryDir folder;
    const QString saved = folder.filePath("sheet.pdf");

    const ProbeRun probe = runProbe(server.socket(), {"accept"}, saved);
    ASSERT_TRUE(probe.finished) << "the program did not come back from printing";
    ASSERT_EQ(probe.exitCode, 0) << probe.output.toStdString();
    ASSERT_EQ(probe.boxes.size(), 3u) << boxesAfterConfirmation(probe);
    const ProbeBox& notPrinted = probe.boxes[1];
    EXPECT_EQ(notPrinted.objectName, "worksheetNotPrinted");
    EXPECT_TRUE(notPrinted.text.contains(c.says)) << notPrinted.text.toStdString();
    EXPECT_TRUE(notPrinted.text.contains("\"PDF\"")) << "names the printer: " << notPrinted.text.toStdString();
    EXPECT_TRUE(notPrinted.text.contains("not printed")) << notPrinted.text.toStdString();
    EXPECT_TRUE(notPrinted.informativeText.contains("PDF"));
    EXPECT_EQ(probe.boxes[2].objectName, "worksheetSaved");
    std::cout << c.what << ": the message came " << notPrinted.shownAfterMs - probe.boxes[0].shownAfterMs
              << " ms after the confirmation\n";

    QString error;
    const auto info = pdfInfo(saved, &error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_EQ(info->pages, 1);
    QByteArray jobs;
    EXPECT_EQ(server.command("lpstat", {"-o"}, &jobs), QString());
    EXPECT_EQ(jobs.trimmed(), QByteArray()) << "no job waits in the queue";
    EXPECT_EQ(server.pdfs(), QStringList()) << "nothing was printed";
  }
}

// A paused printer keeps the job in its queue: the program says so, and the page prints once
// the printer is started again.
TEST(CupsPrintTest, APausedPrinterQueuesThePageAndTheProgramSaysSo) {
  if (needsRoot()) GTEST_SKIP() << kNeedsRoot;
  PrintServer server;
  QString why;
  ASSERT_TRUE(server.start(&why)) << "cannot start a CUPS server for the print test: " << why.toStdString();
  ASSERT_EQ(server.command("cupsdisable", {"PDF"}), QString());

  const ProbeRun probe = runProbe(server.socket());
  ASSERT_TRUE(probe.finished) << "the program did not come back from printing";
  ASSERT_EQ(probe.exitCode, 0) << probe.output.toStdString();
  ASSERT_EQ(probe.boxes.size(), 2u) << boxesAfterConfirmation(probe);
  const ProbeBox& queued = probe.boxes[1];
  EXPECT_EQ(queued.objectName, "worksheetQueued");
  EXPECT_TRUE(queued.text.contains("\"PDF\" is paused")) << queued.text.toStdString();
  EXPECT_TRUE(queued.text.contains("waiting in its queue")) << queued.text.toStdString();
  std::cout << "a paused printer: the message came " << queued.shownAfterMs - probe.boxes[0].shownAfterMs
            << " ms after the confirmation\n";

  QByteArray jobs;
  ASSERT_EQ(server.command("lpstat", {"-o"}, &jobs), QString());
  EXPECT_EQ(jobs.count('\n'), 1) << "one job waits: " << jobs.toStdString();
  EXPECT_EQ(server.pdfs(), QStringList());
  ASSERT_EQ(server.command("cupsenable", {"PDF"}), QString());
  const QString pdf = server.waitForPdf(60000, &why);
  EXPECT_FALSE(pdf.isEmpty()) << why.toStdString();
}

// A print server that stops during a print and wakes only after the program has given up on
// it. Stopped right after it said which printer is the default, before any job: the program
// says that the page was not printed, and no job of it is ever printed. Stopped as the page
// began to go to it: the program says that it may still print, and it does.
TEST(CupsPrintTest, AServerThatStopsAcrossTheLimitPrintsOnlyWhatTheMessageSaysMayPrint) {
  if (needsRoot()) GTEST_SKIP() << kNeedsRoot;
  struct Case {
    const char* stopAt;
    const char* says;
    bool prints;
  };
  const std::vector<Case> cases = {
      {"found", "The printing service does not answer, so the worksheet was not printed.", false},
      {"sending", "The printing service did not answer in time. The page may still print when it does.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stopAt);
    PrintServer server;
    QString why;
    ASSERT_TRUE(server.start(&why)) << "cannot start a CUPS server for the print test: " << why.toStdString();
    const pid_t cupsd = static_cast<pid_t>(server.pid());
    ASSERT_GT(cupsd, 0);
    struct Wake {
      pid_t pid;
      ~Wake() { ::kill(pid, SIGCONT); }
    } wake{cupsd};

    // The probe wakes the server once the boxes are answered and stays four seconds more: time
    // enough for a print that went on to reach the printer.
    const ProbeRun probe =
        runProbe(server.socket(), {"reject"}, {}, {"--limit", "1500", "--stop-at", c.stopAt, QString::number(cupsd)});
    ASSERT_TRUE(probe.finished) << "the program did not come back from printing";
    ASSERT_EQ(probe.exitCode, 0) << probe.output.toStdString();
    ASSERT_EQ(probe.boxes.size(), 2u) << boxesAfterConfirmation(probe);
    ASSERT_EQ(probe.notices.size(), 1u);
    const ProbeBox& box = probe.boxes[1];
    EXPECT_EQ(box.objectName, "worksheetNotPrinted");
    EXPECT_EQ(box.text, c.says);
    const qint64 waited = box.shownAfterMs - probe.notices[0].shownAfterMs;
    EXPECT_GE(waited, 1400) << "the program waits its limit";
    EXPECT_LT(waited, 4000) << "and no longer";
    std::cout << "a server stopped across the limit (" << c.stopAt << "): the message came " << waited
              << " ms after the notice\n";

    if (c.prints) {
      EXPECT_FALSE(server.waitForPdf(60000, &why).isEmpty()) << why.toStdString();
    } else {
      QByteArray jobs;
      EXPECT_EQ(server.command("lpstat", {"-W", "not-completed", "-o"}, &jobs), QString());
      EXPECT_EQ(jobs.trimmed(), QByteArray()) << "a job waits to be printed: " << jobs.toStdString();
      EXPECT_EQ(server.pdfs(), QStringList()) << "a page was printed after the message";
    }
  }
}

// LPDEST, PRINTER, the user's lpoptions or the system's naming a printer the server does not
// have: the message names it, though the server has a default printer of its own, and the PDF is
// offered.
TEST(CupsPrintTest, AMissingPrinterThatTheUserAsksForIsNamed) {
  if (needsRoot()) GTEST_SKIP() << kNeedsRoot;
  PrintServer server;
  QString why;
  ASSERT_TRUE(server.start(&why)) << "cannot start a CUPS server for the print test: " << why.toStdString();
  QTemporaryDir home, serverRoot;
  ASSERT_TRUE(QDir(home.path()).mkdir(".cups"));
  const auto write = [](const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
  };
  ASSERT_TRUE(write(home.filePath(".cups/lpoptions"), "Dest PDF sides=one-sided\nDefault Classroom2/duplex\n"));
  ASSERT_TRUE(write(serverRoot.filePath("lpoptions"), "Default Classroom2\n"));
  const struct {
    const char* name;
    QStringList environment;
  } cases[] = {
      {"LPDEST", {"LPDEST=Classroom2"}},
      {"PRINTER", {"PRINTER=Classroom2"}},
      {"the user's lpoptions", {"HOME=" + home.path()}},
      {"the system's lpoptions", {"CUPS_SERVERROOT=" + serverRoot.path()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProbeRun probe = runProbe(server.socket(), {"reject"}, {}, {}, c.environment);
    ASSERT_TRUE(probe.finished) << "the program did not come back from printing";
    ASSERT_EQ(probe.boxes.size(), 2u) << boxesAfterConfirmation(probe);
    const ProbeBox& box = probe.boxes[1];
    EXPECT_EQ(box.objectName, "worksheetNotPrinted");
    EXPECT_EQ(box.text,
              "This computer is set to print on \"Classroom2\", but there is no printer of that name, so the "
              "worksheet cannot be printed.");
    EXPECT_TRUE(box.informativeText.contains("PDF")) << box.informativeText.toStdString();
  }
  EXPECT_EQ(server.pdfs(), QStringList());
}

// A queue that holds every job it takes until someone releases it (job-hold-until-default
// indefinite): the program says the page waits there for that, and it prints once released.
TEST(CupsPrintTest, AQueueThatHoldsItsJobsKeepsThePageAndTheProgramSaysSo) {
  if (needsRoot()) GTEST_SKIP() << kNeedsRoot;
  PrintServer server;
  QString why;
  ASSERT_TRUE(server.start(&why)) << "cannot start a CUPS server for the print test: " << why.toStdString();
  ASSERT_EQ(server.command("lpadmin", {"-p", "PDF", "-o", "job-hold-until-default=indefinite"}), QString());

  const ProbeRun probe = runProbe(server.socket());
  ASSERT_TRUE(probe.finished) << "the program did not come back from printing";
  ASSERT_EQ(probe.exitCode, 0) << probe.output.toStdString();
  ASSERT_EQ(probe.boxes.size(), 2u) << boxesAfterConfirmation(probe);
  const ProbeBox& held = probe.boxes[1];
  EXPECT_EQ(held.objectName, "worksheetHeld");
  EXPECT_EQ(held.text, "The worksheet is waiting in the print queue of \"PDF\" until someone releases it.");
  EXPECT_EQ(held.informativeText, "It will print once it has been released.");

  QByteArray jobs;
  ASSERT_EQ(server.command("lpstat", {"-o"}, &jobs), QString());
  ASSERT_EQ(jobs.count('\n'), 1) << "one job waits: " << jobs.toStdString();
  EXPECT_EQ(server.pdfs(), QStringList());
  const QString job = QString::fromUtf8(jobs.split(' ').constFirst());
  ASSERT_EQ(server.command("lp", {"-i", job, "-H", "resume"}), QString());
  EXPECT_FALSE(server.waitForPdf(60000, &why).isEmpty()) << why.toStdString();
}

}  // namespace
