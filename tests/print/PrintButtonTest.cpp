#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <future>
#include <iostream>
#include <map>

#include "core/base/Format.h"
#include "core/base/Random.h"
#include "core/base/RegularFile.h"
#include "core/options/Globals.h"
#include "print/ModalAnswerer.h"
#include "print/PdfTools.h"
#include "print/PrintServer.h"
#include "support/LineBreaks.h"
#include "support/PaperLocales.h"
#include "support/Processes.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedRandom.h"
#include "support/TmpfsMount.h"
#include "support/Windows.h"
#include "ui/desktop/BusyWait.h"
#include "ui/desktop/Translations.h"
#include "ui/desktop/WorksheetPrinter.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/ThreeDButton.h"

using namespace quillbee;
using namespace quillbee::test;

namespace {

using Answer = ModalAnswerer::Answer;

void keepPicture(const ModalAnswerer::Seen& box, const QString& name) {
  const QString dir = QStringLiteral(QUILLBEE_STAGE_DIR "/../screenshots");
  QDir().mkpath(dir);
  box.picture.save(dir + u'/' + name + QStringLiteral(".png"));
}

// Counts the paints a window gets while `when` holds.
class PaintCounter : public QObject {
 public:
  PaintCounter(QWidget& window, std::function<bool()> when) : when_(std::move(when)) {
    window.installEventFilter(this);
  }
  int count() const { return count_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && when_()) ++count_;
    return false;
  }

 private:
  std::function<bool()> when_;
  int count_ = 0;
};

// A message's text without the invisible marks that say where its paths may break.
QString withoutMarks(QString text) { return text.remove(QChar(kWordJoiner)).remove(QChar(kZeroWidthSpace)); }

// Practice mode with the factor Random (the program ticks multiplication alone).
const QByteArray kPracticeRandom("1\r\n3,1\r\n0,0,1,0,-1\r\n0,4,1000\r\n");

class PrintButtonTest : public ::testing::Test {
 protected:
  void TearDown() override {
    setWorksheetPrinterSource(nullptr);
    setWorksheetSaveAsker(nullptr);
  }

  frmTable& window() { return windows_.main(); }
  TempFolder& folder() { return windows_.folder(); }
  int ended() const { return windows_.ended(); }

  void press() { QTest::mouseClick(window().cmdPrint, Qt::LeftButton); }

  // After the boxes are gone the window takes clicks again: nothing modal is left up, and the
  // button brings up its confirmation once more.
  void expectUsable() {
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy pointer is gone";
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(ended(), 0) << "the program must not end";
    ModalAnswerer again({Answer::Reject});
    press();
    ASSERT_EQ(again.seen().size(), 1u);
    EXPECT_EQ(again.seen()[0].objectName, "confirmWorksheet");
  }

  // Saving goes to `path` and remembers what the program suggested.
  void saveTo(const QString& path) {
    setWorksheetSaveAsker([this, path](QWidget*, const QString& suggested) {
      suggested_ = suggested;
      return path;
    });
  }

  QString suggested_;

 private:
  ProgramWindows windows_{kPracticeRandom};
};

