#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace quillbee::test {

// Runs a program to its end (at most `timeoutMs`), its standard output in `out`, in this
// process's environment with the "NAME=value" entries of `extraEnvironment` set over it.
// Empty when it ran and ended with 0, otherwise what went wrong.
QString runTool(const QString& program, const QStringList& arguments, QByteArray* out = nullptr, int timeoutMs = 30000,
                const QStringList& extraEnvironment = {});

// A PDF file as poppler-utils read it.
struct PdfWord {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points, from the top left of the page
  QString text;
};

struct PdfInfo {
  int pages = 0;
  QSizeF pageSize;  // points
};

std::optional<PdfInfo> pdfInfo(const QString& path, QString* error);
std::vector<PdfWord> pdfWords(const QString& path, QString* error);  // pdftotext -bbox
QImage pdfPageImage(const QString& path, int dpi, QString* error);   // pdftoppm, first page

}  // namespace quillbee::test
