#include "core/worksheet/PrinterChoice.h"

#include <QList>

namespace quillbee {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

QString withoutInstance(const QString& name) { return name.section(u'/', 0, 0); }

}  // namespace

QString lpoptionsDefault(QByteArrayView text) {
  for (QByteArray line : QByteArray(text.data(), text.size()).split('\n')) {
    // A comment runs from the first "#" to the end of the line, unless it is written "\#".
    if (const qsizetype at = line.indexOf('#'); at > 0 && line[at - 1] == '\\') {
      line.remove(at - 1, 1);
    } else if (at >= 0) {
      line.truncate(at);
    }
    qsizetype start = 0;
    while (start < line.size() && isSpace(line[start])) ++start;
    qsizetype keyEnd = start;
    while (keyEnd < line.size() && !isSpace(line[keyEnd])) ++keyEnd;
    if (line.mid(start, keyEnd - start).compare("default", Qt::CaseInsensitive) != 0) continue;
    qsizetype valueStart = keyEnd;
    while (valueStart < line.size() && isSpace(line[valueStart])) ++valueStart;
    qsizetype valueEnd = valueStart;
    while (valueEnd < line.size() && !isSpace(line[valueEnd])) ++valueEnd;
    if (valueEnd == valueStart) continue;
    return withoutInstance(QString::fromUtf8(line.mid(valueStart, valueEnd - valueStart)));
  }
  return QString();
}

QString askedForPrinterIn(const PrinterChoiceSources& sources) {
  if (sources.lpdest && !sources.lpdest->isEmpty()) return withoutInstance(*sources.lpdest);
  if (sources.printer && !sources.printer->isEmpty() && *sources.printer != QLatin1String("lp")) {
    return withoutInstance(*sources.printer);
  }
  for (const auto& file : {sources.userLpoptions, sources.systemLpoptions}) {
    if (!file) continue;
    const QString name = lpoptionsDefault(*file);
    if (!name.isEmpty()) return name;
  }
  return QString();
}

}  // namespace quillbee
