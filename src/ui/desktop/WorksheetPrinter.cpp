#include "ui/desktop/WorksheetPrinter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

#include "core/base/Format.h"
#include "core/sound/HandlerGate.h"
#include "ui/desktop/BusyWait.h"
#include "ui/desktop/PrintQueue.h"
#include "ui/widgets/PainterSurface.h"

namespace quillbee {

namespace {

// The title of the printer's messages, and the worksheet's name as a document and a file.
QString worksheetTitle() { return QCoreApplication::translate("WorksheetPrinter", "Print Worksheet"); }
QString documentName() { return QCoreApplication::translate("WorksheetPrinter", "Quillbee worksheet"); }
constexpr double kScreenDpi = 96;  // pen widths are given in pixels of such a screen
constexpr int kPdfDpi = 1200;

QString askWithDialog(QWidget* parent, const QString& suggested) {
  QFileDialog dialog(parent, QCoreApplication::translate("WorksheetPrinter", "Save Worksheet as PDF"));
  dialog.setObjectName(QStringLiteral("saveWorksheetDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QCoreApplication::translate("WorksheetPrinter", "PDF files (*.pdf)"));
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.setDirectory(QFileInfo(suggested).absolutePath());
  dialog.selectFile(QFileInfo(suggested).fileName());
  const ModalScope modal;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

WorksheetPrinterSource& printerSource() {
  static WorksheetPrinterSource source;
  return source;
}

WorksheetSaveAsker& saveAsker() {
  static WorksheetSaveAsker ask = askWithDialog;
  return ask;
}

QString quoted(const QString& text) { return quotedText(text); }

// ---- Printing, on a thread of its own ----

struct PrintRun {
  enum class Outcome { Printed, NoPrinter, Refused, Silent, Failed, NotTaken };
  Outcome outcome = Outcome::Failed;
  QString printer;  // its name, where known
  bool paused = false;
};

// Everything that talks to the print server: which printer, its state, its set-up, the page
// and the hand-over of the job.
PrintRun printHere(const WorksheetPage& page, const WorksheetPrinterSource& source) {
  PrintRun run;
  std::unique_ptr<QPrinter> printer;
  bool handedToServer = false;
  if (source) {
    printer = source();
  } else {
    const DefaultPrinter found = lookUpDefaultPrinter(kPrintServerAnswerLimit);
    if (found.server == DefaultPrinter::Server::Silent) {
      run.outcome = PrintRun::Outcome::Silent;
      return run;
    }
    run.printer = found.name;
    run.paused = found.paused;
    if (found.name.isEmpty()) {
      run.outcome = PrintRun::Outcome::NoPrinter;
      return run;
    }
    if (!found.acceptingJobs) {
      run.outcome = PrintRun::Outcome::Refused;
      return run;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(found.name);
    if (info.isNull()) return run;
    printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    handedToServer = printer->outputFormat() == QPrinter::NativeFormat;
  }
  if (!printer) {
    run.outcome = PrintRun::Outcome::NoPrinter;
    return run;
  }
  if (run.printer.isEmpty()) run.printer = printer->printerName();
  if (!renderWorksheet(*printer, page)) return run;
  // The job went to the server as the painter ended, on this thread. Qt does not look at the
  // server's answer; it is the last one this thread had.
  if (handedToServer && !lastJobTaken()) {
    run.outcome = PrintRun::Outcome::NotTaken;
    return run;
  }
  run.outcome = PrintRun::Outcome::Printed;
  return run;
}

PrintRun printWhileBusy(QWidget* parent, const WorksheetPage& page) {
  auto run = std::make_shared<PrintRun>();
  const bool ended = runWhileBusy(
      parent, QStringLiteral("printingWorksheet"), worksheetTitle(),
      QCoreApplication::translate("WorksheetPrinter", "Sending the worksheet to the printer..."),
      [run, page, source = printerSource()] { *run = printHere(page, source); }, kPrintLimit);
  if (ended) return *run;
  PrintRun silent;
  silent.outcome = PrintRun::Outcome::Silent;
  return silent;
}

// ---- What the parent is told ----

// Why the page was not printed, or empty when it was.
QString notPrintedBecause(const PrintRun& run) {
  const QString name = quoted(run.printer);
  switch (run.outcome) {
    case PrintRun::Outcome::Printed:
      return QString();
    case PrintRun::Outcome::NoPrinter:
      return QCoreApplication::translate("WorksheetPrinter",
                                         "No printer is set up on this computer, so the worksheet cannot be printed.");
    case PrintRun::Outcome::Silent:
      return QCoreApplication::translate("WorksheetPrinter",
                                         "The printing service does not answer, so the worksheet was not printed.");
    case PrintRun::Outcome::Refused:
      return QCoreApplication::translate(
                 "WorksheetPrinter",
                 "The printer %1 is not taking any work just now, so the worksheet was not printed.")
          .arg(name);
    case PrintRun::Outcome::NotTaken:
      return QCoreApplication::translate("WorksheetPrinter",
                                         "The printer %1 did not take the worksheet, so it was not printed.")
          .arg(name);
    case PrintRun::Outcome::Failed:
      break;
  }
  return run.printer.isEmpty()
             ? QCoreApplication::translate("WorksheetPrinter", "The worksheet could not be printed.")
             : QCoreApplication::translate("WorksheetPrinter", "The worksheet could not be printed on %1.").arg(name);
}

// Says why the page was not printed and asks whether to save it as a PDF instead.
bool offerPdf(QWidget* parent, const QString& why) {
  QMessageBox box(QMessageBox::Warning, worksheetTitle(), why, QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("worksheetNotPrinted"));
  box.setInformativeText(QCoreApplication::translate("WorksheetPrinter",
                                                     "Do you want to save the worksheet as a PDF file instead? "
                                                     "You can print that file later."));
  QPushButton* save =
      box.addButton(QCoreApplication::translate("WorksheetPrinter", "&Save as PDF..."), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  const ModalScope modal;
  box.exec();
  return box.clickedButton() == save;
}

void tellQueued(QWidget* parent, const QString& printer) {
  QMessageBox box(QMessageBox::Information, worksheetTitle(),
                  QCoreApplication::translate("WorksheetPrinter",
                                              "The printer %1 is paused. The worksheet is waiting in its queue.")
                      .arg(quoted(printer)),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("worksheetQueued"));
  box.setInformativeText(
      QCoreApplication::translate("WorksheetPrinter", "It will print when the printer is started again."));
  const ModalScope modal;
  box.exec();
}

QString savedNowhereBecause(const WriteFailure& failure) {
  switch (failure.kind) {
    case WriteFailure::Kind::DiskFull:
      return QCoreApplication::translate("WorksheetPrinter", "there is no room left on the disk.");
    case WriteFailure::Kind::ReadOnly:
      return QCoreApplication::translate("WorksheetPrinter", "that disk can only be read.");
    case WriteFailure::Kind::NotAllowed:
      return failure.theFileItself
                 ? QCoreApplication::translate("WorksheetPrinter", "you may not change the file of that name.")
                 : QCoreApplication::translate("WorksheetPrinter", "you may not write in that folder.");
    case WriteFailure::Kind::NoFolder:
      return QCoreApplication::translate("WorksheetPrinter", "that folder does not exist.");
    case WriteFailure::Kind::NotAFile:
      return QCoreApplication::translate("WorksheetPrinter", "something that is not a file already has that name.");
    case WriteFailure::Kind::TooLarge:
      return QCoreApplication::translate("WorksheetPrinter", "the file would be larger than the system allows.");
    case WriteFailure::Kind::Other:
      break;
  }
  return failure.systemText.isEmpty()
             ? QCoreApplication::translate("WorksheetPrinter", "the PDF file could not be made.")
             : QCoreApplication::translate("WorksheetPrinter", "the system reported: %1.").arg(failure.systemText);
}

QString whatToDoInstead(const WriteFailure& failure) {
  switch (failure.kind) {
    case WriteFailure::Kind::DiskFull:
      return QCoreApplication::translate("WorksheetPrinter",
                                         "Make some room on the disk, or choose another place, and try again.");
    case WriteFailure::Kind::NotAFile:
      return QCoreApplication::translate("WorksheetPrinter", "Choose another name and try again.");
    case WriteFailure::Kind::TooLarge:
      return QCoreApplication::translate(
          "WorksheetPrinter", "Ask the person who looks after this computer to allow larger files, and try again.");
    default:
      return QCoreApplication::translate("WorksheetPrinter", "Choose a folder you can write to and try again.");
  }
}

void saveAsPdf(QWidget* parent, const WorksheetPage& page) {
  const QString path = saveAsker()(parent, defaultWorksheetPdfPath());
  if (path.isEmpty()) return;
  const QString shown = QDir::toNativeSeparators(path);
  if (const std::optional<WriteFailure> failure = saveWorksheetPdf(path, page)) {
    QMessageBox box(QMessageBox::Warning, worksheetTitle(),
                    QCoreApplication::translate("WorksheetPrinter", "The worksheet could not be saved as %1: %2")
                        .arg(quoted(shown), savedNowhereBecause(*failure)),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("worksheetNotSaved"));
    box.setInformativeText(whatToDoInstead(*failure));
    const ModalScope modal;
    box.exec();
    return;
  }
  const QFileInfo file(path);
  QMessageBox box(QMessageBox::Information, worksheetTitle(),
                  QCoreApplication::translate("WorksheetPrinter", "The worksheet was saved as %1 in the folder %2.")
                      .arg(quoted(file.fileName()), quoted(QDir::toNativeSeparators(file.absolutePath()))),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("worksheetSaved"));
  const ModalScope modal;
  box.exec();
}

// ---- The page ----

// US Letter, upright, the frame over everything the device can print on (not within Qt's own
// margins).
void setLetterPage(QPagedPaintDevice& device) {
  device.setPageSize(QPageSize(QPageSize::Letter));
  device.setPageOrientation(QPageLayout::Portrait);
  QPageLayout layout = device.pageLayout();
  layout.setMargins(layout.minimumMargins());
  device.setPageLayout(layout);
}

bool drawPage(QPagedPaintDevice& device, const WorksheetPage& page) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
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

void setWorksheetPrinterSource(WorksheetPrinterSource source) { printerSource() = std::move(source); }

void setWorksheetSaveAsker(WorksheetSaveAsker ask) { saveAsker() = ask ? std::move(ask) : askWithDialog; }

QString defaultWorksheetPdfPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(documentName() + QStringLiteral(".pdf"));
}

bool renderWorksheet(QPrinter& printer, const WorksheetPage& page) {
  printer.setDocName(documentName());
  setLetterPage(printer);
  return drawPage(printer, page) && printer.printerState() != QPrinter::Error;
}

QByteArray worksheetPdf(const WorksheetPage& page) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfDpi);
    writer.setTitle(documentName());
    setLetterPage(writer);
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

void printWorksheet(QWidget* parent, const WorksheetPage& page) {
  const PrintRun run = printWhileBusy(parent, page);
  const QString why = notPrintedBecause(run);
  if (why.isEmpty()) {
    if (run.paused) tellQueued(parent, run.printer);
    return;
  }
  if (offerPdf(parent, why)) saveAsPdf(parent, page);
}

}  // namespace quillbee
