#include "ui/desktop/WorksheetPrinter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <algorithm>

#include "core/base/Format.h"
#include "core/base/RegularFile.h"
#include "core/base/WritingDirection.h"
#include "ui/desktop/BusyWait.h"
#include "ui/desktop/PrintQueue.h"
#include "ui/widgets/ModalDialog.h"
#include "ui/widgets/PainterSurface.h"

namespace quillbee {

namespace {

// The title of the printer's messages, and the worksheet's name as a document and a file.
//: The title of the boxes of the printing: the box that says why the worksheet was not printed, and
//: those that follow it.
QString worksheetTitle() { return QCoreApplication::translate("WorksheetPrinter", "Print Worksheet"); }
//: The worksheet's name as a job in the printer's queue, and the name offered for the PDF file.
QString documentName() { return QCoreApplication::translate("WorksheetPrinter", "Quillbee worksheet"); }
constexpr double kScreenDpi = 96;  // pen widths are given in pixels of such a screen
// At this resolution a full Letter page is 8.5 x 1200 = 10200 by 11 x 1200 = 13200 device units,
// before margins.
constexpr int kPdfDpi = 1200;

QString askWithDialog(QWidget* parent, const QString& suggested) {
  //: The title of the dialog that saves the worksheet as a PDF file.
  QFileDialog dialog(parent, QCoreApplication::translate("WorksheetPrinter", "Save Worksheet as PDF"));
  dialog.setObjectName(QStringLiteral("saveWorksheetDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  //: The kind of file in the dialog that saves the worksheet as a PDF file: keep "(*.pdf)".
  dialog.setNameFilter(QCoreApplication::translate("WorksheetPrinter", "PDF files (*.pdf)"));
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.setDirectory(QFileInfo(suggested).absolutePath());
  dialog.selectFile(QFileInfo(suggested).fileName());
  if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

// Starts out empty, which makes printHere ask the print server. The reference lets the setter
// replace the stored function in place.
WorksheetPrinterSource& printerSource() {
  static WorksheetPrinterSource source;
  return source;
}

// Never holds an empty function, because setWorksheetSaveAsker puts askWithDialog in place of one;
// saveAsPdf therefore calls it without a check.
WorksheetSaveAsker& saveAsker() {
  static WorksheetSaveAsker ask = askWithDialog;
  return ask;
}

QString quoted(const QString& text) { return quotedText(text); }

// ---- Printing, on a thread of its own ----

std::chrono::milliseconds& printLimit() {
  static std::chrono::milliseconds limit = kPrintLimit;
  return limit;
}

std::function<void(PrintStep)>& printSteps() {
  static std::function<void(PrintStep)> step;
  return step;
}

struct PrintRun {
  enum class Outcome { Printed, NoPrinter, MissingPrinter, Refused, Silent, MayStillPrint, Failed, NotTaken, Ending };
  Outcome outcome = Outcome::Failed;
  QString printer;  // its name, where known
  bool paused = false;
  bool held = false;  // printed, the queue holds it until someone releases it
};

QByteArray pdfForQueue(const WorksheetPage& page, const std::optional<QueuePaper>& paper);

// Prints on a printer the test gave.
PrintRun printOn(std::unique_ptr<QPrinter> printer, const WorksheetPage& page) {
  PrintRun run;
  if (!printer) {
    run.outcome = PrintRun::Outcome::NoPrinter;
    return run;
  }
  run.printer = printer->printerName();
  run.outcome = renderWorksheet(*printer, page) ? PrintRun::Outcome::Printed : PrintRun::Outcome::Failed;
  return run;
}

// Everything that talks to the print server: which printer, its state and paper, the page as a
// PDF file on that paper, and the job.
PrintRun printHere(const WorksheetPage& page, const WorksheetPrinterSource& source, JobHandOver& handOver,
                   const std::function<void(PrintStep)>& step, std::chrono::milliseconds limit) {
  if (source) return printOn(source(), page);
  PrintRun run;
  const auto start = std::chrono::steady_clock::now();
  const DefaultPrinter printer = lookUpDefaultPrinter(std::min(kPrintServerAnswerLimit, limit));
  if (printer.server == DefaultPrinter::Server::Silent) {
    run.outcome = PrintRun::Outcome::Silent;
    return run;
  }
  run.printer = printer.name.isEmpty() ? printer.missing : printer.name;
  run.paused = printer.paused;
  if (printer.name.isEmpty()) {
    run.outcome = printer.missing.isEmpty() ? PrintRun::Outcome::NoPrinter : PrintRun::Outcome::MissingPrinter;
    return run;
  }
  if (!printer.acceptingJobs) {
    run.outcome = PrintRun::Outcome::Refused;
    return run;
  }
  if (step) step(PrintStep::PrinterFound);
  const QByteArray pdf = pdfForQueue(page, printer.paper);
  if (pdf.isEmpty()) return run;
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(limit - (std::chrono::steady_clock::now() - start));
  const auto sending = [&step] {
    if (step) step(PrintStep::SendingPage);
  };
  // Once the page is on its way, the parent is told that it may still print: it has the whole
  // limit from there.
  switch (printPdf(printer.name, documentName(), pdf, handOver, std::max(left, std::chrono::milliseconds(1)),
                   kPrintLimit, sending)) {
    case JobOutcome::Taken:
      run.outcome = PrintRun::Outcome::Printed;
      break;
    case JobOutcome::Held:
      run.outcome = PrintRun::Outcome::Printed;
      run.held = true;
      break;
    case JobOutcome::NotTaken:
      run.outcome = PrintRun::Outcome::NotTaken;
      break;
    case JobOutcome::Silent:
    case JobOutcome::GivenUp:
      run.outcome = PrintRun::Outcome::Silent;
      break;
    case JobOutcome::Failed:
      break;
  }
  return run;
}

PrintRun printWhileBusy(QWidget* parent, const WorksheetPage& page) {
  auto run = std::make_shared<PrintRun>();
  auto handOver = std::make_shared<JobHandOver>();
  const std::chrono::milliseconds limit = printLimit();
  const BusyEnd end = runWhileBusy(
      parent, QStringLiteral("printingWorksheet"), worksheetTitle(),
      //: Shown in a small box while the worksheet goes to the printer.
      QCoreApplication::translate("WorksheetPrinter", "Sending the worksheet to the printer..."),
      [run, handOver, page, source = printerSource(), step = printSteps(), limit] {
        *run = printHere(page, source, *handOver, step, limit);
      },
      limit);
  if (end == BusyEnd::Done) return *run;
  // The worker goes on alone: from here it sends nothing more, and a job it makes is cancelled.
  const bool mayStillPrint = handOver->giveUp();
  PrintRun late;
  late.outcome = end == BusyEnd::ProgramEnding ? PrintRun::Outcome::Ending
                 : mayStillPrint               ? PrintRun::Outcome::MayStillPrint
                                               : PrintRun::Outcome::Silent;
  return late;
}

// ---- What the parent is told ----

// Why the page was not printed, or empty when it was.
QString notPrintedBecause(const PrintRun& run) {
  const QString name = quoted(run.printer);
  switch (run.outcome) {
    case PrintRun::Outcome::Printed:
    case PrintRun::Outcome::Ending:
      return QString();
    case PrintRun::Outcome::NoPrinter:
      //: Why the worksheet was not printed, in the box that then offers to save it as a PDF file.
      return QCoreApplication::translate("WorksheetPrinter",
                                         "No printer is set up on this computer, so the worksheet cannot be printed.");
    case PrintRun::Outcome::MissingPrinter:
      //: Why the worksheet was not printed, in the box that then offers to save it as a PDF file. %1
      //: the printer's name, in the quotes of the context Writing.
      return QCoreApplication::translate(
                 "WorksheetPrinter",
                 "This computer is set to print on %1, but there is no printer of that name, so the worksheet "
                 "cannot be printed.")
          .arg(name);
    case PrintRun::Outcome::Silent:
      //: Why the worksheet was not printed, in the box that then offers to save it as a PDF file.
      return QCoreApplication::translate("WorksheetPrinter",
                                         "The printing service does not answer, so the worksheet was not printed.");
    case PrintRun::Outcome::MayStillPrint:
      //: Why the worksheet was not printed, in the box that then offers to save it as a PDF file.
      return QCoreApplication::translate(
          "WorksheetPrinter", "The printing service did not answer in time. The page may still print when it does.");
    case PrintRun::Outcome::Refused:
      //: Why the worksheet was not printed, in the box that then offers to save it as a PDF file. %1
      //: the printer's name, in the quotes of the context Writing.
      return QCoreApplication::translate(
                 "WorksheetPrinter",
                 "The printer %1 is not taking any work just now, so the worksheet was not printed.")
          .arg(name);
    case PrintRun::Outcome::NotTaken:
      //: Why the worksheet was not printed, in the box that then offers to save it as a PDF file. %1
      //: the printer's name, in the quotes of the context Writing.
      return QCoreApplication::translate("WorksheetPrinter",
                                         "The printer %1 did not take the worksheet, so it was not printed.")
          .arg(name);
    case PrintRun::Outcome::Failed:
      break;
  }
  //: Why the worksheet was not printed, in the box that then offers to save it as a PDF file.
  if (run.printer.isEmpty())
    return QCoreApplication::translate("WorksheetPrinter", "The worksheet could not be printed.");
  //: Why the worksheet was not printed, in the box that then offers to save it as a PDF file: %1 the
  //: printer's name, in the quotes of the context Writing.
  return QCoreApplication::translate("WorksheetPrinter", "The worksheet could not be printed on %1.").arg(name);
}

// Says why the page was not printed and asks whether to save it as a PDF instead.
bool offerPdf(QWidget* parent, const QString& why) {
  QMessageBox box(QMessageBox::Warning, worksheetTitle(), why, QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("worksheetNotPrinted"));
  //: Under the reason, in the box that offers to save the worksheet as a PDF file.
  box.setInformativeText(QCoreApplication::translate("WorksheetPrinter",
                                                     "Do you want to save the worksheet as a PDF file instead? "
                                                     "You can print that file later."));
  QPushButton* save =
      //: The button of that box that saves the PDF file (the other is Qt's own Cancel); the letter
      //: after "&" is its key with Alt.
      box.addButton(QCoreApplication::translate("WorksheetPrinter", "&Save as PDF..."), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  execModal(box);
  return box.clickedButton() == save;
}

void tellQueued(QWidget* parent, const QString& printer) {
  //: The box when the worksheet has gone to a printer that is paused: %1 the printer's name, in the
  //: quotes of the context Writing.
  QMessageBox box(QMessageBox::Information, worksheetTitle(),
                  QCoreApplication::translate("WorksheetPrinter",
                                              "The printer %1 is paused. The worksheet is waiting in its queue.")
                      .arg(quoted(printer)),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("worksheetQueued"));
  box.setInformativeText(
      //: Under it, in the same box.
      QCoreApplication::translate("WorksheetPrinter", "It will print when the printer is started again."));
  execModal(box);
}

void tellHeld(QWidget* parent, const QString& printer) {
  QMessageBox box(QMessageBox::Information, worksheetTitle(),
                  //: The box when the worksheet has gone to a printer whose queue holds it: %1 the
                  //: printer's name, in the quotes of the context Writing.
                  QCoreApplication::translate("WorksheetPrinter",
                                              "The worksheet is waiting in the print queue of %1 until someone "
                                              "releases it.")
                      .arg(quoted(printer)),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("worksheetHeld"));
  box.setInformativeText(
      //: Under it, in the same box.
      QCoreApplication::translate("WorksheetPrinter", "It will print once it has been released."));
  execModal(box);
}

QString savedNowhereBecause(const WriteFailure& failure) {
  switch (failure.kind) {
    case WriteFailure::Kind::DiskFull:
      //: Why the PDF file was not saved (%2 of "The worksheet could not be saved as %1: %2").
      return QCoreApplication::translate("WorksheetPrinter", "there is no room left on the disk.");
    case WriteFailure::Kind::ReadOnly:
      //: Why the PDF file was not saved (%2 of "The worksheet could not be saved as %1: %2").
      return QCoreApplication::translate("WorksheetPrinter", "that disk can only be read.");
    case WriteFailure::Kind::NotAllowed:
      //: Why the PDF file was not saved (%2 of "The worksheet could not be saved as %1: %2").
      if (failure.theFileItself)
        return QCoreApplication::translate("WorksheetPrinter", "you may not change the file of that name.");
      //: Why the PDF file was not saved (%2 of "The worksheet could not be saved as %1: %2").
      return QCoreApplication::translate("WorksheetPrinter", "you may not write in that folder.");
    case WriteFailure::Kind::NoFolder:
      //: Why the PDF file was not saved (%2 of "The worksheet could not be saved as %1: %2").
      return QCoreApplication::translate("WorksheetPrinter", "that folder does not exist.");
    case WriteFailure::Kind::NotAFile:
      //: Why the PDF file was not saved (%2 of "The worksheet could not be saved as %1: %2").
      return QCoreApplication::translate("WorksheetPrinter", "something that is not a file already has that name.");
    case WriteFailure::Kind::TooLarge:
      //: Why the PDF file was not saved (%2 of "The worksheet could not be saved as %1: %2").
      return QCoreApplication::translate("WorksheetPrinter", "the file would be larger than the system allows.");
    case WriteFailure::Kind::UntrustedLink:
      //: Why the PDF file was not saved (%2 of "The worksheet could not be saved as %1: %2").
      return QCoreApplication::translate(
          "WorksheetPrinter",
          "that name is a link that another user made, or one in a folder that other users can change.");
    case WriteFailure::Kind::Other:
      break;
  }
  //: Why the PDF file was not saved (%2 of "The worksheet could not be saved as %1: %2").
  if (failure.systemText.isEmpty())
    return QCoreApplication::translate("WorksheetPrinter", "the PDF file could not be made.");
  //: Why the PDF file was not saved (%2 of "The worksheet could not be saved as %1: %2"), %1 the
  //: system's own words for why.
  return QCoreApplication::translate("WorksheetPrinter", "the system reported: %1.").arg(failure.systemText);
}

QString whatToDoInstead(const WriteFailure& failure) {
  switch (failure.kind) {
    case WriteFailure::Kind::DiskFull:
      //: What to do, under the message that the PDF file could not be saved.
      return QCoreApplication::translate("WorksheetPrinter",
                                         "Make some room on the disk, or choose another place, and try again.");
    case WriteFailure::Kind::NotAFile:
    case WriteFailure::Kind::UntrustedLink:
      //: What to do, under the message that the PDF file could not be saved.
      return QCoreApplication::translate("WorksheetPrinter", "Choose another name and try again.");
    case WriteFailure::Kind::TooLarge:
      //: What to do, under the message that the PDF file could not be saved.
      return QCoreApplication::translate(
          "WorksheetPrinter", "Ask the person who looks after this computer to allow larger files, and try again.");
    default:
      //: What to do, under the message that the PDF file could not be saved.
      return QCoreApplication::translate("WorksheetPrinter", "Choose a folder you can write to and try again.");
  }
}

void saveAsPdf(QWidget* parent, const WorksheetPage& page) {
  const QString path = saveAsker()(parent, defaultWorksheetPdfPath());
  if (path.isEmpty()) return;
  // The paths break into lines only after a folder's name.
  const QString shown = pathForMessage(QDir::toNativeSeparators(path));
  if (const std::optional<WriteFailure> failure = saveWorksheetPdf(path, page)) {
    QMessageBox box(QMessageBox::Warning, worksheetTitle(),
                    //: The box when the PDF file could not be saved: %1 the file's name, in the quotes
                    //: of the context Writing, %2 why (a text of this context that starts in lower
                    //: case).
                    QCoreApplication::translate("WorksheetPrinter", "The worksheet could not be saved as %1: %2")
                        .arg(quoted(shown), savedNowhereBecause(*failure)),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("worksheetNotSaved"));
    box.setInformativeText(whatToDoInstead(*failure));
    execModal(box);
    return;
  }
  const QFileInfo file(path);
  QMessageBox box(QMessageBox::Information, worksheetTitle(),
                  //: The box after the PDF file is saved: %1 the file's name, %2 its folder, each in
                  //: the quotes of the context Writing.
                  QCoreApplication::translate("WorksheetPrinter", "The worksheet was saved as %1 in the folder %2.")
                      .arg(quoted(pathForMessage(file.fileName())),
                           quoted(pathForMessage(QDir::toNativeSeparators(file.absolutePath())))),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("worksheetSaved"));
  execModal(box);
}

// ---- The page ----

// Upright on `paper`, the frame over everything within `marginsMm` (no margins of Qt's own).
void setPage(QPagedPaintDevice& device, const QPageSize& paper, const QMarginsF& marginsMm) {
  device.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, marginsMm, QPageLayout::Millimeter));
}

bool drawPage(QPagedPaintDevice& device, const WorksheetPage& page) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The heading's lines read the way round the program's language is written (a painter on a
  // page would go by each line's first letter).
  painter.setLayoutDirection(writtenRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  // The page frame covers the printable area; the surface scales coordinates itself, so
  // the fonts keep their size in points on paper.
  const double width = device.width();
  const double height = device.height();
  PainterSurface surface(&painter, width / WorksheetPage::kWidth, height / WorksheetPage::kHeight,
                         WorksheetPage::kWidth, WorksheetPage::kHeight, rgbHex(0xFFFFFF));
  surface.setPenScale(device.logicalDpiX() / kScreenDpi);
  drawWorksheet(surface, page);
  return painter.end();
}

}  // namespace

// A print run already under way keeps the copy it took at its start.
void setWorksheetPrinterSource(WorksheetPrinterSource source) { printerSource() = std::move(source); }

void setWorksheetSaveAsker(WorksheetSaveAsker ask) { saveAsker() = ask ? std::move(ask) : askWithDialog; }

QString defaultWorksheetPdfPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Qt can name a documents folder that does not exist, hence the second test.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(documentName() + QStringLiteral(".pdf"));
}

void setWorksheetPrintLimit(std::chrono::milliseconds limit) { printLimit() = limit.count() > 0 ? limit : kPrintLimit; }

void setWorksheetPrintSteps(std::function<void(PrintStep)> step) { printSteps() = std::move(step); }

Paper currentSystemPaper() {
  PaperSources sources;
  if (qEnvironmentVariableIsSet("PAPERSIZE")) sources.paperSize = qEnvironmentVariable("PAPERSIZE");
  sources.lcAll = qEnvironmentVariable("LC_ALL");
  sources.lcPaper = qEnvironmentVariable("LC_PAPER");
  sources.lang = qEnvironmentVariable("LANG");
  constexpr qint64 kPaperConfLimit = 4096;
  const FileRead conf = readRegularFile(paperConfPath(qEnvironmentVariable("PAPERCONF")), kPaperConfLimit);
  if (conf.status == FileRead::Status::Read) sources.paperConf = QString::fromLocal8Bit(conf.data);
  return systemPaper(sources);
}

QPageSize pageSizeOf(Paper paper) {
  switch (paper) {
    case Paper::A3:
      return QPageSize(QPageSize::A3);
    case Paper::A4:
      return QPageSize(QPageSize::A4);
    case Paper::A5:
      return QPageSize(QPageSize::A5);
    case Paper::B5:
      return QPageSize(QPageSize::B5);
    case Paper::Legal:
      return QPageSize(QPageSize::Legal);
    case Paper::Executive:
      return QPageSize(QPageSize::ExecutiveStandard);
    case Paper::Tabloid:
      return QPageSize(QPageSize::Tabloid);
    case Paper::Letter:
      break;
  }
  return QPageSize(QPageSize::Letter);
}

bool renderWorksheet(QPrinter& printer, const WorksheetPage& page) {
  printer.setDocName(documentName());
  // The printer's own paper, upright, the frame over everything it can print on.
  printer.setPageOrientation(QPageLayout::Portrait);
  QPageLayout layout = printer.pageLayout();
  layout.setMargins(layout.minimumMargins());
  printer.setPageLayout(layout);
  return drawPage(printer, page) && printer.printerState() != QPrinter::Error;
}

QByteArray worksheetPdf(const WorksheetPage& page) {
  return worksheetPdf(page, pageSizeOf(currentSystemPaper()), QMarginsF());
}

QByteArray worksheetPdf(const WorksheetPage& page, const QPageSize& paper, const QMarginsF& marginsMm) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfDpi);
    writer.setTitle(documentName());
    setPage(writer, paper, marginsMm);
    if (!drawPage(writer, page)) return QByteArray();
  }
  // Qt's writer says little when it fails: a finished PDF file begins and ends as one does.
  const QByteArray& pdf = buffer.data();
  if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF")) return QByteArray();
  return pdf;
}

