// The program's windows as a child uses them: in Practice mode, press the worksheet button,
// confirm, and end. Prints to whatever default printer CUPS_SERVER leads to. Ends with 0 when
// the page went to the printer, 2 when another box came up (its text on stderr).
#include <QApplication>
#include <QTextStream>
#include <QtTest/QTest>
#include <cstdlib>

#include "print/ModalAnswerer.h"
#include "support/Headless.h"
#include "support/Windows.h"
#include "ui/desktop/Startup.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/ThreeDButton.h"

int main(int argc, char** argv) {
  quillbee::test::useHeadlessDefaults();
  QApplication app(argc, argv);
  quillbee::prepareProgram();

  using quillbee::test::ModalAnswerer;
  int code = 0;
  {
    quillbee::test::ProgramWindows windows(QByteArray("1\r\n3,1\r\n0,0,1,0,-1\r\n0,4,1000\r\n"));
    frmTable& w = windows.main();
    ModalAnswerer answerer({ModalAnswerer::Answer::Accept});
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    QTextStream err(stderr);
    const auto& seen = answerer.seen();
    if (seen.empty() || seen[0].title != QStringLiteral("Print Worksheet")) {
      err << "the confirmation box did not come up\n";
      code = 3;
    }
    for (std::size_t i = 1; i < seen.size(); ++i) {
      err << "unexpected box: " << seen[i].title << ": " << seen[i].text << ' ' << seen[i].informativeText << '\n';
      code = 2;
    }
  }
  return code;
}