TEST_F(PrintButtonTest, ConfirmationListsWhatWillBePrintedAndCancelPrintsNothing) {
  frmTable& w = window();
  int printersAsked = 0;
  setWorksheetPrinterSource([&] {
    ++printersAsked;
    return std::unique_ptr<QPrinter>();
  });
  const auto types = gPracticeTypes;
  const auto factor = gPracticeFactor;
  {
    ScriptedRandom random({0.5});
    ModalAnswerer answerer({Answer::Reject});
    press();
    ASSERT_EQ(answerer.seen().size(), 1u);
    const auto& box = answerer.seen()[0];
    keepPicture(box, QStringLiteral("print-confirmation"));
    EXPECT_EQ(box.title, "Print Worksheet");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.standardButtons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(
        box.text,
        "Problems on Worksheet:\n\nMultiplication (x)\nFactor: Random\n\nMake sure printer is on-line and ready.");
    EXPECT_EQ(random.drawsTaken(), 0u) << "no problems are chosen";
  }
  EXPECT_EQ(printersAsked, 0);
  EXPECT_EQ(gPracticeTypes, types);
  EXPECT_EQ(gPracticeFactor, factor);
  EXPECT_TRUE(w.chkType[2]->isChecked());
  EXPECT_TRUE(w.optFactor[0]->isChecked());
  EXPECT_EQ(w.mTypeCount, 1);

  // The box lists the ticked boxes as they stand and the chosen factor.
  w.chkType[3]->setChecked(true);
  w.optFactor[8]->click();
  ModalAnswerer answerer({Answer::Reject});
  press();
  ASSERT_EQ(answerer.seen().size(), 1u);
  EXPECT_EQ(answerer.seen()[0].text,
            "Problems on Worksheet:\n\nMultiplication (x)\nDivision (/)\nFactor: 7\n\n"
            "Make sure printer is on-line and ready.");
  EXPECT_EQ(printersAsked, 0);
}

TEST_F(PrintButtonTest, WithNoPrinterItSaysSoAndSavesThePageAsPdf) {
  // No print server answers in this test program, so there is no default printer.
  const ScopedEnv paper("PAPERSIZE", "letter");
  window();
  const QString path = folder().file(QStringLiteral("sheet.pdf"));
  saveTo(path);
  {
    ModalAnswerer answerer({Answer::Accept, Answer::Accept, Answer::Accept});
    press();
    ASSERT_EQ(answerer.seen().size(), 3u);
    const auto& box = answerer.seen()[1];
    keepPicture(box, QStringLiteral("print-no-printer"));
    EXPECT_EQ(box.title, "Print Worksheet");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_TRUE(box.text.contains("No printer")) << box.text.toStdString();
    EXPECT_TRUE(box.informativeText.contains("PDF")) << box.informativeText.toStdString();
    EXPECT_TRUE(box.buttons.contains("&Save as PDF...")) << box.buttons.join(", ").toStdString();
    // Once saved, one box says where the file went, by its name and its folder.
    const auto& saved = answerer.seen()[2];
    keepPicture(saved, QStringLiteral("print-saved"));
    EXPECT_EQ(saved.objectName, "worksheetSaved");
    EXPECT_EQ(saved.icon, QMessageBox::Information);
    EXPECT_EQ(withoutMarks(saved.text),
              "The worksheet was saved as \"sheet.pdf\" in the folder \"" + QFileInfo(path).absolutePath() + "\".");
    EXPECT_EQ(saved.buttons, QStringList{"OK"});
  }
  EXPECT_EQ(suggested_, defaultWorksheetPdfPath());
  EXPECT_TRUE(suggested_.endsWith("/Quillbee worksheet.pdf")) << suggested_.toStdString();
  QString error;
  const auto info = pdfInfo(path, &error);
  ASSERT_TRUE(info) << error.toStdString();
  EXPECT_EQ(info->pages, 1);
  EXPECT_EQ(info->pageSize, QSizeF(612, 792)) << "US Letter";
  expectUsable();
}

