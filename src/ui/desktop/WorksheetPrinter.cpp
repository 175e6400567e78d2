#include "ui/desktop/WorksheetPrinter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

#include "ui/widgets/PainterSurface.h"

namespace quillbee {

namespace {

const QString kTitle = QStringLiteral("Print Worksheet");
const QString kDocumentName = QStringLiteral("Quillbee worksheet");
constexpr double kScreenDpi = 96;  // pen widths are given in pixels of such a screen

std::unique_ptr<QPrinter> defaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return nullptr;
  return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QString askWithDialog(QWidget* parent, const QString& suggested) {
  QFileDialog dialog(parent, QStringLiteral("Save Worksheet as PDF"));
  dialog.setObjectName(QStringLiteral("saveWorksheetDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("PDF files (*.pdf)"));
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.setDirectory(QFileInfo(suggested).absolutePath());
  dialog.selectFile(QFileInfo(suggested).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

WorksheetPrinterSource& printerSource() {
  static WorksheetPrinterSource source = defaultPrinter;
  return source;
}

WorksheetSaveAsker& saveAsker() {
  static WorksheetSaveAsker ask = askWithDialog;
  return ask;
}

// Says why the page was not printed and asks whether to save it as a PDF instead.
bool offerPdf(QWidget* parent, const QString& why) {
  QMessageBox box(QMessageBox::Warning, kTitle, why, QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("worksheetNotPrinted"));
  box.setInformativeText(
      QStringLiteral("Do you want to save the worksheet as a PDF file instead? "
                     "You can print that file later."));
  QPushButton* save = box.addButton(QStringLiteral("&Save as PDF..."), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == save;
}

void saveAsPdf(QWidget* parent, const WorksheetPage& page) {
  const QString path = saveAsker()(parent, defaultWorksheetPdfPath());
  if (path.isEmpty()) return;
  if (!saveWorksheetPdf(path, page)) {
    QMessageBox::warning(parent, kTitle,
                         QStringLiteral("The worksheet could not be saved as \"%1\". Choose a folder you can "
                                        "write to and try again.")
                             .arg(QDir::toNativeSeparators(path)));
  }
}

}  // namespace

void setWorksheetPrinterSource(WorksheetPrinterSource source) {
  printerSource() = source ? std::move(source) : defaultPrinter;
}

void setWorksheetSaveAsker(WorksheetSaveAsker ask) { saveAsker() = ask ? std::move(ask) : askWithDialog; }

QString defaultWorksheetPdfPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(kDocumentName + QStringLiteral(".pdf"));
}

bool renderWorksheet(QPrinter& printer, const WorksheetPage& page) {
  printer.setDocName(kDocumentName);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageOrientation(QPageLayout::Portrait);
  // The frame goes over the whole area the printer can print on, not within Qt's own margins.
  QPageLayout layout = printer.pageLayout();
  layout.setMargins(layout.minimumMargins());
  printer.setPageLayout(layout);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The page frame covers the printable area; the surface scales coordinates itself, so
  // the fonts keep their size in points on paper.
  const double width = printer.width();
  const double height = printer.height();
  PainterSurface surface(&painter, width / WorksheetPage::kWidth, height / WorksheetPage::kHeight,
                         WorksheetPage::kWidth, WorksheetPage::kHeight, rgbHex(0xFFFFFF));
  surface.setPenScale(printer.logicalDpiX() / kScreenDpi);
  drawWorksheet(surface, page);
  return painter.end() && printer.printerState() != QPrinter::Error;
}

bool saveWorksheetPdf(const QString& path, const WorksheetPage& page) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  return renderWorksheet(printer, page) && QFileInfo(path).size() > 0;
}

void printWorksheet(QWidget* parent, const WorksheetPage& page) {
  std::unique_ptr<QPrinter> printer = printerSource()();
  QString why;
  if (!printer) {
    why = QStringLiteral("No printer is set up on this computer, so the worksheet cannot be printed.");
  } else if (!renderWorksheet(*printer, page)) {
    const QString name = printer->printerName();
    why = name.isEmpty() ? QStringLiteral("The worksheet could not be printed.")
                         : QStringLiteral("The worksheet could not be printed on \"%1\".").arg(name);
  } else {
    return;
  }
  if (offerPdf(parent, why)) saveAsPdf(parent, page);
}

}  // namespace quillbee
