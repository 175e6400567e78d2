#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRadioButton>
#include <QtTest/QTest>
#include <algorithm>
#include <map>

#include "core/base/Random.h"
#include "core/options/Globals.h"
#include "print/ModalAnswerer.h"
#include "print/PdfTools.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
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
  window();
  const QString path = folder().file(QStringLiteral("sheet.pdf"));
  saveTo(path);
  {
    ModalAnswerer answerer({Answer::Accept, Answer::Accept});
    press();
    ASSERT_EQ(answerer.seen().size(), 2u);
    const auto& box = answerer.seen()[1];
    keepPicture(box, QStringLiteral("print-no-printer"));
    EXPECT_EQ(box.title, "Print Worksheet");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_TRUE(box.text.contains("No printer")) << box.text.toStdString();
    EXPECT_TRUE(box.informativeText.contains("PDF")) << box.informativeText.toStdString();
    EXPECT_TRUE(box.buttons.contains("&Save as PDF...")) << box.buttons.join(", ").toStdString();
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
    EXPECT_EQ(answerer.seen()[2].icon, QMessageBox::Warning);
    EXPECT_TRUE(answerer.seen()[2].text.contains("could not be saved")) << answerer.seen()[2].text.toStdString();
    EXPECT_TRUE(answerer.seen()[2].text.contains(nowhere));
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

// ---- The page written by Qt as a PDF file ----

// The PDF page is US Letter (612 x 792 points) with the page frame over all of it.
constexpr double kPointsPerUnit = 612.0 / 850.0;

// The words inside box i (by their middle), as lines from the top, words left to right:
// "12|- 5" for 12 - 5, "8 56" for 56 / 8.
QString boxText(const std::vector<PdfWord>& words, std::size_t i) {
  const double left = (50 + 75 * static_cast<double>(i % 10)) * kPointsPerUnit;
  const double top = (110 + 95 * static_cast<double>(i / 10)) * kPointsPerUnit;
  std::vector<PdfWord> inside;
  for (const PdfWord& w : words) {
    const double x = 0.5 * (w.xMin + w.xMax), y = 0.5 * (w.yMin + w.yMax);
    if (x > left && x < left + 75 * kPointsPerUnit && y > top && y < top + 95 * kPointsPerUnit) inside.push_back(w);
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

TEST(WorksheetPdfTest, OneLetterPageWithTheHeadingTheSubtitleAndAllHundredProblems) {
  Randomize();
  const WorksheetPage page = makeWorksheetPage({true, true, true, true}, 4, -1);
  TempFolder folder;
  const QString path = folder.file(QStringLiteral("worksheet.pdf"));
  ASSERT_TRUE(saveWorksheetPdf(path, page));
  const QString kept = QStringLiteral(QUILLBEE_STAGE_DIR "/../screenshots/worksheet.pdf");
  QDir().mkpath(QFileInfo(kept).path());
  QFile::remove(kept);
  QFile::copy(path, kept);  // for people to look at

  QString error;
  const auto info = pdfInfo(path, &error);
  ASSERT_TRUE(info) << error.toStdString();
  EXPECT_EQ(info->pages, 1);
  EXPECT_EQ(info->pageSize, QSizeF(612, 792));

  const std::vector<PdfWord> words = pdfWords(path, &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  // The heading and the subtitle above the grid, from the left edge of the grid.
  std::map<int, std::vector<PdfWord>> lines;
  for (const PdfWord& w : words) {
    if (w.yMax < 110 * kPointsPerUnit) lines[static_cast<int>(w.yMin)].push_back(w);
  }
  ASSERT_EQ(lines.size(), 2u);
  QStringList heading, subtitle;
  for (const PdfWord& w : lines.begin()->second) heading << w.text;
  for (const PdfWord& w : lines.rbegin()->second) subtitle << w.text;
  EXPECT_EQ(heading.join(u' '), page.heading.simplified());
  EXPECT_EQ(subtitle.join(u' '), "Addition-Subtraction-Multiplication-Division, Factor: Random");
  const PdfWord& first = lines.begin()->second.front();
  const PdfWord& last = lines.begin()->second.back();
  EXPECT_NEAR(first.xMin, 50 * kPointsPerUnit, 1.5);
  EXPECT_NEAR(first.yMin, 50 * kPointsPerUnit, 3);
  EXPECT_LT(last.xMax, 800 * kPointsPerUnit) << "the heading stays within the grid's width";
  // 12 points on paper: a line of Courier is about 12 to 14 points high, 7.2 points a character.
  EXPECT_GT(first.yMax - first.yMin, 10);
  EXPECT_LT(first.yMax - first.yMin, 16);
  EXPECT_NEAR((first.xMax - first.xMin) / static_cast<double>(first.text.size()), 7.2, 0.3);

  for (std::size_t i = 0; i < 100; ++i) {
    const WorksheetProblem& p = page.problems[i];
    const QString a = QString::number(p.first), b = QString::number(p.second);
    const QString expected = p.op == Operation::Division ? b + u' ' + a : a + u'|' + operationSign(p.op) + u' ' + b;
    EXPECT_EQ(boxText(words, i), expected) << "box " << i;
  }
}

}  // namespace
