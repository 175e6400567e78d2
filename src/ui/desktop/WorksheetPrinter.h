#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/base/SafeWrite.h"
#include "core/worksheet/PaperSize.h"
#include "core/worksheet/WorksheetPage.h"

class QMarginsF;
class QPageSize;
class QPrinter;
class QWidget;

namespace quillbee {

// How long printing may take before the program stops waiting: the print server has this long
// to say which printer is the default, and the whole print (lookup, set-up, page, hand-over)
// may take this long in all.
inline constexpr std::chrono::milliseconds kPrintServerAnswerLimit{5000};
inline constexpr std::chrono::milliseconds kPrintLimit{15000};

// Sends the page to the default printer, on that printer's default paper, while a notice says
// so; the windows repaint meanwhile but take no input. The page goes to the print server as a
// PDF job: a job that the wait gave up on before its page was sent is cancelled, so what the
// parent is told is what happens. When there is no printer, the printer refuses the page, the
// print server does not answer in time or printing fails, a message box says so and offers to
// save the same page as a PDF file instead; a page that waits in the queue of a paused printer
// is reported as waiting, and one that the queue holds as waiting until someone releases it.
// Never ends the program, and an end signal during the wait ends the
// wait at once.
void printWorksheet(QWidget* parent, const WorksheetPage& page);

// Draws the page on a printer (or a PDF printer), on its own paper, with the 850 x 1100 frame
// over its printable area, fonts at their size in points. False when the printer could not take
// the page.
bool renderWorksheet(QPrinter& printer, const WorksheetPage& page);

// The page as a one-page PDF file, made in memory without asking any print server, on the
// system's paper (systemPaper: PAPERSIZE, the paper locale, libpaper's file, Letter), or on
// `paper` with the frame inside `marginsMm`; empty when it could not be made.
QByteArray worksheetPdf(const WorksheetPage& page);
QByteArray worksheetPdf(const WorksheetPage& page, const QPageSize& paper, const QMarginsF& marginsMm);

// The system's paper as this process's environment and libpaper's file give it now.
Paper currentSystemPaper();
QPageSize pageSizeOf(Paper paper);

// Writes the page as a PDF file at `path` through the safe writer, all of it or nothing (a file
// already there stays as it was when the new one cannot be written whole, and no temporary file
// is left). Nullopt when it was written.
std::optional<WriteFailure> saveWorksheetPdf(const QString& path, const WorksheetPage& page);

// "Quillbee worksheet.pdf" in the user's documents folder, or the home folder without one.
QString defaultWorksheetPdfPath();

// Where the worksheet goes: a printer, or none (nullptr) when there is no printer. It is asked
// on the printing thread.
using WorksheetPrinterSource = std::function<std::unique_ptr<QPrinter>()>;
// nullptr: the default printer, as the print server gives it, with its state checked first.
void setWorksheetPrinterSource(WorksheetPrinterSource source);

// For tests: how long printing may take (zero: kPrintLimit), and a call made on the printing
// thread at two steps of a print (nullptr: none): once the default printer is known, before any
// job is made; and once the job is made, as its page begins to go to the server.
enum class PrintStep { PrinterFound, SendingPage };
void setWorksheetPrintLimit(std::chrono::milliseconds limit);
void setWorksheetPrintSteps(std::function<void(PrintStep)> step);

// Asks where to save the worksheet as a PDF, starting from `suggested`; empty for no file.
using WorksheetSaveAsker = std::function<QString(QWidget* parent, const QString& suggested)>;
void setWorksheetSaveAsker(WorksheetSaveAsker ask);  // nullptr: the save dialog

}  // namespace quillbee