// In every language the box that says where the page went breaks its lines in the folder's path
// only after a folder's name: the quotation marks keep the path's first and last characters,
// the leading "/" keeps the first name, and each name stays whole, spaces and hyphens and all.
TEST(WorksheetSavedTest, TheFoldersPathBreaksOnlyAfterAFoldersNameInEveryLanguage) {
  for (const QString& language : QStringList{QStringLiteral("en")} + translatedLanguages()) {
    SCOPED_TRACE(language.toStdString());
    ScopedLanguage lang(language);
    ProgramWindows windows(kPracticeRandom);
    windows.main();
    const QString folder = windows.folder().path() + QStringLiteral("Fichas de trabalho/3.\u00ba-ano");
    ASSERT_TRUE(QDir().mkpath(folder));
    setWorksheetSaveAsker([&](QWidget*, const QString&) { return folder + QStringLiteral("/sheet.pdf"); });
    ModalAnswerer answerer({Answer::Accept, Answer::Accept, Answer::Accept});
    QTest::mouseClick(windows.main().cmdPrint, Qt::LeftButton);
    setWorksheetSaveAsker(nullptr);
    ASSERT_EQ(answerer.seen().size(), 3u);
    const auto& saved = answerer.seen()[2];
    ASSERT_EQ(saved.objectName, "worksheetSaved");
    keepPicture(saved, QStringLiteral("print-saved-") + language);
    const QString placeholder(QChar(0xe000));
    const QString marks = quotedText(placeholder);
    const QString open = marks.section(placeholder, 0, 0), close = marks.section(placeholder, 1);
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    const QString lines = u'/' + absolute.split(u'/', Qt::SkipEmptyParts).join(QStringLiteral("/|"));
    EXPECT_TRUE(lineBreaks(saved.text).contains(open + lines + close))
        << lineBreaks(saved.text).toStdString() << " holds no " << (open + lines + close).toStdString();
    EXPECT_TRUE(lineBreaks(saved.text).contains(open + QStringLiteral("sheet.pdf") + close))
        << lineBreaks(saved.text).toStdString();
  }
}

TEST_F(PrintButtonTest, AFailedPrintSaysSoAndAFailedSaveToo) {
  window();
  // A printer that cannot take the page: its output goes to a folder that does not exist.
  const QString nowhere = folder().file(QStringLiteral("no-such-folder/sheet.pdf"));
  setWorksheetPrinterSource([&] {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(nowhere);
    return printer;
  });
  {
    ModalAnswerer answerer({Answer::Accept, Answer::Reject});
    press();
    ASSERT_EQ(answerer.seen().size(), 2u);
    EXPECT_TRUE(answerer.seen()[1].text.contains("could not be printed")) << answerer.seen()[1].text.toStdString();
    EXPECT_TRUE(answerer.seen()[1].informativeText.contains("PDF"));
  }
  // Saving where no file can be written says so too.
  saveTo(nowhere);
  {
    ModalAnswerer answerer({Answer::Accept, Answer::Accept, Answer::Accept});
    press();
    ASSERT_EQ(answerer.seen().size(), 3u);
    const auto& box = answerer.seen()[2];
    EXPECT_EQ(box.objectName, "worksheetNotSaved");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(withoutMarks(box.text),
              "The worksheet could not be saved as \"" + nowhere + "\": that folder does not exist.");
    EXPECT_EQ(box.informativeText, "Choose a folder you can write to and try again.");
  }
  EXPECT_FALSE(QFileInfo::exists(nowhere));
  expectUsable();
}

TEST_F(PrintButtonTest, TheSaveDialogSuggestsTheWorksheetInTheDocumentsFolder) {
  window();
  ModalAnswerer answerer({Answer::Accept, Answer::Accept, Answer::Reject});
  press();
  ASSERT_EQ(answerer.seen().size(), 3u);
  const auto& dialog = answerer.seen()[2];
  EXPECT_EQ(dialog.className, "QFileDialog");
  EXPECT_EQ(dialog.title, "Save Worksheet as PDF");
  ASSERT_EQ(dialog.selectedFiles.size(), 1);
  EXPECT_EQ(dialog.selectedFiles[0], defaultWorksheetPdfPath());
  expectUsable();
}

