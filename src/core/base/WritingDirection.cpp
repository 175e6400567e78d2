#include "core/base/WritingDirection.h"

#include <QCoreApplication>
#include <QLatin1String>

namespace quillbee {

bool writtenRightToLeft() {
  // Qt's dialogs read the same text of their own translations: the program and its dialogs are
  // laid out the same way round.
  //: "RTL" if your language is written from right to left (Hebrew, Arabic), "LTR" if it is written
  //: from left to right. It turns every window round: the controls placed from the right, the texts
  //: set from the right; the numbers and the problems stay as the schools write them.
  return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
}

}  // namespace quillbee
