#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace quillbee {

// Where the user's own choice of a default printer comes from, as the print server's library
// reads it.
struct PrinterChoiceSources {
  std::optional<QString> lpdest, printer;     // LPDEST and PRINTER, where set
  std::optional<QByteArray> userLpoptions;    // ~/.cups/lpoptions, where it could be read
  std::optional<QByteArray> systemLpoptions;  // lpoptions in the print server's folder (/etc/cups)
};

// The printer named by the first Default line of an lpoptions file (the key in any case, a "#"
// beginning a comment), without its instance ("Classroom/duplex" names Classroom); empty when no
// line names one.
QString lpoptionsDefault(QByteArrayView text);

// The printer the user asks for: LPDEST, else PRINTER (unless it is "lp", the old print systems'
// name for the default), else the Default of the user's lpoptions, else of the system's; without
// its instance. Empty when none of them names one, and the server's own default is taken.
QString askedForPrinterIn(const PrinterChoiceSources& sources);

}  // namespace quillbee