// A print server that takes the connection and never answers: the program gives it a few
// seconds with a notice up, then says so and offers the PDF, which it saves without asking the
// server anything. Meanwhile the window repaints but takes no click.
TEST_F(PrintButtonTest, APrintServerThatNeverAnswersIsGivenAFewSecondsThenThePdfIsOffered) {
  SilentPrintServer silent;
  ASSERT_TRUE(silent.ok()) << "cannot make a socket for the silent print server";
  ScopedEnv server("CUPS_SERVER", QFile::encodeName(silent.socket()).constData());
  frmTable& w = window();
  const QString path = folder().file(QStringLiteral("sheet.pdf"));
  saveTo(path);

  // While the notice is up, every half second: a click on Start, and a request to repaint.
  const QPoint start = w.cmdStart->mapTo(&w, w.cmdStart->rect().center());
  auto noticeUp = [] {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->objectName() == QLatin1String("printingWorksheet");
  };
  int clicks = 0;
  QTimer poke;
  poke.setInterval(500);
  QObject::connect(&poke, &QTimer::timeout, [&] {
    if (!noticeUp()) return;
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, start);
    ++clicks;
    w.update();
  });
  PaintCounter paints(w, noticeUp);
  poke.start();
  {
    ModalAnswerer answerer({Answer::Accept, Answer::Accept, Answer::Accept});
    press();
    ASSERT_EQ(answerer.notices().size(), 1u);
    const auto& notice = answerer.notices()[0];
    keepPicture(notice, QStringLiteral("print-waiting"));
    EXPECT_EQ(notice.title, "Print Worksheet");
    EXPECT_EQ(notice.text, "Sending the worksheet to the printer...");
    ASSERT_EQ(answerer.seen().size(), 3u);
    const auto& box = answerer.seen()[1];
    EXPECT_EQ(box.objectName, "worksheetNotPrinted");
    EXPECT_EQ(box.text, "The printing service does not answer, so the worksheet was not printed.");
    EXPECT_TRUE(box.informativeText.contains("PDF"));
    // A few seconds, not the minutes the server's library would wait on its own.
    const qint64 waited = box.shownAfterMs - notice.shownAfterMs;
    std::cout << "a print server that never answers: the message came "
              << box.shownAfterMs - answerer.seen()[0].shownAfterMs << " ms after the confirmation\n";
    EXPECT_GT(waited, 3000);
    EXPECT_LT(waited, 10000);
    EXPECT_EQ(answerer.seen()[2].objectName, "worksheetSaved");
  }
  poke.stop();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy pointer is gone";
  EXPECT_GT(clicks, 4);
  EXPECT_EQ(w.run.mRunning(), 0) << "no click on Start got through while the notice was up";
  EXPECT_GT(paints.count(), 4) << "the window repaints while it waits";
  QString error;
  const auto info = pdfInfo(path, &error);
  ASSERT_TRUE(info) << error.toStdString();
  EXPECT_EQ(info->pages, 1);
  // The same click, with no notice up, starts a run.
  QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, start);
  EXPECT_EQ(w.run.mRunning(), 1);
}

