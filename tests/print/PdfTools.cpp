/*
 * Runs the poppler command-line tools on a PDF file and turns what they print into values a test
 * can compare. The three readers all go through runTool, which reports failure as text and not by
 * an exception. They store that text in *error unconditionally, so the pointer must not be null,
 * and an empty string means the tool succeeded.
 */
#include "print/PdfTools.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace quillbee::test {

QString runTool(const QString& program, const QStringList& arguments, QByteArray* out, int timeoutMs,
                const QStringList& extraEnvironment) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString& entry : extraEnvironment) {
    // Splits at the first equals sign, so a value may hold more of them: "A=b=c" sets A to "b=c".
    const qsizetype eq = entry.indexOf(u'=');
    env.insert(entry.left(eq), entry.mid(eq + 1));  // in place of the variable this process has
  }
  p.setProcessEnvironment(env);
  p.start(program, arguments);
  if (!p.waitForStarted(timeoutMs)) return program + QStringLiteral(" did not start: ") + p.errorString();
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    // Gives the killed child a moment to be reaped before p is destroyed.
    p.waitForFinished(1000);
    return program + QStringLiteral(" did not finish in time");
  }
  // Handed over before the exit check, so a caller also gets what a failing tool managed to print.
  if (out) *out = p.readAllStandardOutput();
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    return QStringLiteral("%1 %2 failed (%3): %4")
        .arg(program, arguments.join(u' '))
        .arg(p.exitCode())
        .arg(QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
  }
  return QString();
}

std::optional<PdfInfo> pdfInfo(const QString& path, QString* error) {
  QByteArray out;
  *error = runTool(QStringLiteral("pdfinfo"), {path}, &out);
  if (!error->isEmpty()) return std::nullopt;
  PdfInfo info;
  const QString text = QString::fromUtf8(out);
  // The multiline option lets ^ match at each line of the report. A field that is not found keeps
  // its default, so pages stays 0.
  const auto pages =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(text);
  const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                       QRegularExpression::MultilineOption)
                        .match(text);
  if (pages.hasMatch()) info.pages = pages.captured(1).toInt();
  if (size.hasMatch()) info.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
  return info;
}

std::vector<PdfWord> pdfWords(const QString& path, QString* error) {
  QByteArray out;
  *error = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}, &out);
  // A failed run does not return early here: callers must look at *error, since an empty list can
  // also mean a page without words.
  std::vector<PdfWord> words;
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  for (const auto& m : word.globalMatch(QString::fromUtf8(out))) {
    QString text = m.captured(5);
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    words.push_back(
        {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble(), text});
  }
  return words;
}

QImage pdfPageImage(const QString& path, int dpi, QString* error) {
  // The folder goes away on return, so the picture has to be loaded into memory before that.
  QTemporaryDir dir;
  const QString prefix = dir.filePath(QStringLiteral("page"));
  *error = runTool(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                    QStringLiteral("-f"), QStringLiteral("1"), path, prefix});
  if (!error->isEmpty()) return QImage();
  // With -singlefile the tool adds just ".png" to the prefix, with no page number.
  QImage image(prefix + QStringLiteral(".png"));
  if (image.isNull()) *error = QStringLiteral("pdftoppm wrote no picture of ") + path;
  return image;
}

}  // namespace quillbee::test
