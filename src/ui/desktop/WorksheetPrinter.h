#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "core/worksheet/WorksheetPage.h"

class QPrinter;
class QWidget;

namespace quillbee {

// Sends the page to the default printer. With no printer, or when printing fails, a message
// box says so and offers to save the same page as a PDF file instead. Never ends the program.
void printWorksheet(QWidget* parent, const WorksheetPage& page);

// Draws the page on a printer (or a PDF printer) with the 850 x 1100 frame over its printable
// area, fonts at their size in points. False when the printer could not take the page.
bool renderWorksheet(QPrinter& printer, const WorksheetPage& page);

// Writes the page as a one-page US Letter PDF file. False when the file could not be written.
bool saveWorksheetPdf(const QString& path, const WorksheetPage& page);

// "Quillbee worksheet.pdf" in the user's documents folder, or the home folder without one.
QString defaultWorksheetPdfPath();

// Where the worksheet goes: the default printer, or none (nullptr) when there is no printer.
using WorksheetPrinterSource = std::function<std::unique_ptr<QPrinter>()>;
void setWorksheetPrinterSource(WorksheetPrinterSource source);  // nullptr: the default printer

// Asks where to save the worksheet as a PDF, starting from `suggested`; empty for no file.
using WorksheetSaveAsker = std::function<QString(QWidget* parent, const QString& suggested)>;
void setWorksheetSaveAsker(WorksheetSaveAsker ask);  // nullptr: the save dialog

}  // namespace quillbee