// A save that cannot be written whole says why in plain words and leaves no broken file behind;
// a good file already there stays as it was.
TEST_F(PrintButtonTest, ASaveToAFullOrReadOnlyDiskSaysWhyAndLeavesNoBrokenFile) {
  if (geteuid() != 0) GTEST_SKIP() << "a disk that really fills up is a small tmpfs, and mounting one needs root";
  window();
  enum class Then { Nothing, Fill, ReadOnly };
  struct Case {
    const char* what;
    const char* options;
    bool goodFileFirst;  // a good PDF was saved there before
    Then then;
    const char* reason;
    const char* advice;
  };
  const char* noRoom = "there is no room left on the disk.";
  const char* makeRoom = "Make some room on the disk, or choose another place, and try again.";
  const std::vector<Case> cases = {
      {"a disk too small for the page", "size=4k", false, Then::Nothing, noRoom, makeRoom},
      {"a full disk, over a good file", "size=64k", true, Then::Fill, noRoom, makeRoom},
      {"a disk that can only be read, over a good file", "size=64k", true, Then::ReadOnly,
       "that disk can only be read.", "Choose a folder you can write to and try again."},
  };
  const WorksheetPage earlier = makeWorksheetPage({true, false, false, false}, 1, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir mountPoint;
    TmpfsMount disk(mountPoint.path(), QString::fromLatin1(c.options));
    ASSERT_TRUE(disk.ok()) << disk.why().toStdString();
    const QString path = mountPoint.filePath(QStringLiteral("sheet.pdf"));
    QByteArray good;
    if (c.goodFileFirst) {
      ASSERT_FALSE(saveWorksheetPdf(path, earlier).has_value());
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      good = file.readAll();
    }
    if (c.then == Then::Fill) {
      ASSERT_TRUE(disk.fillBytes());
    }
    if (c.then == Then::ReadOnly) {
      ASSERT_TRUE(disk.remountReadOnly());
    }
    const QStringList before =
        QDir(mountPoint.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    saveTo(path);
    ModalAnswerer answerer({Answer::Accept, Answer::Accept, Answer::Accept});
    press();
    ASSERT_EQ(answerer.seen().size(), 3u);
    const auto& box = answerer.seen()[2];
    if (c.then == Then::Fill) keepPicture(box, QStringLiteral("print-disk-full"));
    EXPECT_EQ(box.objectName, "worksheetNotSaved");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(withoutMarks(box.text), "The worksheet could not be saved as \"" + path + "\": " + c.reason);
    EXPECT_EQ(box.informativeText, c.advice);
    std::cout << c.what << ": the message came " << box.shownAfterMs - answerer.seen()[1].shownAfterMs
              << " ms after Save as PDF\n";

    EXPECT_EQ(QDir(mountPoint.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before)
        << "nothing is left behind";
    QFile file(path);
    if (c.goodFileFirst) {
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_TRUE(file.readAll() == good) << "the good file stays as it was";
    } else {
      EXPECT_FALSE(file.exists()) << "no broken file, " << file.size() << " bytes";
    }
  }
}

// A name that belongs to something other than a file is left alone: a named pipe would hold a
// writer up for good, a folder cannot be a PDF.
TEST_F(PrintButtonTest, ASaveOverSomethingThatIsNotAFileLeavesItAlone) {
  window();
  const QString pipe = folder().file(QStringLiteral("pipe.pdf"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString folderNamed = folder().file(QStringLiteral("folder.pdf"));
  ASSERT_TRUE(QDir().mkdir(folderNamed));
  for (const QString& path : {pipe, folderNamed}) {
    SCOPED_TRACE(path.toStdString());
    saveTo(path);
    ModalAnswerer answerer({Answer::Accept, Answer::Accept, Answer::Accept});
    press();
    ASSERT_EQ(answerer.seen().size(), 3u);
    EXPECT_EQ(withoutMarks(answerer.seen()[2].text), "The worksheet could not be saved as \"" + path +
                                                         "\": something that is not a file already has that name.");
    EXPECT_EQ(answerer.seen()[2].informativeText, "Choose another name and try again.");
  }
  EXPECT_EQ(pathKind(pipe).kind, FileKind::Pipe);
  EXPECT_EQ(pathKind(folderNamed).kind, FileKind::Folder);
  EXPECT_EQ(
      QDir(folder().path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter("quillbee-save"),
      QStringList());
}

// The PDF's name is a link that another user made, or that stands in a folder where another
// user could have put it: the save does not go through it, says why, and the link and the file
// it leads to stay as they were. Another user's own link needs root, to give it to that user.
TEST_F(PrintButtonTest, ASaveThroughALinkAnotherUserCouldHaveMadeLeavesBothFiles) {
  window();
  const QString mine = folder().file(QStringLiteral("mine.pdf"));
  folder().write(QStringLiteral("mine.pdf"), "a worksheet of the user's own");
  ASSERT_EQ(::chmod(QFile::encodeName(mine).constData(), 0600), 0);
  ASSERT_TRUE(QDir(folder().path()).mkdir(QStringLiteral("shared")));
  ASSERT_EQ(::chmod(QFile::encodeName(folder().file(QStringLiteral("shared"))).constData(), 0777), 0);
  const QString inShared = folder().file(QStringLiteral("shared/sheet.pdf"));
  const QString othersLink = folder().file(QStringLiteral("theirs.pdf"));
  ASSERT_EQ(::symlink(QFile::encodeName(mine).constData(), QFile::encodeName(inShared).constData()), 0);
  ASSERT_EQ(::symlink(QFile::encodeName(mine).constData(), QFile::encodeName(othersLink).constData()), 0);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(::lchown(QFile::encodeName(othersLink).constData(), kNobody, kNobody), 0);
  }
  for (const QString& path : root ? QStringList{inShared, othersLink} : QStringList{inShared}) {
    SCOPED_TRACE(path.toStdString());
    saveTo(path);
    ModalAnswerer answerer({Answer::Accept, Answer::Accept, Answer::Accept});
    press();
    ASSERT_EQ(answerer.seen().size(), 3u);
    EXPECT_EQ(answerer.seen()[2].objectName, "worksheetNotSaved");
    EXPECT_EQ(answerer.seen()[2].text, "The worksheet could not be saved as \"" + pathForMessage(path) +
                                           "\": that name is a link that another user made, or one in a folder "
                                           "that other users can change.");
    EXPECT_EQ(answerer.seen()[2].informativeText, "Choose another name and try again.");
    keepPicture(answerer.seen()[2], QStringLiteral("print-untrusted-link"));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
  }
  EXPECT_EQ(folder().read(QStringLiteral("mine.pdf")), "a worksheet of the user's own");
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(mine).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  if (!root) GTEST_SKIP() << "the row of another user's link needs root, to give a link to another user";
}

// ---- The page written by Qt as a PDF file ----

// A PDF page's size in points, with the page frame over all of it.
struct PdfPage {
  double width, height;
  double x(double unit) const { return unit * width / WorksheetPage::kWidth; }
  double y(double unit) const { return unit * height / WorksheetPage::kHeight; }
};

// The words inside box i (by their middle), as lines from the top, words left to right:
// "12|- 5" for 12 - 5, "8 56" for 56 / 8.
QString boxText(const std::vector<PdfWord>& words, const PdfPage& page, std::size_t i) {
  const double left = page.x(50 + 75 * static_cast<double>(i % 10)), right = left + page.x(75);
  const double top = page.y(110 + 95 * static_cast<double>(i / 10)), bottom = top + page.y(95);
  std::vector<PdfWord> inside;
  for (const PdfWord& w : words) {
    const double x = 0.5 * (w.xMin + w.xMax), y = 0.5 * (w.yMin + w.yMax);
    if (x > left && x < right && y > top && y < bottom) inside.push_back(w);
  }
  std::sort(inside.begin(), inside.end(), [](const PdfWord& a, const PdfWord& b) {
    return std::abs(a.yMin - b.yMin) > 2 ? a.yMin < b.yMin : a.xMin < b.xMin;
  });
  // Digits printed one by one touch each other: they make one number.
  QString text;
  for (std::size_t k = 0; k < inside.size(); ++k) {
    if (k > 0 && std::abs(inside[k].yMin - inside[k - 1].yMin) > 2) {
      text += u'|';
    } else if (k > 0 && inside[k].xMin - inside[k - 1].xMax > 1) {
      text += u' ';
    }
    text += inside[k].text;
  }
  return text;
}

// The saved PDF is on the system's paper, with the frame over the whole page: each axis by its
// own scale, the text at 12 points (the heading smaller where the paper is too narrow for it),
// every problem inside its box and the page. The paper locales are the C library's, made here.
TEST(WorksheetPdfTest, OnePageOnTheSystemsPaperWithTheHeadingTheSubtitleAndAllHundredProblems) {
  struct Case {
    const char* what;
    const char* paperSize;  // PAPERSIZE, or nullptr for none
    const char* lcPaper;    // LC_PAPER
    PdfPage page;
  };
  const PdfPage letter{612, 792}, a4{595.28, 841.89}, a5{419.53, 595.28};
  const std::vector<Case> cases = {
      {"PAPERSIZE=letter", "letter", "de_DE.UTF-8", letter},  {"PAPERSIZE=a4", "a4", "en_US.UTF-8", a4},
      {"LC_PAPER in the US", nullptr, "en_US.UTF-8", letter}, {"LC_PAPER in Germany", nullptr, "de_DE.UTF-8", a4},
      {"LC_PAPER in Canada", nullptr, "en_CA.UTF-8", letter}, {"PAPERSIZE=a5", "a5", "en_US.UTF-8", a5},
  };
  const PaperLocales locales({"en_US.UTF-8", "de_DE.UTF-8", "en_CA.UTF-8"});
  ASSERT_TRUE(locales.ok()) << locales.why().toStdString();
  Randomize();
  const WorksheetPage page = makeWorksheetPage({true, true, true, true}, 4, -1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScopedEnv paperSize("PAPERSIZE", c.paperSize), all("LC_ALL", nullptr), paper("LC_PAPER", c.lcPaper);
    const PdfPage& pdf = c.page;
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("worksheet.pdf"));
    ASSERT_FALSE(saveWorksheetPdf(path, page).has_value());
    if (c.paperSize && (c.page.width == letter.width || c.page.width == a5.width)) {
      const QString kept = QStringLiteral(QUILLBEE_STAGE_DIR "/../screenshots/worksheet%1.pdf")
                               .arg(c.page.width == a5.width ? QStringLiteral("-a5") : QString());
      QDir().mkpath(QFileInfo(kept).path());
      QFile::remove(kept);
      QFile::copy(path, kept);  // for people to look at
    }

    QString error;
    const auto info = pdfInfo(path, &error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_EQ(info->pages, 1);
    EXPECT_NEAR(info->pageSize.width(), pdf.width, 0.5);
    EXPECT_NEAR(info->pageSize.height(), pdf.height, 0.5);

    const std::vector<PdfWord> words = pdfWords(path, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The heading and the subtitle above the grid, from the left edge of the grid.
    std::map<int, std::vector<PdfWord>> lines;
    for (const PdfWord& w : words) {
      EXPECT_GE(w.xMin, pdf.x(50) - 1) << w.text.toStdString() << " lies within the grid's margins";
      EXPECT_LE(w.xMax, pdf.x(800) + 1) << w.text.toStdString();
      EXPECT_GE(w.yMin, pdf.y(40)) << w.text.toStdString();
      EXPECT_LE(w.yMax, pdf.y(1060)) << w.text.toStdString();
      if (w.yMax < pdf.y(110)) lines[static_cast<int>(w.yMin)].push_back(w);
    }
    ASSERT_EQ(lines.size(), 2u);
    QStringList heading, subtitle;
    for (const PdfWord& w : lines.begin()->second) heading << w.text;
    for (const PdfWord& w : lines.rbegin()->second) subtitle << w.text;
    EXPECT_EQ(heading.join(u' '), page.heading.simplified());
    EXPECT_EQ(subtitle.join(u' '), "Addition-Subtraction-Multiplication-Division, Factor: Random");
    const PdfWord& first = lines.begin()->second.front();
    const PdfWord& last = lines.begin()->second.back();
    EXPECT_NEAR(first.xMin, pdf.x(50), 1.5);
    EXPECT_NEAR(first.yMin, pdf.y(50), 3);
    EXPECT_LT(last.xMax, pdf.x(800)) << "the heading stays within the grid's width";
    const double character = (first.xMax - first.xMin) / static_cast<double>(first.text.size());
    if (pdf.width == a5.width) {
      // Too narrow for the heading at 12 points: smaller, but only as far as it must be.
      EXPECT_LT(character, 7.2 - 0.3);
      EXPECT_GT(last.xMax, pdf.x(800) - 8) << "the heading is smaller than it must be";
    } else {
      // 12 points on paper: a line of Courier is about 12 to 14 points high, 7.2 points a character.
      EXPECT_GT(first.yMax - first.yMin, 10);
      EXPECT_LT(first.yMax - first.yMin, 16);
      EXPECT_NEAR(character, 7.2, 0.3);
    }

    for (std::size_t i = 0; i < 100; ++i) {
      const WorksheetProblem& p = page.problems[i];
      const QString a = QString::number(p.first), b = QString::number(p.second);
      QString expected = p.op == Operation::Division ? b + u' ' + a : a + u'|' + operationSign(p.op) + u' ' + b;
      QString found = boxText(words, pdf, i);
      if (pdf.width == a5.width) {
        // A box there is too narrow for the reader to see the gap between a divisor and its dividend.
        expected.remove(u' ');
        found.remove(u' ');
      }
      EXPECT_EQ(found, expected) << "box " << i;
    }
  }
}

// ---- Waiting on a print that takes too long ----

// Work that is still going at the limit is left to end on its own: the wait comes back at the
// limit, and the work, holding only what it owns, ends later without harm.
TEST(BusyWaitTest, GivesUpAtTheLimitAndTheWorkEndsOnItsOwn) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<int> ended;
  std::future<int> result = ended.get_future();
  auto owned = std::make_shared<int>(7);
  ModalAnswerer answerer;
  QElapsedTimer clock;
  clock.start();
  const BusyEnd end = runWhileBusy(
      nullptr, "slowWork", "Slow", "Working...",
      [owned, released, &ended] {
        released.wait();
        ended.set_value(*owned);
      },
      std::chrono::milliseconds(300));
  const qint64 waited = clock.elapsed();
  EXPECT_EQ(end, BusyEnd::TimedOut);
  EXPECT_GE(waited, 300);
  EXPECT_LT(waited, 2000);
  ASSERT_EQ(answerer.notices().size(), 1u);
  EXPECT_EQ(answerer.notices()[0].text, "Working...");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the notice is gone";
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy pointer is gone";
  owned.reset();
  release.set_value();
  ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(result.get(), 7);

  // Work that ends in time comes back as soon as it ends.
  clock.restart();
  EXPECT_EQ(runWhileBusy(
                nullptr, "quickWork", "Quick", "Working...", [] {}, std::chrono::seconds(30)),
            BusyEnd::Done);
  EXPECT_LT(clock.elapsed(), 2000);
}

// An end signal during the wait (it tells every event loop to quit) ends the wait at once, with
// the pointer given back; the work goes on alone.
TEST(BusyWaitTest, TheEndOfTheProgramEndsTheWaitAtOnce) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  ModalAnswerer answerer;
  QTimer::singleShot(300, [] { QCoreApplication::exit(143); });
  QElapsedTimer clock;
  clock.start();
  const BusyEnd end = runWhileBusy(
      nullptr, "stuckWork", "Stuck", "Working...", [released] { released.wait(); }, std::chrono::seconds(30));
  const qint64 waited = clock.elapsed();
  release.set_value();
  EXPECT_EQ(end, BusyEnd::ProgramEnding);
  EXPECT_LT(waited, 1500);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy pointer is gone";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the notice is gone";
  // The program is not really ending here: an event loop of the application's own, ended at
  // once, lets the next loops run again.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  EXPECT_EQ(runWhileBusy(
                nullptr, "quickWork", "Quick", "Working...", [] {}, std::chrono::seconds(30)),
            BusyEnd::Done);
}

}  // namespace
