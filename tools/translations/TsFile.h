#pragma once

#include <QList>
#include <QString>

namespace quillbee::check {

// One text of a translation file (translations/quillbee_<language>.ts), as Qt Linguist keeps it.
struct TsMessage {
  QString context;      // "frmTable", "Pictures", ...
  QString source;       // the English text
  QString comment;      // what tells two equal English texts apart, if anything
  QString note;         // the note for translators (the sources' //: comment)
  QString translation;  // the language's text
  QString type;         // "unfinished", "obsolete", "vanished", or empty for a finished text
  int line = 0;         // where the message starts in the file
};

struct TsFile {
  QString language;  // the TS element's language attribute
  QList<TsMessage> messages;
  QString error;  // why the file could not be read, if it could not
};

TsFile readTsFile(const QString& path);

// The language of a translation file named as the program names them: "de" for quillbee_de.ts,
// "pt_BR" for quillbee_pt_BR.ts; empty for any other name.
QString languageOfTsFile(const QString& path);

}  // namespace quillbee::check