std::optional<WriteFailure> saveWorksheetPdf(const QString& path, const WorksheetPage& page) {
  const QByteArray pdf = worksheetPdf(page);
  if (pdf.isEmpty()) return WriteFailure{};
  return writeFileSafely(path, pdf);
}

namespace {

// The page on the queue's own paper, within the margins it cannot print on; on the system's
// paper where the queue does not say.
QByteArray pdfForQueue(const WorksheetPage& page, const std::optional<QueuePaper>& paper) {
  if (!paper) return worksheetPdf(page);
  const QPageSize size(QSizeF(paper->width, paper->height), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  return worksheetPdf(page, size, QMarginsF(paper->left, paper->top, paper->right, paper->bottom));
}

}  // namespace

void printWorksheet(QWidget* parent, const WorksheetPage& page) {
  const PrintRun run = printWhileBusy(parent, page);
  if (run.outcome == PrintRun::Outcome::Ending) return;  // nothing more is shown or written
  const QString why = notPrintedBecause(run);
  if (why.isEmpty()) {
    if (run.held) {
      tellHeld(parent, run.printer);
    } else if (run.paused) {
      tellQueued(parent, run.printer);
    }
    return;
  }
  if (offerPdf(parent, why)) saveAsPdf(parent, page);
}

}  // namespace quillbee
