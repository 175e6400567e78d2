#include "TsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace quillbee::check {

TsFile readTsFile(const QString& path) {
  TsFile ts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ts.error = QStringLiteral("cannot be read");
    return ts;
  }
  QXmlStreamReader xml(&file);
  QString context;
  TsMessage message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QStringView name = xml.name();
      if (name == u"TS") {
        ts.language = xml.attributes().value(QStringLiteral("language")).toString();
      } else if (name == u"context") {
        context.clear();
      } else if (name == u"name") {
        context = xml.readElementText();
      } else if (name == u"message") {
        message = TsMessage{};
        message.context = context;
        message.line = int(xml.lineNumber());
      } else if (name == u"source") {
        message.source = xml.readElementText();
      } else if (name == u"comment") {
        message.comment = xml.readElementText();
      } else if (name == u"extracomment") {
        message.note = xml.readElementText();
      } else if (name == u"translation") {
        message.type = xml.attributes().value(QStringLiteral("type")).toString();
        message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      }
    } else if (xml.isEndElement() && xml.name() == u"message") {
      ts.messages << message;
    }
  }
  if (xml.hasError())
    ts.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
  else if (ts.language.isEmpty())
    ts.error = QStringLiteral("is not a translation file (no <TS language=\"...\">)");
  return ts;
}

QString languageOfTsFile(const QString& path) {
  const QString base = QFileInfo(path).fileName();
  const QString prefix = QStringLiteral("quillbee_");
  const QString suffix = QStringLiteral(".ts");
  if (!base.startsWith(prefix) || !base.endsWith(suffix) || base.size() <= prefix.size() + suffix.size()) return {};
  return base.mid(prefix.size()).chopped(suffix.size());
}

}  // namespace quillbee::check
